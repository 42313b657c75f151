// GPS / NAV push-button: with the master engaged, NAV DATA while the NAV radio drives navigation
// and GPS DATA while the GPS does; unlit with the master off. A click toggles the source only
// while the master reads exactly 1.0.
#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constexpr double NavData = 1;
constexpr double GpsData = 2;

constinit ModuleVariables<token::GpsDrivesNav, token::ApMaster, token::AvionicsMaster> module_variables;
const ModuleVariable& gps_drives_nav = module_variables.get<token::GpsDrivesNav>();
const ModuleVariable& ap_master = module_variables.get<token::ApMaster>();

// Lamp test level 1 shows NAV DATA and level 2 GPS DATA, master off or on.
double GAUGE_CALLBACK lamp_mil_ap_gpsnav_lamp_state(IconElement*) {
    double state = is_off(gps_drives_nav) ? NavData : GpsData;
    if (is_off(ap_master)) state = 0.0;
    return lamp::lamp_test_passes_the_level(state);
}

u32 GAUGE_CALLBACK lamp_mil_ap_gpsnav_button_click(u32, u32) {
    send_if(is_on(ap_master), event::ToggleGpsNavSource);
    return switch_click();
}

using Records = Vt482_AP::PushButtonRecords<Vt482_AP::GpsNav,
                                             lamp_mil_ap_gpsnav_lamp_state,
                                             lamp_mil_ap_gpsnav_button_click>;

constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(Records::chain, Records::mouse_areas, plan);
