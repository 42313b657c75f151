// AP MASTER push-button: unlit with the master off, white with it on, red only under lamp test
// level 2. Switching it off cancels TO/GA first; while it is off it disarms the auto-throttle.
#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constinit ModuleVariables<token::ApMaster, token::AutoThrottleArmed, token::ToGaActive> module_variables;
const ModuleVariable& ap_master = module_variables.get<token::ApMaster>();
const ModuleVariable& auto_throttle = module_variables.get<token::AutoThrottleArmed>();
const ModuleVariable& toga = module_variables.get<token::ToGaActive>();

double GAUGE_CALLBACK lamp_mil_ap_master_lamp_state(IconElement*) { return master_form(ap_master); }

u32 GAUGE_CALLBACK lamp_mil_ap_master_button_click(u32, u32) {
    send_if(is_on(ap_master) && is_on(toga), event::ToggleToGa);
    send_event(event::ToggleApMaster, 0);
    return switch_click();
}

// Nothing records the send: the toggle goes out again on every refresh on which both still hold.
void disarm_auto_throttle_while_off() {
    send_if(is_off(ap_master) && is_on(auto_throttle), event::ToggleAutoThrottleArm);
}

using Records = Vt482_AP::PushButtonRecords<Vt482_AP::Master,
                                             lamp_mil_ap_master_lamp_state,
                                             lamp_mil_ap_master_button_click>;

constexpr ServicePlan plan =
    autopilot_service_plan({.module_variables = module_variables, .update = disarm_auto_throttle_while_off});

}  // namespace

GAUGE_MODULE(Records::chain, Records::mouse_areas, plan);
