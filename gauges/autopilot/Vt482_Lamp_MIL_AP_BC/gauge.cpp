// BC HOLD push-button: lit while back-course hold is on and the master engaged; a click toggles it.
#include "frame/autopilot.h"
#include "../push_buttons.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constexpr const Vt482_AP::ModeLamp& row = Vt482_AP::Bc;

constinit ModuleVariables<token::ApBackCourseHold, token::ApMaster> module_variables;
const ModuleVariable& mode = module_variables.get<row.mode_token>();
const ModuleVariable& ap_master = module_variables.get<token::ApMaster>();

double GAUGE_CALLBACK lamp_mil_ap_bc_lamp_state(IconElement*) { return master_gated_form(mode.value, ap_master); }

u32 GAUGE_CALLBACK lamp_mil_ap_bc_button_click(u32, u32) {
    send_event(row.event, 0);
    return switch_click();
}

constinit LampChain chain{
    StaticImage{.bitmap_id = Vt482_AP::FaceBitmap},
    Icon{.bitmap_id = Vt482_AP::IconBitmap,
         .state_count = Vt482_AP::state_count(row.button),
         .callback = lamp_mil_ap_bc_lamp_state},
};

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    push_button(click_box(row.button.click), lamp_mil_ap_bc_button_click),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
