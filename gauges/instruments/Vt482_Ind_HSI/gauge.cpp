// Horizontal situation indicator: a compass card turned by the heading, the course arrow of
// navigation receiver 1 with its deviation bar and NAV flag, the heading bug, two bearing
// pointers and a short pointer under a fixed lubber overlay; the MILES, HDG, HEADING SET and
// COURSE SET windows over their OFF flags; the DME 1 / DME 2 button; and the heading and course
// knobs, which send absolute set events. Most of the display needs the avionics master.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> card;
extern Element<IconElement> dme_flag;
extern Element<IconElement> heading_flag;
extern Element<IconElement> course_set_flag;
extern Element<IconElement> heading_set_flag;
extern Element<IconElement> dme_select;
extern Element<StringElement> dme_distance;
extern Element<StringElement> heading_window;
extern Element<StringElement> course_set;
extern Element<StringElement> heading_set;
extern Element<NeedleElement> lubber_overlay;
extern Element<NeedleElement> heading_bug;
extern Element<NeedleElement> bearing1_pointer;
extern Element<NeedleElement> nav_flag;
extern Element<NeedleElement> course_arrow;
extern Element<SpriteElement> deviation_bar;
extern Element<NeedleElement> short_pointer;
extern Element<NeedleElement> bearing2_pointer;
extern Element<NeedleElement> heading_knob_label;
extern Element<NeedleElement> course_knob_label;
double GAUGE_CALLBACK ind_hsi_card_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_dme_flag_state(IconElement* self);
double GAUGE_CALLBACK ind_hsi_heading_flag_state(IconElement* self);
double GAUGE_CALLBACK ind_hsi_course_set_flag_state(IconElement* self);
double GAUGE_CALLBACK ind_hsi_heading_set_flag_state(IconElement* self);
double GAUGE_CALLBACK ind_hsi_dme_select_state(IconElement* self);
double GAUGE_CALLBACK ind_hsi_dme_distance_text(StringElement* self);
double GAUGE_CALLBACK ind_hsi_heading_text(StringElement* self);
double GAUGE_CALLBACK ind_hsi_course_set_text(StringElement* self);
double GAUGE_CALLBACK ind_hsi_heading_set_text(StringElement* self);
double GAUGE_CALLBACK ind_hsi_lubber_overlay_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_heading_bug_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_bearing1_pointer_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_nav_flag_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_course_arrow_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_deviation_bar_x_value(SpriteElement* self);
double GAUGE_CALLBACK ind_hsi_deviation_bar_y_value(SpriteElement* self);
double GAUGE_CALLBACK ind_hsi_deviation_bar_rotation_value(SpriteElement* self);
double GAUGE_CALLBACK ind_hsi_short_pointer_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_bearing2_pointer_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_heading_knob_label_value(NeedleElement* self);
double GAUGE_CALLBACK ind_hsi_course_knob_label_value(NeedleElement* self);
u32 GAUGE_CALLBACK ind_hsi_course_inc_click(u32, u32);
u32 GAUGE_CALLBACK ind_hsi_course_dec_click(u32, u32);
u32 GAUGE_CALLBACK ind_hsi_heading_inc_click(u32, u32);
u32 GAUGE_CALLBACK ind_hsi_heading_dec_click(u32, u32);
u32 GAUGE_CALLBACK ind_hsi_dme_select_click(u32, u32);
void GAUGE_CALLBACK ind_hsi_service(GaugeHeader* gauge, u32 message, u32 extra);

// Every dial value is degrees clockwise from the top.
constexpr Point Centre = {148, 136};

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(card));

constinit NonlinearityPoint card_table[] = {
    point(0, 148, 35), point(90, 247, 135), point(180, 148, 236), point(270, 49, 136), point(360, 148, 36),
};

// Drawn north up, so north is at the top when the value is 90.
constinit Element<NeedleElement> card = needle(card,
                                               {.bitmap_id = 0x1100,
                                                .pivot = Centre,
                                                .pivot_inside = {107, 108},
                                                .table = card_table,
                                                .callback = ind_hsi_card_value},
                                               then(dme_flag));

