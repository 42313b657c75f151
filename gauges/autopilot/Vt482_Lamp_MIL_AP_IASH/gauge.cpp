// IAS HOLD push-button: shows airspeed hold as the simulator gives it. Engaging it cancels TO/GA
// when active and arms the auto-throttle when not armed; releasing it toggles it alone.
#include "frame/autopilot.h"
#include "../push_buttons.h"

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
            send_event(Vt482_AP::EventBeforeArming, 0);
            send_event(event::ToggleAutoThrottleArm, 0);
        }
    }
    send_event(event::ToggleApAirspeedHold, 0);
    return switch_click();
}

constinit LampChain chain{
    StaticImage{.bitmap_id = Vt482_AP::FaceBitmap},
    Icon{.bitmap_id = Vt482_AP::IconBitmap,
         .state_count = Vt482_AP::state_count(Vt482_AP::IasH),
         .callback = lamp_mil_ap_iash_lamp_state},
};

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    push_button(click_box(Vt482_AP::IasH.click), lamp_mil_ap_iash_button_click),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
