// AUTO THRO push-button: shows the auto-throttle as the simulator gives it. A click toggles the
// auto-throttle and airspeed hold together, cancelling TO/GA first when it disarms; with the
// master off it sends BeforeAutoThrottleArm before arming.
#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constinit ModuleVariables<token::AutoThrottleArmed, token::ApMaster, token::ToGaActive, token::ApAirspeedHold>
    module_variables;
const ModuleVariable& auto_throttle = module_variables.get<token::AutoThrottleArmed>();
const ModuleVariable& ap_master = module_variables.get<token::ApMaster>();
const ModuleVariable& toga = module_variables.get<token::ToGaActive>();

double GAUGE_CALLBACK lamp_mil_ap_autothro_lamp_state(IconElement*) { return direct_form(auto_throttle.value); }

// Airspeed hold is toggled whatever it reads: the push-button does not look at it.
u32 GAUGE_CALLBACK lamp_mil_ap_autothro_button_click(u32, u32) {
    send_if(is_on(auto_throttle) && is_on(toga), event::ToggleToGa);
    send_if(is_off(auto_throttle) && is_off(ap_master), event::BeforeAutoThrottleArm);
    send_event(event::ToggleAutoThrottleArm, 0);
    send_event(event::ToggleApAirspeedHold, 0);
    return switch_click();
}

using Records = Vt482_AP::PushButtonRecords<Vt482_AP::AutoThro,
                                             lamp_mil_ap_autothro_lamp_state,
                                             lamp_mil_ap_autothro_button_click>;

constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(Records::chain, Records::mouse_areas, plan);