// The OFF flags of the MILES, HDG, COURSE SET and HEADING SET windows: picture 0 the striped
// flag, picture 1 the plain window.
constinit Element<IconElement> dme_flag = icon(dme_flag,
                                               {.bitmap_id = 0x1200,
                                                .position = {8, 8},
                                                .state_count = 2,
                                                .callback = ind_hsi_dme_flag_state},
                                               then(heading_flag));

constinit Element<IconElement> heading_flag = icon(heading_flag,
                                                   {.bitmap_id = 0x1200,
                                                    .position = {241, 8},
                                                    .state_count = 2,
                                                    .callback = ind_hsi_heading_flag_state},
                                                   then(course_set_flag));

constinit Element<IconElement> course_set_flag = icon(course_set_flag,
                                                      {.bitmap_id = 0x1200,
                                                       .position = {177, 267},
                                                       .state_count = 2,
                                                       .callback = ind_hsi_course_set_flag_state},
                                                      then(heading_set_flag));

constinit Element<IconElement> heading_set_flag = icon(heading_set_flag,
                                                       {.bitmap_id = 0x1200,
                                                        .position = {71, 267},
                                                        .state_count = 2,
                                                        .callback = ind_hsi_heading_set_flag_state},
                                                       then(dme_select));

// Picture 0 the caption DME 1, picture 1 DME 2.
constinit Element<IconElement> dme_select = icon(dme_select,
                                                 {.bitmap_id = 0x1400,
                                                  .position = {124, 267},
                                                  .state_count = 2,
                                                  .callback = ind_hsi_dme_select_state},
                                                 then(dme_distance));

constexpr u32 WindowGrey = 0xCFCFCF;  // 0x00BBGGRR

constinit Element<StringElement> dme_distance = string_element(dme_distance,
                                                               {.position = {13, 10},
                                                                .box_width = 283,
                                                                .box_height = 22,
                                                                .text_colour = WindowGrey,
                                                                .font_name = {"Arial"},
                                                                .font_weight = 800,
                                                                .callback = ind_hsi_dme_distance_text},
                                                               then(heading_window));

constinit Element<StringElement> heading_window = string_element(heading_window,
                                                                 {.position = {250, 10},
                                                                  .box_width = 46,
                                                                  .box_height = 22,
                                                                  .text_colour = WindowGrey,
                                                                  .font_name = {"Arial"},
                                                                  .font_weight = 800,
                                                                  .callback = ind_hsi_heading_text},
                                                                 then(course_set));

constinit Element<StringElement> course_set = string_element(course_set,
                                                             {.position = {186, 269},
                                                              .box_width = 110,
                                                              .box_height = 22,
                                                              .text_colour = WindowGrey,
                                                              .font_name = {"Arial"},
                                                              .font_weight = 800,
                                                              .callback = ind_hsi_course_set_text},
                                                             then(heading_set));

constinit Element<StringElement> heading_set = string_element(heading_set,
                                                              {.position = {80, 269},
                                                               .box_width = 216,
                                                               .box_height = 22,
                                                               .text_colour = WindowGrey,
                                                               .font_name = {"Arial"},
                                                               .font_weight = 800,
                                                               .callback = ind_hsi_heading_set_text},
                                                              then(lubber_overlay));

constinit NonlinearityPoint lubber_overlay_table[] = {point(0, 148, 37), point(180, 148, 251)};

// Drawn upright; its constant value 90 shows it as drawn.
constinit Element<NeedleElement> lubber_overlay = needle(lubber_overlay,
                                                         {.bitmap_id = 0x1700,
                                                          .pivot = Centre,
                                                          .pivot_inside = {129, 133},
                                                          .table = lubber_overlay_table,
                                                          .callback = ind_hsi_lubber_overlay_value},
                                                         then(heading_bug));

constinit NonlinearityPoint heading_bug_table[] = {point(0, 148, 26), point(180, 148, 253), point(360, 148, 19)};

constinit Element<NeedleElement> heading_bug = needle(heading_bug,
                                                      {.bitmap_id = 0x1800,
                                                       .pivot = Centre,
                                                       .pivot_inside = {2, 12},
                                                       .table = heading_bug_table,
                                                       .callback = ind_hsi_heading_bug_value},
                                                      then(bearing1_pointer));

constinit NonlinearityPoint bearing1_table[] = {point(0, 148, 18), point(180, 148, 253), point(360, 148, 23)};

