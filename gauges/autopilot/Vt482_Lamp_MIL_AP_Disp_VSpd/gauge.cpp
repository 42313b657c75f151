// Selected vertical speed display: the figure as the simulator gives it, covered while altitude
// hold is off (it refreshes vertical-speed hold and never reads it); the halves step it down and up.
#include "frame/autopilot.h"
#include "../displays.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constexpr const Vt482_AP::Display& row = Vt482_AP::DispVSpd;

constinit ModuleVariables<token::ApSelectedVerticalSpeed, token::ApVerticalSpeedHold, token::ApMaster, 0,
                          token::ApAltitudeHold>
    module_variables;
const ModuleVariable& figure = module_variables.get<row.figure_token>();
const ModuleVariable& shutter = module_variables.get<row.shutter_token>();

double GAUGE_CALLBACK lamp_mil_ap_disp_vspd_readout_text(StringElement* self) {
    return readout(self, row.format, figure.value, row.test_figure);
}

double GAUGE_CALLBACK lamp_mil_ap_disp_vspd_shutter_state(IconElement*) { return direct_form(shutter.value); }

// Neither power, nor the master, nor the shutter is asked: a covered value steps too.
u32 GAUGE_CALLBACK lamp_mil_ap_disp_vspd_dec_click(u32, u32) { return step_click(row.left.event, row.left.sound); }
u32 GAUGE_CALLBACK lamp_mil_ap_disp_vspd_inc_click(u32, u32) { return step_click(row.right.event, row.right.sound); }

constinit Chain chain{
    StaticImage{.bitmap_id = Vt482_AP::DisplayFaceBitmap},
    Text{.position = Vt482_AP::FigurePosition,
         .box_width = Vt482_AP::FigureWidth,
         .box_height = Vt482_AP::FigureHeight,
         .text_colour = Vt482_AP::FigureColour,
         .font_name = font_name(Vt482_AP::FigureFont),
         .font_weight = Vt482_AP::FigureWeight,
         .callback = lamp_mil_ap_disp_vspd_readout_text},
    Icon{.bitmap_id = row.shutter_bitmap, .state_count = 2, .callback = lamp_mil_ap_disp_vspd_shutter_state},
};

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    stepping_half(click_box(row.left.box), CursorDecrease, lamp_mil_ap_disp_vspd_dec_click),
    stepping_half(click_box(row.right.box), CursorIncrease, lamp_mil_ap_disp_vspd_inc_click),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
