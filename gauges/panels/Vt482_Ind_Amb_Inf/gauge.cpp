// Ambient information display: outside air temperature, wind speed and direction with an
// arrow showing the wind against ReferenceHeading, and the barometric pressure.
// Temperature and pressure follow the altimeter's unit switch ("vt482mbhg": 0 Celsius and
// millibars, 1 Fahrenheit and inches of mercury); no altimeter leaves the copy at 0. A shutter
// covers the display while the avionics are off.
#include "frame/lamp.h"
#include "geometry.h"

using namespace frame;
using namespace frame::lamp;
using namespace Vt482_Ind_Amb_Inf;

namespace {

constinit i32 baro_unit_copy = 0;  // the copy of "vt482mbhg"
constinit ModuleVariable baro_unit_record = name_bound();

constinit ModuleVariables<token::BarometricPressure, token::OutsideAirTemperature, token::WindDirection,
                          token::ReferenceHeading, 0>
    module_variables;
const ModuleVariable& barometric_pressure = module_variables.get<token::BarometricPressure>();
const ModuleVariable& outside_air_temperature = module_variables.get<token::OutsideAirTemperature>();
const ModuleVariable& wind_direction = module_variables.get<token::WindDirection>();
const ModuleVariable& wind_reference = module_variables.get<token::ReferenceHeading>();

// Each text: its value, the lamp-test figure in its place, shown or hidden by the unit where
// it has one, then printed, shown or not.
double lamp_tested(double value, double figure) { return lamp_test > 0 ? figure : value; }

double GAUGE_CALLBACK ind_amb_inf_temp_c_text(StringElement* self) {
    const double celsius = lamp_tested(to_float(self->source_variable.value), to_float(88.8));
    set_hidden(self->header, baro_unit_copy != 0);
    print_text<"EAT%6.1f\xB0 C"_format>(self, celsius);
    return 0;
}

// Worked and printed in 64 bits from the narrowed Celsius value, so that a tie in the printed
// tenth falls as the exact result says (20.25 degrees Celsius is 68.45, printed 68.5).
double GAUGE_CALLBACK ind_amb_inf_temp_f_text(StringElement* self) {
    const double celsius = to_float(outside_air_temperature.value);
    const double fahrenheit = lamp_tested(celsius * 9.0 / 5.0 + 32.0, to_float(88.8));
    set_hidden(self->header, baro_unit_copy != 1);
    print_text_wide<"EAT%6.1f\xB0 F"_format>(self, fahrenheit);
    return 0;
}

double GAUGE_CALLBACK ind_amb_inf_wind_speed_text(StringElement* self) {
    print_text<"WND%5.1f Knts"_format>(self, lamp_tested(to_float(self->source_variable.value), to_float(88.8)));
    return 0;
}

double GAUGE_CALLBACK ind_amb_inf_wind_dir_text(StringElement* self) {
    print_text<"DIR%4.0f\xB0"_format>(self, lamp_tested(to_float(self->source_variable.value), 888));
    return 0;
}

// The pressure token counts sixteenths of a millibar.
double GAUGE_CALLBACK ind_amb_inf_press_mb_text(StringElement* self) {
    const double millibars = lamp_tested(to_float(barometric_pressure.value) * 0.0625, 8888);
    set_hidden(self->header, baro_unit_copy != 0);
    print_text<"Press%5.0f mb  WD"_format>(self, millibars);
    return 0;
}

double GAUGE_CALLBACK ind_amb_inf_press_inhg_text(StringElement* self) {
    const double inches = to_float(to_float(barometric_pressure.value) * 0.0625 * 0.02952999);
    set_hidden(self->header, baro_unit_copy != 1);
    print_text<"Press%6.2f Hg WD"_format>(self, lamp_tested(inches, to_float(88.88)));
    return 0;
}

// Neither limited nor brought into the scale's range.
double GAUGE_CALLBACK ind_amb_inf_wind_arrow_value(NeedleElement*) {
    return wind_direction.value - wind_reference.value;
}

double GAUGE_CALLBACK ind_amb_inf_shutter_state(IconElement* self) { return self->source_variable.value; }

constexpr u32 Orange = 0x0080FF;  // 0x00BBGGRR

constexpr Text text(Point at, i32 width, u32 token, StringCallback callback) {
    return Text{.position = at,
                .box_width = width,
                .box_height = TextHeight,
                .token = token,
                .text_colour = Orange,
                .font_name = {"Quartz"},
                .font_weight = 500,
                .callback = callback};
}

constinit auto arrow_table = nonlinearity_table(ArrowScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    text(TemperatureAt, TemperatureWidth, token::OutsideAirTemperature, ind_amb_inf_temp_c_text),
    text(TemperatureAt, TemperatureWidth, 0, ind_amb_inf_temp_f_text),
    text(WindSpeedAt, WindSpeedWidth, token::WindSpeed, ind_amb_inf_wind_speed_text),
    text(WindDirectionAt, WindDirectionWidth, token::WindDirection, ind_amb_inf_wind_dir_text),
    text(PressureAt, PressureWidth, 0, ind_amb_inf_press_mb_text),
    text(PressureAt, PressureWidth, 0, ind_amb_inf_press_inhg_text),
    Needle{.bitmap_id = ArrowBitmap,
           .pivot = ArrowPivot,
           .pivot_inside = ArrowPivotInside,
           .table = arrow_table.points,
           .callback = ind_amb_inf_wind_arrow_value},
    Icon{.bitmap_id = ShutterBitmap,
         .token = token::AvionicsMaster,
         .state_count = 2,
         .callback = ind_amb_inf_shutter_state},
};

constexpr Read read[] = {
    {&baro_unit_record, &baro_unit_copy, "vt482mbhg"},
    read_lamptest,
};

constexpr ServicePlan plan{.messages = MessagesStandard, .module_variables = module_variables, .read = read};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