constinit Element<NeedleElement> bearing1_pointer = needle(bearing1_pointer,
                                                           {.bitmap_id = 0x3300,
                                                            .pivot = Centre,
                                                            .pivot_inside = {122, 9},
                                                            .table = bearing1_table,
                                                            .callback = ind_hsi_bearing1_pointer_value},
                                                           then(nav_flag));

constinit NonlinearityPoint nav_flag_table[] = {point(0, 148, 19), point(180, 148, 254), point(360, 148, 22)};

constinit Element<NeedleElement> nav_flag = needle(nav_flag,
                                                   {.bitmap_id = 0x2200,
                                                    .pivot = Centre,
                                                    .pivot_inside = {0, 11},
                                                    .table = nav_flag_table,
                                                    .callback = ind_hsi_nav_flag_value},
                                                   then(course_arrow));

constinit NonlinearityPoint course_arrow_table[] = {point(0, 148, 34), point(180, 148, 253), point(360, 148, 19)};

constinit Element<NeedleElement> course_arrow = needle(course_arrow,
                                                       {.bitmap_id = 0x1600,
                                                        .pivot = Centre,
                                                        .pivot_inside = {98, 44},
                                                        .table = course_arrow_table,
                                                        .callback = ind_hsi_course_arrow_value},
                                                       then(deviation_bar));

// Shifted sideways by the deviation (about 50 pixels at full scale, 127) and turned with the
// course arrow: degrees, against the scale's sense.
constinit Element<SpriteElement> deviation_bar = sprite(deviation_bar,
                                                        {.bitmap_id = 0x2000,
                                                         .origin = Centre,
                                                         .x_scale = -0.393700787401575,
                                                         .y_scale = 0.0,
                                                         .rotation_scale = -1.0,
                                                         .x_callback = ind_hsi_deviation_bar_x_value,
                                                         .y_callback = ind_hsi_deviation_bar_y_value,
                                                         .rotation_callback = ind_hsi_deviation_bar_rotation_value},
                                                        then(short_pointer));

constinit NonlinearityPoint short_pointer_table[] = {point(0, 148, 21), point(180, 148, 252), point(360, 148, 21)};

constinit Element<NeedleElement> short_pointer = needle(short_pointer,
                                                        {.bitmap_id = 0x2400,
                                                         .pivot = Centre,
                                                         .pivot_inside = {2, 3},
                                                         .table = short_pointer_table,
                                                         .callback = ind_hsi_short_pointer_value},
                                                        then(bearing2_pointer));

constinit NonlinearityPoint bearing2_table[] = {point(0, 148, 19), point(180, 148, 251), point(360, 148, 21)};

constinit Element<NeedleElement> bearing2_pointer = needle(bearing2_pointer,
                                                           {.bitmap_id = 0x3400,
                                                            .pivot = Centre,
                                                            .pivot_inside = {122, 9},
                                                            .table = bearing2_table,
                                                            .callback = ind_hsi_bearing2_pointer_value},
                                                           then(heading_knob_label));

// The knob caps turn once per 360 degrees of their setting, upright at 0.
constinit NonlinearityPoint heading_knob_table[] = {point(0, 54, 272), point(180, 13, 274), point(360, 54, 272)};

constinit Element<NeedleElement> heading_knob_label = needle(heading_knob_label,
                                                             {.bitmap_id = 0x3000,
                                                              .pivot = {34, 273},
                                                              .pivot_inside = {21, 3},
                                                              .table = heading_knob_table,
                                                              .callback = ind_hsi_heading_knob_label_value},
                                                             then(course_knob_label));

constinit NonlinearityPoint course_knob_table[] = {point(0, 282, 274), point(180, 242, 272), point(360, 282, 275)};

