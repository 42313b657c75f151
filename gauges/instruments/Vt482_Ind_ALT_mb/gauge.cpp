// Drum-pointer altimeter: a pointer turning once per 1000 ft, ten-thousands, thousands and
// hundreds drums, and the altimeter setting in millibars or inches of mercury under them. The
// mb / Hg switch chooses the unit and publishes it as "vt482mbhg"; the SET knob steps the setting
// and RESET resets the altimeter; the red standby flag shows on a powered panel until SET or
// RESET is first used.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_ALT_mb;

namespace {

constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";
constexpr u32 SettingGrey = 0x9F9F9F;  // 0x00BBGGRR

constinit i32 whole_altitude = 0;   // indicated altitude truncated toward zero, feet
constinit i32 baro_unit = 0;        // published as "vt482mbhg": 0 millibars, 1 inches of mercury
constinit i32 setting_touched = 0;  // 1 once SET or RESET has been used

constinit ModuleVariables<token::IndicatedAltitude, token::MainBusVoltage> module_variables;
const ModuleVariable& indicated_altitude = module_variables.get<token::IndicatedAltitude>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

// The altitude the drums and pointer show. The remainders keep the sign of the altitude, so
// below sea level the values run negative, outside the drums' ranges.
double altitude() { return whole_altitude; }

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
    print_text<"%04.0f mb"_format>(self, self->source_variable.value);
    return 0;
}

double GAUGE_CALLBACK ind_alt_mb_baro_inhg_text(StringElement* self) {
    set_hidden(self->header, baro_unit != 1);
    print_text<"%5.2fHg"_format>(self, self->source_variable.value);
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

constinit auto pointer_table = nonlinearity_table(PointerScale);

// The drums' x ranges are 0 to 0. Both settings share one box; exactly one of them is shown.
constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    MovingImage{.bitmap_id = HundredsDrumBitmap,
                .window = HundredsDrumWindow,
                .y_range_begin = 0,
                .y_range_end = HundredsDrumRangeEnd,
                .x_callback = ind_alt_mb_hundreds_drum_x_value,
                .y_callback = ind_alt_mb_hundreds_drum_y_value},
    MovingImage{.bitmap_id = ThousandsDrumBitmap,
                .window = ThousandsDrumWindow,
                .y_range_begin = 0,
                .y_range_end = DigitDrumRangeEnd,
                .x_callback = ind_alt_mb_thousands_drum_x_value,
                .y_callback = ind_alt_mb_thousands_drum_y_value},
    MovingImage{.bitmap_id = TenThousandsDrumBitmap,
                .window = TenThousandsDrumWindow,
                .y_range_begin = 0,
                .y_range_end = DigitDrumRangeEnd,
                .x_callback = ind_alt_mb_ten_thousands_drum_x_value,
                .y_callback = ind_alt_mb_ten_thousands_drum_y_value},
    Text{.position = {147, 191},
         .box_width = 149,
         .box_height = 23,
         .token = token::AltimeterSettingMb,
         .text_colour = SettingGrey,
         .font_name = {"Arial"},
         .font_weight = 600,
         .callback = ind_alt_mb_baro_mb_text},
    Text{.position = {147, 191},
         .box_width = 149,
         .box_height = 23,
         .token = token::AltimeterSettingInHg,
         .text_colour = SettingGrey,
         .font_name = {"Arial"},
         .font_weight = 600,
         .callback = ind_alt_mb_baro_inhg_text},
    Icon{.bitmap_id = StandbyFlagBitmap,
         .position = StandbyFlag,
         .state_count = 2,
         .callback = ind_alt_mb_standby_flag_state},
    Needle{.bitmap_id = PointerBitmap,
           .pivot = Pivot,
           .pivot_inside = PointerPivotInside,
           .table = pointer_table.points,
           .callback = ind_alt_mb_needle_value},
};

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 37, .y = 239, .width = 33, .height = 63, .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_alt_mb_baro_inc_click}),
    mouse_child({.x = 5, .y = 243, .width = 28, .height = 61, .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsKnob, .callback = ind_alt_mb_baro_dec_click}),
    mouse_child({.x = 253, .y = 245, .width = 35, .height = 54, .cursor = CursorAction,
                 .mouse_flags = MouseFlagsClick, .callback = ind_alt_mb_reset_click}),
    mouse_child({.x = UnitSwitch.x, .y = UnitSwitch.y, .width = UnitSwitchSize.x, .height = UnitSwitchSize.y,
                 .cursor = CursorAction, .mouse_flags = MouseFlagsClick, .callback = ind_alt_mb_unit_click}),
    mouse_end(),
    mouse_list_end(),
};

void start() {
    baro_unit = 0;
    setting_touched = 0;
    whole_altitude = 0;
}

void update() { whole_altitude = to_int32(indicated_altitude.value); }

constexpr Published published[] = {{&baro_unit, "vt482mbhg"}};

constexpr ServicePlan plan{.messages = MessagesPublisher,
                           .module_variables = module_variables,
                           .published = published,
                           .start = start,
                           .update = update};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
