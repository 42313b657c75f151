// Airspeed and Mach indicator: a white needle over a nonlinear 0 to 600 knot dial, a red
// pointer at the limiting speed, fixed marks at 130 and 147 knots, and the MACH NO and TAS
// KNOTS windows lit by the avionics master. The SET knob adds a whole-knot offset to the needle;
// its centre takes the offset away again.
#include "frame/gauge.h"

#include <climits>

using namespace frame;

namespace {

extern Element<IconElement> mach_window;
extern Element<IconElement> tas_window;
extern Element<StringElement> mach_text;
extern Element<StringElement> tas_text;
extern Element<NeedleElement> red_pointer;
extern Element<NeedleElement> white_needle;
extern Element<NeedleElement> triangle_mark;
extern Element<NeedleElement> bar_mark;
double GAUGE_CALLBACK ind_asi_mac_mach_window_state(IconElement* self);
double GAUGE_CALLBACK ind_asi_mac_tas_window_state(IconElement* self);
double GAUGE_CALLBACK ind_asi_mac_mach_text(StringElement* self);
double GAUGE_CALLBACK ind_asi_mac_tas_text(StringElement* self);
double GAUGE_CALLBACK ind_asi_mac_red_pointer_value(NeedleElement* self);
double GAUGE_CALLBACK ind_asi_mac_needle_value(NeedleElement* self);
double GAUGE_CALLBACK ind_asi_mac_triangle_mark_value(NeedleElement* self);
double GAUGE_CALLBACK ind_asi_mac_bar_mark_value(NeedleElement* self);
u32 GAUGE_CALLBACK ind_asi_mac_offset_dec_click(u32, u32);
u32 GAUGE_CALLBACK ind_asi_mac_offset_reset_click(u32, u32);
u32 GAUGE_CALLBACK ind_asi_mac_offset_inc_click(u32, u32);
void GAUGE_CALLBACK ind_asi_mac_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x1400, then(mach_window));

// Picture 0 a dark window, picture 1 the unlit segment field the figures are drawn over.
constinit Element<IconElement> mach_window = icon(mach_window,
                                                  {.bitmap_id = 0x2200,
                                                   .position = {116, 95},
                                                   .token = token::AvionicsMaster,
                                                   .state_count = 2,
                                                   .callback = ind_asi_mac_mach_window_state},
                                                  then(tas_window));

constinit Element<IconElement> tas_window = icon(tas_window,
                                                 {.bitmap_id = 0x2300,
                                                  .position = {116, 172},
                                                  .token = token::AvionicsMaster,
                                                  .state_count = 2,
                                                  .callback = ind_asi_mac_tas_window_state},
                                                 then(mach_text));

constexpr u32 SegmentOrange = 0x1443FC;  // 0x00BBGGRR

constinit Element<StringElement> mach_text = string_element(mach_text,
                                                            {.position = {123, 97},
                                                             .box_width = 171,
                                                             .box_height = 27,
                                                             .text_colour = SegmentOrange,
                                                             .font_name = {"Quartz"},
                                                             .font_weight = 600,
                                                             .callback = ind_asi_mac_mach_text},
                                                            then(tas_text));

constinit Element<StringElement> tas_text = string_element(tas_text,
                                                           {.position = {129, 174},
                                                            .box_width = 165,
                                                            .box_height = 27,
                                                            .text_colour = SegmentOrange,
                                                            .font_name = {"Quartz"},
                                                            .font_weight = 600,
                                                            .callback = ind_asi_mac_tas_text},
                                                           then(red_pointer));

constinit NonlinearityPoint red_pointer_table[] = {
    point(0, 145, 34),   point(50, 193, 44),  point(100, 254, 119), point(150, 239, 214), point(200, 154, 259),
    point(300, 64, 229), point(400, 30, 138), point(500, 80, 55),   point(600, 110, 41),
};

constinit Element<NeedleElement> red_pointer = needle(red_pointer,
                                                      {.bitmap_id = 0x1600,
                                                       .pivot = {146, 149},
                                                       .pivot_inside = {1, 3},
                                                       .token = token::LimitAirspeed,
                                                       .table = red_pointer_table,
                                                       .callback = ind_asi_mac_red_pointer_value},
                                                      then(white_needle));