constinit Element<NeedleElement> course_knob_label = needle(course_knob_label,
                                                            {.bitmap_id = 0x3100,
                                                             .pivot = {263, 273},
                                                             .pivot_inside = {19, 3},
                                                             .table = course_knob_table,
                                                             .callback = ind_hsi_course_knob_label_value},
                                                            last);

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(86),  // the short pointer's source
    variable(token::MainBusVoltage),  // refreshed, never read
    variable(854),  // refreshed, never read
    variable(token::Dme1Distance),
    variable(token::AvionicsMaster),
    variable(token::Heading),
    variable(48),  // refreshed, never read
    variable(0),   // refreshed, never read
    variable(830),  // refreshed, never read
    variable(82),  // refreshed, never read
    variable(50),  // refreshed, never read
    variable(token::RelativeBearing2),
    variable(token::Nav1Signal),
    variable(550),  // refreshed, never read
    variable(99),  // refreshed, never read
    variable(token::Nav1Course),
    variable(853),  // refreshed, never read
    variable(token::HeadingBug),
    variable(826),  // refreshed, never read
    variable(token::LateralDeviation),
    variable(token::SelectedHeading),
    variable(token::Nav2Course),
    variable(token::Dme2Distance),
    variable(token::RelativeBearing1),
    variable(token::RelativeBearing1Valid),
    variable(token::RelativeBearing2Valid),  // refreshed, never read
};
const ModuleVariable& short_pointer_source = module_variables[0];
const ModuleVariable& dme1_distance = module_variables[3];
const ModuleVariable& avionics_master = module_variables[4];
const ModuleVariable& heading = module_variables[5];
const ModuleVariable& relative_bearing2 = module_variables[11];
const ModuleVariable& nav1_signal = module_variables[12];
const ModuleVariable& nav1_course = module_variables[15];
const ModuleVariable& heading_bug_heading = module_variables[17];
const ModuleVariable& lateral_deviation = module_variables[19];
const ModuleVariable& selected_heading = module_variables[20];
const ModuleVariable& nav2_course = module_variables[21];
const ModuleVariable& dme2_distance = module_variables[22];
const ModuleVariable& relative_bearing1 = module_variables[23];
const ModuleVariable& relative_bearing1_valid = module_variables[24];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 267, .y = 251, .width = 22, .height = 48, .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_hsi_course_inc_click}),
    mouse_child({.x = 239, .y = 247, .width = 22, .height = 52, .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_hsi_course_dec_click}),
    mouse_child({.x = 36, .y = 244, .width = 24, .height = 63, .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_hsi_heading_inc_click}),
    mouse_child({.x = 7, .y = 241, .width = 22, .height = 60, .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_hsi_heading_dec_click}),
    mouse_child({.x = 122, .y = 266, .width = 50, .height = 20, .cursor = CursorAction,
                 .mouse_flags = MouseFlagsClick, .callback = ind_hsi_dme_select_click}),
    mouse_end(),
    mouse_list_end(),
};

// ---- State ----

constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";
constexpr const char* DegreesFormat = "%03.0f\xB0";

constinit i32 dme_source = 0;     // 0: DME 1 and receiver 1 selected; 1: DME 2 and receiver 2
constinit i32 whole_heading = 0;  // the heading truncated toward zero, degrees

bool powered() { return avionics_master.value != 0.0; }

// The course the knob and the COURSE SET window work on.
double selected_course() { return dme_source != 0 ? nav2_course.value : nav1_course.value; }

// The course arrow's turn against the card: the receiver-1 course from the heading.
double course_from_heading() {
    if (!powered()) return 325;
    return nav1_course.value - whole_heading;
}

// A knob step from the simulator's setting: truncated to whole degrees, one degree on, and
// round the dial at 360 (a result of 360 or more is 0, below 0 is 359). The set events take
// 0 to 359 only, so a setting the simulator reports outside 0 to 360 is first brought onto the
// dial by whole turns; every setting from 0 to 360 steps exactly as the knob always has.
i32 knob_step(double setting, i32 step) {
    i32 degrees = to_int32(setting);
    if (degrees < 0 || degrees > 360) {
        degrees %= 360;
        if (degrees < 0) degrees += 360;
    }
    i32 next = degrees + step;
    if (next >= 360) next = 0;
    if (next < 0) next = 359;
    return next;
}

// ---- Callbacks ----

double GAUGE_CALLBACK ind_hsi_card_value(NeedleElement*) {
    const double h = powered() ? static_cast<double>(whole_heading) : 120.0;
    return 90 - h;
}

double GAUGE_CALLBACK ind_hsi_dme_flag_state(IconElement*) {
    double state = avionics_master.value;
    if (dme_source == 0 && dme1_distance.value < 0) state = 0;
    if (dme_source == 1 && dme2_distance.value < 0) state = 0;
    return state;
}

double GAUGE_CALLBACK ind_hsi_heading_flag_state(IconElement*) { return avionics_master.value; }

