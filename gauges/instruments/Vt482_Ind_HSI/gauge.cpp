// Horizontal situation indicator: a compass card turned by the heading, the course arrow of
// navigation receiver 1 with its deviation bar and NAV flag, the heading bug, two bearing
// pointers and a short pointer under a fixed lubber overlay; the MILES, HDG, HEADING SET and
// COURSE SET windows over their OFF flags; the DME 1 / DME 2 button; and the heading and course
// knobs, which send absolute set events. Most of the display needs the avionics master.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_HSI;

namespace {

// Drives the dial from simulator variables and one piece of local state, the receiver selection.
// The update step stores the heading in whole degrees, and the element callbacks then turn that
// number and the live variables into needle angles, picture numbers, window text and hidden flags.
// The knob callbacks keep no setting of their own: they step the simulator's current value and
// send it back as an event, so window and cap move once the variable has changed. The selection
// button changes only local state. The update has to run before the callbacks for card, bug and
// arrow to show the current heading.
constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";
// At least three digits with leading zeros, then the single byte 0xB0, the degree sign in the
// Windows Western character set: 5 prints as 005 and the sign.
constexpr const Format& DegreesFormat = "%03.0f\xB0"_format;
// The three channels are equal, so the byte order makes no difference to this shade.
constexpr u32 WindowGrey = 0xCFCFCF;  // 0x00BBGGRR

// Selects the distance shown, the course shown and the event the course knob sends. The course
// arrow does not follow it and stays on receiver 1.
constinit i32 dme_source = 0;     // 0: DME 1 and receiver 1 selected; 1: DME 2 and receiver 2
// Shared by the card, the HDG window, the heading bug and the course arrow, so they step together:
// at 359.9 all of them work with 359.
constinit i32 whole_heading = 0;  // the heading truncated toward zero, degrees

constinit ModuleVariables<token::ReferenceHeading, token::MainBusVoltage, token::NavBearing, token::Dme1Distance,
                          token::AvionicsMaster, token::Heading, 48, 0, 830, 82, 50, token::RelativeBearing2,
                          token::Nav1Signal, 550, 99, token::Nav1Course, 853, token::HeadingBug, 826,
                          token::LateralDeviation, token::SelectedHeading, token::Nav2Course, token::Dme2Distance,
                          token::RelativeBearing1, token::RelativeBearing1Valid, token::RelativeBearing2Valid>
    module_variables;
// These are references into the table, not copies, so a callback reads the value held there at
// that moment. Entries are found by token, not by their place in the list.
const ModuleVariable& reference_heading = module_variables.get<token::ReferenceHeading>();
const ModuleVariable& dme1_distance = module_variables.get<token::Dme1Distance>();
const ModuleVariable& avionics_master = module_variables.get<token::AvionicsMaster>();
const ModuleVariable& heading = module_variables.get<token::Heading>();
const ModuleVariable& relative_bearing2 = module_variables.get<token::RelativeBearing2>();
const ModuleVariable& nav1_signal = module_variables.get<token::Nav1Signal>();
const ModuleVariable& nav1_course = module_variables.get<token::Nav1Course>();
const ModuleVariable& heading_bug_heading = module_variables.get<token::HeadingBug>();
const ModuleVariable& lateral_deviation = module_variables.get<token::LateralDeviation>();
const ModuleVariable& selected_heading = module_variables.get<token::SelectedHeading>();
const ModuleVariable& nav2_course = module_variables.get<token::Nav2Course>();
const ModuleVariable& dme2_distance = module_variables.get<token::Dme2Distance>();
const ModuleVariable& relative_bearing1 = module_variables.get<token::RelativeBearing1>();
const ModuleVariable& relative_bearing1_valid = module_variables.get<token::RelativeBearing1Valid>();

bool powered() { return avionics_master.value != 0.0; }

// The course the knob and the COURSE SET window work on.
double selected_course() { return dme_source != 0 ? nav2_course.value : nav1_course.value; }

// The course arrow's turn against the card: the receiver-1 course from the heading.
double course_from_heading() {
    // Without power the arrow, the NAV flag and the deviation bar take this fixed angle instead of
    // following the course.
    if (!powered()) return 325;
    // The difference is not brought back onto 0 to 360: course 10 on heading 350 gives -340, the
    // same direction as 20.
    return nav1_course.value - whole_heading;
}

// A knob step from the simulator's setting: truncated to whole degrees, one degree on, and
// round the dial at 360 (a result of 360 or more is 0, below 0 is 359). The set events take
// 0 to 359 only, so a setting the simulator reports outside 0 to 360 is first brought onto the
// dial by whole turns; every setting from 0 to 360 steps exactly as the knob always has.
i32 knob_step(double setting, i32 step) {
    // The fraction goes first, so 45.8 stepped up gives 46, not 47.
    i32 degrees = to_int32(setting);
    // 360 itself is left alone on purpose. Stepped up it becomes 361 and then 0, whereas folding
    // it to 0 first would give 1.
    if (degrees < 0 || degrees > 360) {
        // The remainder keeps the sign of the setting, hence the correction below: 725 becomes 5,
        // while -30 stays -30 and then becomes 330.
        degrees %= 360;
        if (degrees < 0) degrees += 360;
    }
    i32 next = degrees + step;
    // With steps of one degree, 359 up gives 360 and so 0, and 0 down gives -1 and so 359.
    if (next >= 360) next = 0;
    if (next < 0) next = 359;
    return next;
}

// The card turns against the heading: heading 0 gives 90, the card as drawn, and heading 90 gives
// 0, which brings east to the top. Without power it rests as if the heading were 120.
double GAUGE_CALLBACK ind_hsi_card_value(NeedleElement*) {
    const double h = powered() ? static_cast<double>(whole_heading) : 120.0;
    return 90 - h;
}

// The result is a picture number: 0 is the striped flag, 1 the plain window. A negative distance
// forces 0, but only for the selected source, so the other DME's distance has no effect.
double GAUGE_CALLBACK ind_hsi_dme_flag_state(IconElement*) {
    double state = avionics_master.value;
    if (dme_source == 0 && dme1_distance.value < 0) state = 0;
    if (dme_source == 1 && dme2_distance.value < 0) state = 0;
    return state;
}

// The master's value serves directly as the picture number, so 0 shows the OFF flag.
double GAUGE_CALLBACK ind_hsi_heading_flag_state(IconElement*) { return avionics_master.value; }

double GAUGE_CALLBACK ind_hsi_course_set_flag_state(IconElement*) { return avionics_master.value; }

double GAUGE_CALLBACK ind_hsi_heading_set_flag_state(IconElement*) { return avionics_master.value; }

double GAUGE_CALLBACK ind_hsi_dme_select_state(IconElement*) { return dme_source; }

// The text is hidden under the same conditions that bring up the OFF flag in this window, no power
// or a negative distance, so the two must be changed together. A distance of 12.34 is written as
// 012.3.
double GAUGE_CALLBACK ind_hsi_dme_distance_text(StringElement* self) {
    const float distance = to_float(dme_source != 0 ? dme2_distance.value : dme1_distance.value);
    set_hidden(self->header, !powered() || distance < 0);
    print_text<"%05.1f"_format>(self, distance);
    return 0;
}

// Prints the already truncated heading, so the figure agrees with the card: 5.9 reads 005.
double GAUGE_CALLBACK ind_hsi_heading_text(StringElement* self) {
    set_hidden(self->header, !powered());
    print_text<DegreesFormat>(self, whole_heading);
    return 0;
}

// Follows the selection button, so with receiver 2 selected this window shows a course other than
// the one the arrow is drawn from.
double GAUGE_CALLBACK ind_hsi_course_set_text(StringElement* self) {
    set_hidden(self->header, !powered());
    print_text<DegreesFormat>(self, selected_course());
    return 0;
}

double GAUGE_CALLBACK ind_hsi_heading_set_text(StringElement* self) {
    set_hidden(self->header, !powered());
    print_text<DegreesFormat>(self, selected_heading.value);
    return 0;
}

double GAUGE_CALLBACK ind_hsi_lubber_overlay_value(NeedleElement*) { return 90; }

// Bug 90 on heading 30 gives 60. This variable is separate from the one behind the HEADING SET
// window and the heading knob, and the master is not consulted here.
double GAUGE_CALLBACK ind_hsi_heading_bug_value(NeedleElement*) { return heading_bug_heading.value - whole_heading; }

double GAUGE_CALLBACK ind_hsi_bearing1_pointer_value(NeedleElement*) {
    // With no valid bearing the pointer rests at 90, pointing right.
    if (relative_bearing1_valid.value == 0.0) return 90;
    return relative_bearing1.value;
}

// Seen only while the receiver-1 signal is below 10; turns with the course arrow.
double GAUGE_CALLBACK ind_hsi_nav_flag_value(NeedleElement* self) {
    // Written as a negated comparison, so a signal of exactly 10 hides the flag, and so does a
    // value that is not a number.
    set_hidden(self->header, !(nav1_signal.value < 10));
    return course_from_heading();
}

// The same angle goes to the NAV flag and the deviation bar, which keeps the three aligned.
double GAUGE_CALLBACK ind_hsi_course_arrow_value(NeedleElement*) { return course_from_heading(); }

double GAUGE_CALLBACK ind_hsi_deviation_bar_x_value(SpriteElement*) { return lateral_deviation.value; }

// The sprite's y scale is 0, so this value moves nothing vertically; the whole displacement comes
// from the x callback.
double GAUGE_CALLBACK ind_hsi_deviation_bar_y_value(SpriteElement*) { return lateral_deviation.value; }

double GAUGE_CALLBACK ind_hsi_deviation_bar_rotation_value(SpriteElement*) { return course_from_heading(); }

// The sign is reversed, so a growing value turns the pointer anticlockwise: 30 gives -30, the same
// direction as 330.
double GAUGE_CALLBACK ind_hsi_short_pointer_value(NeedleElement*) { return -1.0 * reference_heading.value; }

double GAUGE_CALLBACK ind_hsi_bearing2_pointer_value(NeedleElement*) { return relative_bearing2.value; }

double GAUGE_CALLBACK ind_hsi_heading_knob_label_value(NeedleElement*) { return selected_heading.value; }

// Switching receivers turns the cap to the other receiver's course.
double GAUGE_CALLBACK ind_hsi_course_knob_label_value(NeedleElement*) { return selected_course(); }

// The event must be chosen by the same test as selected_course(), or one receiver's course would
// be written to the other. The knob works without the master too.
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

// Steps the selected heading whichever receiver is chosen; from 359 it sends 0.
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

// Sends no event. The caption, the distance, the COURSE SET window, the course cap and the course
// knob's target all change through dme_source.
u32 GAUGE_CALLBACK ind_hsi_dme_select_click(u32, u32) {
    dme_source = dme_source == 0 ? 1 : 0;
    play_sound(SetClickSound);
    return 0;
}

// Built during constant initialisation from the scales in the geometry header, one table per
// needle, so a scale can be adjusted without affecting another pointer.
constinit auto card_table = nonlinearity_table(CardScale);
constinit auto lubber_overlay_table = nonlinearity_table(LubberOverlayScale);
constinit auto heading_bug_table = nonlinearity_table(HeadingBugScale);
constinit auto bearing1_table = nonlinearity_table(Bearing1Scale);
constinit auto nav_flag_table = nonlinearity_table(NavFlagScale);
constinit auto course_arrow_table = nonlinearity_table(CourseArrowScale);
constinit auto short_pointer_table = nonlinearity_table(ShortPointerScale);
constinit auto bearing2_table = nonlinearity_table(Bearing2Scale);
constinit auto heading_knob_table = nonlinearity_table(HeadingKnobScale);
constinit auto course_knob_table = nonlinearity_table(CourseKnobScale);

// The four OFF icons share one bitmap number and differ only in position and callback; two states
// match its two pictures. The four text boxes all end at x = 296, for example 13 + 283 and 250 +
// 46, so moving one sideways means changing its width to keep that edge.
constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = CardBitmap,
           .pivot = Centre,
           .pivot_inside = CardPivotInside,
           .table = card_table.points,
           .callback = ind_hsi_card_value},
    Icon{.bitmap_id = OffFlagBitmap,
         .position = DmeWindow,
         .state_count = 2,
         .callback = ind_hsi_dme_flag_state},
    Icon{.bitmap_id = OffFlagBitmap,
         .position = HeadingWindow,
         .state_count = 2,
         .callback = ind_hsi_heading_flag_state},
    Icon{.bitmap_id = OffFlagBitmap,
         .position = CourseSetWindow,
         .state_count = 2,
         .callback = ind_hsi_course_set_flag_state},
    Icon{.bitmap_id = OffFlagBitmap,
         .position = HeadingSetWindow,
         .state_count = 2,
         .callback = ind_hsi_heading_set_flag_state},
    Icon{.bitmap_id = DmeSelectBitmap,
         .position = DmeSelectWindow,
         .state_count = 2,
         .callback = ind_hsi_dme_select_state},
    Text{.position = {13, 10},
         .box_width = 283,
         .box_height = 22,
         .text_colour = WindowGrey,
         .font_name = {"Arial"},
         .font_weight = 800,
         .callback = ind_hsi_dme_distance_text},
    Text{.position = {250, 10},
         .box_width = 46,
         .box_height = 22,
         .text_colour = WindowGrey,
         .font_name = {"Arial"},
         .font_weight = 800,
         .callback = ind_hsi_heading_text},
    Text{.position = {186, 269},
         .box_width = 110,
         .box_height = 22,
         .text_colour = WindowGrey,
         .font_name = {"Arial"},
         .font_weight = 800,
         .callback = ind_hsi_course_set_text},
    Text{.position = {80, 269},
         .box_width = 216,
         .box_height = 22,
         .text_colour = WindowGrey,
         .font_name = {"Arial"},
         .font_weight = 800,
         .callback = ind_hsi_heading_set_text},
    Needle{.bitmap_id = LubberOverlayBitmap,
           .pivot = Centre,
           .pivot_inside = LubberOverlayPivotInside,
           .table = lubber_overlay_table.points,
           .callback = ind_hsi_lubber_overlay_value},
    Needle{.bitmap_id = HeadingBugBitmap,
           .pivot = Centre,
           .pivot_inside = HeadingBugPivotInside,
           .table = heading_bug_table.points,
           .callback = ind_hsi_heading_bug_value},
    Needle{.bitmap_id = Bearing1PointerBitmap,
           .pivot = Centre,
           .pivot_inside = BearingPointerPivotInside,
           .table = bearing1_table.points,
           .callback = ind_hsi_bearing1_pointer_value},
    Needle{.bitmap_id = NavFlagBitmap,
           .pivot = Centre,
           .pivot_inside = NavFlagPivotInside,
           .table = nav_flag_table.points,
           .callback = ind_hsi_nav_flag_value},
    Needle{.bitmap_id = CourseArrowBitmap,
           .pivot = Centre,
           .pivot_inside = CourseArrowPivotInside,
           .table = course_arrow_table.points,
           .callback = ind_hsi_course_arrow_value},
    // Shifted sideways by the deviation (about 50 pixels at full scale, 127) and turned with the
    // course arrow: degrees, against the scale's sense.
    Sprite{.bitmap_id = DeviationBarBitmap,
           .origin = Centre,
           .x_scale = -0.393700787401575,
           .y_scale = 0.0,
           .rotation_scale = -1.0,
           .x_callback = ind_hsi_deviation_bar_x_value,
           .y_callback = ind_hsi_deviation_bar_y_value,
           .rotation_callback = ind_hsi_deviation_bar_rotation_value},
    Needle{.bitmap_id = ShortPointerBitmap,
           .pivot = Centre,
           .pivot_inside = ShortPointerPivotInside,
           .table = short_pointer_table.points,
           .callback = ind_hsi_short_pointer_value},
    Needle{.bitmap_id = Bearing2PointerBitmap,
           .pivot = Centre,
           .pivot_inside = BearingPointerPivotInside,
           .table = bearing2_table.points,
           .callback = ind_hsi_bearing2_pointer_value},
    Needle{.bitmap_id = HeadingKnobCapBitmap,
           .pivot = HeadingKnob,
           .pivot_inside = HeadingKnobCapPivotInside,
           .table = heading_knob_table.points,
           .callback = ind_hsi_heading_knob_label_value},
    Needle{.bitmap_id = CourseKnobCapBitmap,
           .pivot = CourseKnob,
           .pivot_inside = CourseKnobCapPivotInside,
           .table = course_knob_table.points,
           .callback = ind_hsi_course_knob_label_value},
};

// Each knob is split into a left box that decreases and a right box that increases, with a narrow
// gap between: the course knob, centred at x = 263, has 239 to 261 and 267 to 289. The child areas
// must stay between the begin and end entries, with the list end last.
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

// Restores DME 1 and receiver 1, so a repeated start does not inherit the earlier button position.
void start() {
    dme_source = 0;
    whole_heading = 0;
}

// Runs with or without power; the callbacks decide what an unpowered display shows.
void update() { whole_heading = to_int32(heading.value); }

// Leaving out the update hook would hold whole_heading at 0, and the powered card would stay north
// up.
constexpr ServicePlan plan{
    .messages = MessagesStandard, .module_variables = module_variables, .start = start, .update = update};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
