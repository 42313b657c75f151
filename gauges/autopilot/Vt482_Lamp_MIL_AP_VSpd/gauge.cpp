// VSPD HOLD push-button: lit while vertical-speed hold is on and the master engaged. The only
// mode push-button whose click asks the master: it toggles the mode only while the master reads
// exactly 1.0.
#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constexpr const Vt482_AP::ModeLamp& row = Vt482_AP::VSpd;

constinit ModuleVariables<token::ApVerticalSpeedHold, token::ApMaster, 0> module_variables;
const ModuleVariable& mode = module_variables.get<row.mode_token>();
const ModuleVariable& ap_master = module_variables.get<token::ApMaster>();

double GAUGE_CALLBACK lamp_mil_ap_vspd_lamp_state(IconElement*) { return master_gated_form(mode.value, ap_master); }

u32 GAUGE_CALLBACK lamp_mil_ap_vspd_button_click(u32, u32) {
    send_if(is_on(ap_master), row.event);
    return switch_click();
}

using Records = Vt482_AP::PushButtonRecords<Vt482_AP::VSpd.button,
                                             lamp_mil_ap_vspd_lamp_state,
                                             lamp_mil_ap_vspd_button_click>;

constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(Records::chain, Records::mouse_areas, plan);