double GAUGE_CALLBACK ind_hsi_course_set_flag_state(IconElement*) { return avionics_master.value; }

double GAUGE_CALLBACK ind_hsi_heading_set_flag_state(IconElement*) { return avionics_master.value; }

double GAUGE_CALLBACK ind_hsi_dme_select_state(IconElement*) { return dme_source; }

double GAUGE_CALLBACK ind_hsi_dme_distance_text(StringElement* self) {
    const float distance = to_float(dme_source != 0 ? dme2_distance.value : dme1_distance.value);
    set_hidden(self->header, !powered() || distance < 0);
    print_text(self, "%05.1f", distance);
    return 0;
}

double GAUGE_CALLBACK ind_hsi_heading_text(StringElement* self) {
    set_hidden(self->header, !powered());
    print_text(self, DegreesFormat, whole_heading);
    return 0;
}

double GAUGE_CALLBACK ind_hsi_course_set_text(StringElement* self) {
    set_hidden(self->header, !powered());
    print_text(self, DegreesFormat, selected_course());
    return 0;
}

double GAUGE_CALLBACK ind_hsi_heading_set_text(StringElement* self) {
    set_hidden(self->header, !powered());
    print_text(self, DegreesFormat, selected_heading.value);
    return 0;
}

double GAUGE_CALLBACK ind_hsi_lubber_overlay_value(NeedleElement*) { return 90; }

double GAUGE_CALLBACK ind_hsi_heading_bug_value(NeedleElement*) { return heading_bug_heading.value - whole_heading; }

double GAUGE_CALLBACK ind_hsi_bearing1_pointer_value(NeedleElement*) {
    if (relative_bearing1_valid.value == 0.0) return 90;
    return relative_bearing1.value;
}

// Seen only while the receiver-1 signal is below 10; turns with the course arrow.
double GAUGE_CALLBACK ind_hsi_nav_flag_value(NeedleElement* self) {
    set_hidden(self->header, !(nav1_signal.value < 10));
    return course_from_heading();
}

double GAUGE_CALLBACK ind_hsi_course_arrow_value(NeedleElement*) { return course_from_heading(); }

double GAUGE_CALLBACK ind_hsi_deviation_bar_x_value(SpriteElement*) { return lateral_deviation.value; }

double GAUGE_CALLBACK ind_hsi_deviation_bar_y_value(SpriteElement*) { return lateral_deviation.value; }

double GAUGE_CALLBACK ind_hsi_deviation_bar_rotation_value(SpriteElement*) { return course_from_heading(); }

double GAUGE_CALLBACK ind_hsi_short_pointer_value(NeedleElement*) { return -1.0 * short_pointer_source.value; }

double GAUGE_CALLBACK ind_hsi_bearing2_pointer_value(NeedleElement*) { return relative_bearing2.value; }

double GAUGE_CALLBACK ind_hsi_heading_knob_label_value(NeedleElement*) { return selected_heading.value; }

double GAUGE_CALLBACK ind_hsi_course_knob_label_value(NeedleElement*) { return selected_course(); }

u32 GAUGE_CALLBACK ind_hsi_course_inc_click(u32, u32) {
    const i32 course = knob_step(selected_course(), +1);
    send_event(dme_source != 0 ? event::SetNav2Course : event::SetNav1Course, course);
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_hsi_course_dec_click(u32, u32) {
    const i32 course = knob_step(selected_course(), -1);
    send_event(dme_source != 0 ? event::SetNav2Course : event::SetNav1Course, course);
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_hsi_heading_inc_click(u32, u32) {
    send_event(event::SetSelectedHeading, knob_step(selected_heading.value, +1));
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_hsi_heading_dec_click(u32, u32) {
    send_event(event::SetSelectedHeading, knob_step(selected_heading.value, -1));
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_hsi_dme_select_click(u32, u32) {
    dme_source = dme_source == 0 ? 1 : 0;
    play_sound(SetClickSound);
    return 0;
}

void start() {
    dme_source = 0;
    whole_heading = 0;
}

void update() { whole_heading = to_int32(heading.value); }

constexpr ServicePlan service_plan{.messages = MessagesStandard,
                                   .module_variables = module_variables,
                                   .start = start,
                                   .update = update};

void GAUGE_CALLBACK ind_hsi_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_HSI", mouse_areas, ind_hsi_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
