// A selected-value display's module from its row: the figure printed with the row's format (its
// test figure under a lamp test), the shutter that covers it while the row's mode is off, and the
// two stepping halves, each sending its one event and playing its sound. Neither power, nor the
// master, nor the shutter is asked: a covered value steps too. `Variables` is the module's
// refresh order, which differs from display to display; it carries the figure's and the
// shutter's tokens once each.
#pragma once

#include "frame/autopilot.h"
#include "gauges/autopilot/displays.h"

namespace Vt482_AP {

using namespace frame;
using namespace frame::autopilot;

template <const Display& Row, class Variables>
struct DisplayModule {
    static inline constinit Variables module_variables;

    static double GAUGE_CALLBACK readout_text(StringElement* self) {
        return readout<Row.format>(self, module_variables.template get<Row.figure_token>().value, Row.test_figure);
    }

    static double GAUGE_CALLBACK shutter_state(IconElement*) {
        return direct_form(module_variables.template get<Row.shutter_token>().value);
    }

    static u32 GAUGE_CALLBACK dec_click(u32, u32) { return step_click(Row.left.event, Row.left.sound); }
    static u32 GAUGE_CALLBACK inc_click(u32, u32) { return step_click(Row.right.event, Row.right.sound); }

    static inline constinit Chain<StaticImage, Text, Icon> chain{
        StaticImage{.bitmap_id = DisplayFaceBitmap},
        Text{.position = FigurePosition,
             .box_width = FigureWidth,
             .box_height = FigureHeight,
             .text_colour = FigureColour,
             .font_name = font_name(FigureFont),
             .font_weight = FigureWeight,
             .callback = readout_text},
        Icon{.bitmap_id = Row.shutter_bitmap, .state_count = 2, .callback = shutter_state},
    };

    static inline constinit MouseArea mouse_areas[] = {
        mouse_begin(),
        stepping_half(click_box(Row.left.box), CursorDecrease, dec_click),
        stepping_half(click_box(Row.right.box), CursorIncrease, inc_click),
        mouse_end(),
        mouse_list_end(),
    };

    static constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});
};

}  // namespace Vt482_AP
