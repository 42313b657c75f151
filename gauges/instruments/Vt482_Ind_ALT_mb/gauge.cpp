// Drum-pointer altimeter: a pointer turning once per 1000 ft, ten-thousands, thousands and
// hundreds drums, and the altimeter setting in millibars or inches of mercury under them. The
// mb / Hg switch chooses the unit and publishes it as "vt482mbhg"; the SET knob steps the setting
// and RESET resets the altimeter; the red standby flag shows on a powered panel until SET or
// RESET is first used.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<MovingImageElement> hundreds_drum;
extern Element<MovingImageElement> thousands_drum;
extern Element<MovingImageElement> ten_thousands_drum;
extern Element<StringElement> baro_mb;
extern Element<StringElement> baro_inhg;
extern Element<IconElement> standby_flag;
extern Element<NeedleElement> pointer;
double GAUGE_CALLBACK ind_alt_mb_hundreds_drum_x_value(MovingImageElement* self);
double GAUGE_CALLBACK ind_alt_mb_hundreds_drum_y_value(MovingImageElement* self);
double GAUGE_CALLBACK ind_alt_mb_thousands_drum_x_value(MovingImageElement* self);
double GAUGE_CALLBACK ind_alt_mb_thousands_drum_y_value(MovingImageElement* self);
double GAUGE_CALLBACK ind_alt_mb_ten_thousands_drum_x_value(MovingImageElement* self);
double GAUGE_CALLBACK ind_alt_mb_ten_thousands_drum_y_value(MovingImageElement* self);
double GAUGE_CALLBACK ind_alt_mb_baro_mb_text(StringElement* self);
double GAUGE_CALLBACK ind_alt_mb_baro_inhg_text(StringElement* self);
double GAUGE_CALLBACK ind_alt_mb_standby_flag_state(IconElement* self);
double GAUGE_CALLBACK ind_alt_mb_needle_value(NeedleElement* self);
u32 GAUGE_CALLBACK ind_alt_mb_baro_inc_click(u32, u32);
u32 GAUGE_CALLBACK ind_alt_mb_baro_dec_click(u32, u32);
u32 GAUGE_CALLBACK ind_alt_mb_reset_click(u32, u32);
u32 GAUGE_CALLBACK ind_alt_mb_unit_click(u32, u32);
void GAUGE_CALLBACK ind_alt_mb_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(hundreds_drum));

// The drums move only up and down: their x ranges are 0 to 0.
constinit Element<MovingImageElement> hundreds_drum = moving_image(hundreds_drum,
                                                                   {.bitmap_id = 0x1400,
                                                                    .window = {104, 127},
                                                                    .y_range_begin = 0,
                                                                    .y_range_end = 999,
                                                                    .x_callback = ind_alt_mb_hundreds_drum_x_value,
                                                                    .y_callback = ind_alt_mb_hundreds_drum_y_value},
                                                                   then(thousands_drum));

constinit Element<MovingImageElement> thousands_drum = moving_image(thousands_drum,
                                                                    {.bitmap_id = 0x1200,
                                                                     .window = {73, 145},
                                                                     .y_range_begin = 0,
                                                                     .y_range_end = 9.9,
                                                                     .x_callback = ind_alt_mb_thousands_drum_x_value,
                                                                     .y_callback = ind_alt_mb_thousands_drum_y_value},
                                                                    then(ten_thousands_drum));

constinit Element<MovingImageElement> ten_thousands_drum =
    moving_image(ten_thousands_drum,
                 {.bitmap_id = 0x1600,
                  .window = {44, 145},
                  .y_range_begin = 0,
                  .y_range_end = 9.9,
                  .x_callback = ind_alt_mb_ten_thousands_drum_x_value,
                  .y_callback = ind_alt_mb_ten_thousands_drum_y_value},
                 then(baro_mb));

constexpr u32 SettingGrey = 0x9F9F9F;  // 0x00BBGGRR

// Both settings share one box; exactly one of them is shown.
constinit Element<StringElement> baro_mb = string_element(baro_mb,
                                                          {.position = {147, 191},
                                                           .box_width = 149,
                                                           .box_height = 23,
                                                           .token = token::AltimeterSettingMb,
                                                           .text_colour = SettingGrey,
                                                           .font_name = {"Arial"},
                                                           .font_weight = 600,
                                                           .callback = ind_alt_mb_baro_mb_text},
                                                          then(baro_inhg));

constinit Element<StringElement> baro_inhg = string_element(baro_inhg,
                                                            {.position = {147, 191},
                                                             .box_width = 149,
                                                             .box_height = 23,
                                                             .token = token::AltimeterSettingInHg,
                                                             .text_colour = SettingGrey,
                                                             .font_name = {"Arial"},
                                                             .font_weight = 600,
                                                             .callback = ind_alt_mb_baro_inhg_text},
                                                            then(standby_flag));

// Picture 0 the red flag, picture 1 the dark window.
constinit Element<IconElement> standby_flag = icon(standby_flag,
                                                   {.bitmap_id = 0x1800,
                                                    .position = {62, 92},
                                                    .state_count = 2,
                                                    .callback = ind_alt_mb_standby_flag_state},
                                                   then(pointer));