constinit NonlinearityPoint white_needle_table[] = {
    point(0, 145, 31),   point(50, 193, 43),  point(100, 253, 119), point(150, 240, 215), point(200, 155, 260),
    point(300, 63, 229), point(400, 29, 138), point(500, 80, 55),   point(600, 109, 38),
};

constinit Element<NeedleElement> white_needle = needle(white_needle,
                                                       {.bitmap_id = 0x1500,
                                                        .pivot = {146, 149},
                                                        .pivot_inside = {34, 13},
                                                        .token = token::IndicatedAirspeed,
                                                        .table = white_needle_table,
                                                        .callback = ind_asi_mac_needle_value},
                                                       then(triangle_mark));

constinit NonlinearityPoint triangle_mark_table[] = {
    point(0, 145, 31),   point(100, 255, 118), point(150, 240, 215), point(200, 154, 261),
    point(300, 62, 230), point(400, 32, 138),  point(500, 78, 51),
};

constinit Element<NeedleElement> triangle_mark = needle(triangle_mark,
                                                        {.bitmap_id = 0x1700,
                                                         .pivot = {146, 149},
                                                         .pivot_inside = {18, 8},
                                                         .table = triangle_mark_table,
                                                         .callback = ind_asi_mac_triangle_mark_value},
                                                        then(bar_mark));

constinit NonlinearityPoint bar_mark_table[] = {
    point(0, 143, 32),   point(100, 254, 119), point(150, 237, 213), point(200, 154, 261),
    point(300, 62, 230), point(400, 31, 138),  point(500, 79, 53),
};

constinit Element<NeedleElement> bar_mark = needle(bar_mark,
                                                   {.bitmap_id = 0x1800,
                                                    .pivot = {146, 149},
                                                    .pivot_inside = {17, 3},
                                                    .table = bar_mark_table,
                                                    .callback = ind_asi_mac_bar_mark_value},
                                                   last);

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::LimitAirspeed),      // refreshed, never read: the red pointer reads its own
    variable(token::MainBusVoltage),     // refreshed, never read
    variable(token::IndicatedAirspeed),  // refreshed, never read: the needle reads its own
    variable(token::TrueAirspeed),
    variable(token::MachNumber),
    variable(token::AvionicsMaster),
};
const ModuleVariable& true_airspeed = module_variables[3];
const ModuleVariable& mach_number = module_variables[4];
const ModuleVariable& avionics_master = module_variables[5];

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

// ---- State ----

constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";

// Knots added to the indicated airspeed on the needle. It has no bound of its own; the knot
// steps stop at the ends of the integer rather than wrap round.
constinit i32 pointer_offset = 0;

// ---- Callbacks ----

double GAUGE_CALLBACK ind_asi_mac_mach_window_state(IconElement* self) { return self->source_variable.value; }

double GAUGE_CALLBACK ind_asi_mac_tas_window_state(IconElement* self) { return self->source_variable.value; }

double GAUGE_CALLBACK ind_asi_mac_mach_text(StringElement* self) {
    set_hidden(self->header, !(avionics_master.value > 0));
    print_text(self, "%4.2f", mach_number.value / 20312.5);
    return 0;
}

double GAUGE_CALLBACK ind_asi_mac_tas_text(StringElement* self) {
    set_hidden(self->header, !(avionics_master.value > 0));
    print_text(self, "%03.0f", true_airspeed.value * 1.943844);  // metres per second to knots
    return 0;
}

double GAUGE_CALLBACK ind_asi_mac_red_pointer_value(NeedleElement* self) {
    return self->source_variable.value * 0.0078125;
}

double GAUGE_CALLBACK ind_asi_mac_needle_value(NeedleElement* self) {
    double x = self->source_variable.value + pointer_offset;
    if (x > 600) x = 600;
    return x;
}

double GAUGE_CALLBACK ind_asi_mac_triangle_mark_value(NeedleElement*) { return 130; }

double GAUGE_CALLBACK ind_asi_mac_bar_mark_value(NeedleElement*) { return 147; }

u32 GAUGE_CALLBACK ind_asi_mac_offset_dec_click(u32, u32) {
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

void start() { pointer_offset = 0; }

constexpr ServicePlan service_plan{
    .messages = MessagesStandard, .module_variables = module_variables, .start = start};

void GAUGE_CALLBACK ind_asi_mac_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_ASI_Mac", mouse_areas, ind_asi_mac_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
