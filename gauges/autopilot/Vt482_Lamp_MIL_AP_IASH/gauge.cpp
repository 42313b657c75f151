// IAS HOLD push-button: shows airspeed hold as the simulator gives it. Engaging it cancels TO/GA
// when active and arms the auto-throttle when not armed; releasing it toggles it alone.
#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constinit ModuleVariables<token::ApAirspeedHold, token::ApMaster, token::AutoThrottleArmed, token::ToGaActive>
    module_variables;
const ModuleVariable& airspeed_hold = module_variables.get<token::ApAirspeedHold>();
const ModuleVariable& auto_throttle = module_variables.get<token::AutoThrottleArmed>();
const ModuleVariable& toga = module_variables.get<token::ToGaActive>();

double GAUGE_CALLBACK lamp_mil_ap_iash_lamp_state(IconElement*) { return direct_form(airspeed_hold.value); }

u32 GAUGE_CALLBACK lamp_mil_ap_iash_button_click(u32, u32) {
    if (is_off(airspeed_hold)) {
        send_if(is_on(toga), event::ToggleToGa);
        if (is_off(auto_throttle)) {
            send_event(event::BeforeAutoThrottleArm, 0);
            send_event(event::ToggleAutoThrottleArm, 0);
        }
    }
    send_event(event::ToggleApAirspeedHold, 0);
    return switch_click();
}

using Records =
    Vt482_AP::PushButtonRecords<Vt482_AP::IasH, lamp_mil_ap_iash_lamp_state, lamp_mil_ap_iash_button_click>;

constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(Records::chain, Records::mouse_areas, plan);