// One turn per 1000 ft, clockwise through 500 at the bottom.
constinit NonlinearityPoint pointer_table[] = {
    point(0, 148, 34),
    point(500, 148, 269),
    point(1000, 148, 36),
};

constinit Element<NeedleElement> pointer = needle(pointer,
                                                  {.bitmap_id = 0x1100,
                                                   .pivot = {150, 150},
                                                   .pivot_inside = {45, 16},
                                                   .table = pointer_table,
                                                   .callback = ind_alt_mb_needle_value},
                                                  last);

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::IndicatedAltitude),
    variable(token::MainBusVoltage),
};
const ModuleVariable& indicated_altitude = module_variables[0];
const ModuleVariable& main_bus = module_variables[1];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 37, .y = 239, .width = 33, .height = 63, .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_alt_mb_baro_inc_click}),
    mouse_child({.x = 5, .y = 243, .width = 28, .height = 61, .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_alt_mb_baro_dec_click}),
    mouse_child({.x = 253, .y = 245, .width = 35, .height = 54, .cursor = CursorAction,
                 .mouse_flags = MouseFlagsClick, .callback = ind_alt_mb_reset_click}),
    mouse_child({.x = 254, .y = 21, .width = 22, .height = 37, .cursor = CursorAction,
                 .mouse_flags = MouseFlagsClick, .callback = ind_alt_mb_unit_click}),
    mouse_end(),
    mouse_list_end(),
};

// ---- State ----

constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";

constinit i32 whole_altitude = 0;   // indicated altitude truncated toward zero, feet
constinit i32 baro_unit = 0;        // published as "vt482mbhg": 0 millibars, 1 inches of mercury
constinit i32 setting_touched = 0;  // 1 once SET or RESET has been used

// The altitude the drums and pointer show. The remainders keep the sign of the altitude, so
// below sea level the values run negative, outside the drums' ranges.
double altitude() { return whole_altitude; }

// ---- Callbacks ----

double GAUGE_CALLBACK ind_alt_mb_hundreds_drum_x_value(MovingImageElement* self) { return self->x_variable.value; }

double GAUGE_CALLBACK ind_alt_mb_hundreds_drum_y_value(MovingImageElement*) {
    return remainder_of(altitude(), 1000);
}

double GAUGE_CALLBACK ind_alt_mb_thousands_drum_x_value(MovingImageElement* self) { return self->x_variable.value; }

double GAUGE_CALLBACK ind_alt_mb_thousands_drum_y_value(MovingImageElement*) {
    const double a = altitude();
    return remainder_of((a - remainder_of(a, 1000)) / 1000, 10);
}

double GAUGE_CALLBACK ind_alt_mb_ten_thousands_drum_x_value(MovingImageElement* self) {
    return self->x_variable.value;
}

double GAUGE_CALLBACK ind_alt_mb_ten_thousands_drum_y_value(MovingImageElement*) {
    const double a = altitude();
    return remainder_of((a - remainder_of(a, 10000)) / 10000, 10);
}

double GAUGE_CALLBACK ind_alt_mb_baro_mb_text(StringElement* self) {
    set_hidden(self->header, baro_unit != 0);
    print_text(self, "%04.0f mb", self->source_variable.value);
    return 0;
}

double GAUGE_CALLBACK ind_alt_mb_baro_inhg_text(StringElement* self) {
    set_hidden(self->header, baro_unit != 1);
    print_text(self, "%5.2fHg", self->source_variable.value);
    return 0;
}

double GAUGE_CALLBACK ind_alt_mb_standby_flag_state(IconElement*) {
    if (main_bus.value == 0.0) return 1;
    return setting_touched;
}

double GAUGE_CALLBACK ind_alt_mb_needle_value(NeedleElement*) { return remainder_of(altitude(), 1000); }

u32 GAUGE_CALLBACK ind_alt_mb_baro_inc_click(u32, u32) {
    send_event(event::IncreaseAltimeterSetting, 0);
    setting_touched = 1;
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_alt_mb_baro_dec_click(u32, u32) {
    send_event(event::DecreaseAltimeterSetting, 0);
    setting_touched = 1;
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_alt_mb_reset_click(u32, u32) {
    send_event(event::ResetAltimeter, 0);
    setting_touched = 1;
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_alt_mb_unit_click(u32, u32) {
    baro_unit = baro_unit == 0 ? 1 : 0;
    play_sound(SetClickSound);
    return 0;
}

void start() {
    baro_unit = 0;
    setting_touched = 0;
    whole_altitude = 0;
}

void update() { whole_altitude = to_int32(indicated_altitude.value); }

constexpr Published published[] = {{&baro_unit, "vt482mbhg"}};

constexpr ServicePlan service_plan{.messages = MessagesPublisher,
                                   .module_variables = module_variables,
                                   .published = published,
                                   .start = start,
                                   .update = update};

void GAUGE_CALLBACK ind_alt_mb_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_ALT_mb", mouse_areas, ind_alt_mb_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
