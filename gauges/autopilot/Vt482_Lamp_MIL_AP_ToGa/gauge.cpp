// TO/GA MODE push-button: shows take-off / go-around as the simulator gives it. TO/GA runs only
// with the auto-throttle armed: a click arms it first, and while it is not armed the pre-update
// rule cancels TO/GA. A click never cancels TO/GA.
#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constinit ModuleVariables<token::ToGaActive, token::ApMaster, 0, token::AutoThrottleArmed> module_variables;
const ModuleVariable& toga = module_variables.get<token::ToGaActive>();
const ModuleVariable& auto_throttle = module_variables.get<token::AutoThrottleArmed>();

double GAUGE_CALLBACK lamp_mil_ap_toga_lamp_state(IconElement*) { return direct_form(toga.value); }

u32 GAUGE_CALLBACK lamp_mil_ap_toga_button_click(u32, u32) {
    send_if(is_off(auto_throttle), event::ToggleAutoThrottleArm);
    send_if(is_off(toga), event::ToggleToGa);
    return switch_click();
}

// Nothing records the send: the toggle goes out again on every refresh on which both still hold.
void cancel_toga_without_auto_throttle() { send_if(is_off(auto_throttle) && is_on(toga), event::ToggleToGa); }

using Records =
    Vt482_AP::PushButtonRecords<Vt482_AP::ToGa, lamp_mil_ap_toga_lamp_state, lamp_mil_ap_toga_button_click>;

constexpr ServicePlan plan =
    autopilot_service_plan({.module_variables = module_variables, .update = cancel_toga_without_auto_throttle});

}  // namespace

GAUGE_MODULE(Records::chain, Records::mouse_areas, plan);
