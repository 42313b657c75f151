// Airspeed and Mach indicator: a white needle over a nonlinear 0 to 600 knot dial, a red
// pointer at the limiting speed, fixed marks at 130 and 147 knots, and the MACH NO and TAS
// KNOTS windows lit by the avionics master. The SET knob adds a whole-knot offset to the needle;
// its centre takes the offset away again.
#include "frame/gauge.h"
#include "geometry.h"

#include <climits>

using namespace frame;
using namespace Vt482_Ind_ASI_Mac;

namespace {

// Feeds a fixed chain of display elements through small callbacks, each turning a simulator
// variable or a constant into a dial value, a picture number or printed text. The needle, the red
// pointer and the two windows take their input from the token in their own record, while the
// readouts read module_variables through the references below. The only state this code changes
// itself is pointer_offset: the mouse callbacks write it, the needle callback adds it in, and
// start clears it.
constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";
// Blue is the high byte, so this is red 0xFC, green 0x43, blue 0x14.
constexpr u32 SegmentOrange = 0x1443FC;  // 0x00BBGGRR

// Knots added to the indicated airspeed on the needle. It has no bound of its own; the knot
// steps stop at the ends of the integer rather than wrap round.
constinit i32 pointer_offset = 0;

constinit ModuleVariables<token::LimitAirspeed, token::MainBusVoltage, token::IndicatedAirspeed,
                          token::TrueAirspeed, token::MachNumber, token::AvionicsMaster>
    module_variables;
const ModuleVariable& true_airspeed = module_variables.get<token::TrueAirspeed>();
const ModuleVariable& mach_number = module_variables.get<token::MachNumber>();
const ModuleVariable& avionics_master = module_variables.get<token::AvionicsMaster>();

// The switch value serves directly as the picture number: 0 picks the dark window, 1 the unlit
// segment field.
double GAUGE_CALLBACK ind_asi_mac_mach_window_state(IconElement* self) { return self->source_variable.value; }

double GAUGE_CALLBACK ind_asi_mac_tas_window_state(IconElement* self) { return self->source_variable.value; }

// The figures are hidden unless the master reads above zero, but the text is still formed while
// hidden. A raw 16250 / 20312.5 prints as 0.80.
double GAUGE_CALLBACK ind_asi_mac_mach_text(StringElement* self) {
    set_hidden(self->header, !(avionics_master.value > 0));
    print_text<"%4.2f"_format>(self, mach_number.value / 20312.5);
    return 0;
}

double GAUGE_CALLBACK ind_asi_mac_tas_text(StringElement* self) {
    set_hidden(self->header, !(avionics_master.value > 0));
    // Padded with zeros to three figures: 200 m/s gives 388.77 and prints 389, 40 m/s gives 77.75
    // and prints 078.
    print_text<"%03.0f"_format>(self, true_airspeed.value * 1.943844);  // metres per second to knots
    return 0;
}

double GAUGE_CALLBACK ind_asi_mac_red_pointer_value(NeedleElement* self) {
    // The factor is 1/128, so a raw 33280 puts the pointer at 260 knots. No stop is applied here,
    // unlike the needle.
    return self->source_variable.value * 0.0078125;
}

double GAUGE_CALLBACK ind_asi_mac_needle_value(NeedleElement* self) {
    // The sum is formed in double, so an offset near either end of the integer cannot overflow it.
    // With 590 knots and an offset of 15 the sum is 605, which the next line holds at 600; there
    // is no lower stop here.
    double x = self->source_variable.value + pointer_offset;
    if (x > 600) x = 600;
    return x;
}

// Neither mark has a token, because its reading never changes. 130 and 147 both fall between the
// 100 and 150 points of their own scales.
double GAUGE_CALLBACK ind_asi_mac_triangle_mark_value(NeedleElement*) { return 130; }

double GAUGE_CALLBACK ind_asi_mac_bar_mark_value(NeedleElement*) { return 147; }

u32 GAUGE_CALLBACK ind_asi_mac_offset_dec_click(u32, u32) {
    // The test comes before the subtraction because signed overflow is undefined in C++. At the
    // limit the click still sounds but the offset stays put.
    if (pointer_offset > INT_MIN) pointer_offset -= 1;
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_asi_mac_offset_reset_click(u32, u32) {
    pointer_offset = 0;
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_asi_mac_offset_inc_click(u32, u32) {
    if (pointer_offset < INT_MAX) pointer_offset += 1;
    play_sound(SetClickSound);
    return 0;
}

// Each pointer has its own table because their tips reach slightly different pixels for the same
// speed. The needle records in the chain refer to these tables through points, so they are defined
// first.
constinit auto red_pointer_table = nonlinearity_table(RedPointerScale);
constinit auto needle_table = nonlinearity_table(NeedleScale);
constinit auto triangle_mark_table = nonlinearity_table(TriangleMarkScale);
constinit auto bar_mark_table = nonlinearity_table(BarMarkScale);

// Order matters: the face comes first as the background, and each window comes before its text so
// that the figures lie over the segment field. The Text records carry no token, as their callbacks
// read module_variables instead.
constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Icon{.bitmap_id = MachWindowBitmap,
         .position = MachWindow,
         .token = token::AvionicsMaster,
         .state_count = 2,
         .callback = ind_asi_mac_mach_window_state},
    Icon{.bitmap_id = TasWindowBitmap,
         .position = TasWindow,
         .token = token::AvionicsMaster,
         .state_count = 2,
         .callback = ind_asi_mac_tas_window_state},
    Text{.position = MachTextAt,
         .box_width = MachTextBox.x,
         .box_height = MachTextBox.y,
         .text_colour = SegmentOrange,
         .font_name = {"Quartz"},
         .font_weight = ReadoutWeight,
         .callback = ind_asi_mac_mach_text},
    Text{.position = TasTextAt,
         .box_width = TasTextBox.x,
         .box_height = TasTextBox.y,
         .text_colour = SegmentOrange,
         .font_name = {"Quartz"},
         .font_weight = ReadoutWeight,
         .callback = ind_asi_mac_tas_text},
    Needle{.bitmap_id = RedPointerBitmap,
           .pivot = Pivot,
           .pivot_inside = RedPointerPivotInside,
           .token = token::LimitAirspeed,
           .table = red_pointer_table.points,
           .callback = ind_asi_mac_red_pointer_value},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .token = token::IndicatedAirspeed,
           .table = needle_table.points,
           .callback = ind_asi_mac_needle_value},
    Needle{.bitmap_id = TriangleMarkBitmap,
           .pivot = Pivot,
           .pivot_inside = TriangleMarkPivotInside,
           .table = triangle_mark_table.points,
           .callback = ind_asi_mac_triangle_mark_value},
    Needle{.bitmap_id = BarMarkBitmap,
           .pivot = Pivot,
           .pivot_inside = BarMarkPivotInside,
           .table = bar_mark_table.points,
           .callback = ind_asi_mac_bar_mark_value},
};

// Three strips side by side across the knob, spanning x 236 to 250, 253 to 265 and 269 to 282, so
// no point belongs to two of them. The begin and end entries frame the list and must stay around
// the children.
constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 236, .y = 236, .width = 14, .height = 56, .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_asi_mac_offset_dec_click}),
    mouse_child({.x = 253, .y = 240, .width = 12, .height = 47, .cursor = CursorAction,
                 .mouse_flags = MouseFlagsClick, .callback = ind_asi_mac_offset_reset_click}),
    mouse_child({.x = 269, .y = 239, .width = 13, .height = 52, .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_asi_mac_offset_inc_click}),
    mouse_end(),
    mouse_list_end(),
};

void start() { pointer_offset = 0; }

constexpr ServicePlan plan{.messages = MessagesStandard, .module_variables = module_variables, .start = start};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
