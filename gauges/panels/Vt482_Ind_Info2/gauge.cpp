// Navigation information display: flight time since the module started, distance and bearing
// to the active waypoint, and a steering marker along a -5 to +5 scale showing the bearing
// less SteeringReference. A shutter covers the display while the avionics are off.
#include "frame/lamp.h"
#include "geometry.h"

using namespace frame;
using namespace frame::lamp;
using namespace Vt482_Ind_Info2;

namespace {

constinit i32 start_minute = 0;    // the simulator's running time in whole minutes at start
constinit i32 whole_bearing = 0;   // kept by the bearing text
constinit i32 whole_distance = 0;  // kept by the distance text, nautical miles
constinit i32 marker_centred = 0;  // the marker strictly within one unit of the centre

constinit ModuleVariables<token::ElapsedTime, token::BarometricPressure, 71, 72, 827, 839,
                          token::GpsBearing, token::WaypointBearing, 847, token::SteeringReference,
                          token::WaypointDistance, 0, token::AvionicsMaster>
    module_variables;
const ModuleVariable& elapsed_time = module_variables.get<token::ElapsedTime>();
const ModuleVariable& waypoint_bearing = module_variables.get<token::WaypointBearing>();
const ModuleVariable& steer_reference = module_variables.get<token::SteeringReference>();
const ModuleVariable& waypoint_distance = module_variables.get<token::WaypointDistance>();
const ModuleVariable& avionics_master = module_variables.get<token::AvionicsMaster>();

// The lamp test replaces only the printed figure; the kept integers stay the waypoint's.
double GAUGE_CALLBACK ind_info2_flight_time_text(StringElement* self) {
    double minutes = to_float(elapsed_time.value) / 60.0 - start_minute;
    if (lamp_test > 0) minutes = 888;
    print_text<"Flt Time%4.0f Min"_format>(self, minutes);
    return 0;
}

double GAUGE_CALLBACK ind_info2_waypoint_distance_text(StringElement* self) {
    double miles = to_float(waypoint_distance.value) / 1852;  // metres to nautical miles
    if (miles > 9999.9) miles = to_float(9999.9);
    whole_distance = to_int32(miles);
    if (lamp_test > 0) miles = to_float(888.8);
    print_text<"WP%6.1f Nm"_format>(self, miles);
    return 0;
}

double GAUGE_CALLBACK ind_info2_bearing_text(StringElement* self) {
    double bearing = to_float(waypoint_bearing.value);
    whole_bearing = to_int32(bearing);
    if (lamp_test > 0) bearing = 888;
    print_text<"BRG%4.0f\xB0"_format>(self, bearing);
    return 0;
}

// The bearing less SteeringReference, limited to the scale, and whether it is centred. A difference
// beyond a half-turn is first taken the short way round (359 against 1 is 2 to the left);
// the infinities stop at the limits and a NaN passes through.
double steering() {
    double r = waypoint_bearing.value - steer_reference.value;
    if (r - r == 0.0 && (r > 180.0 || r < -180.0)) {
        r = remainder_of(r, 360.0);
        if (r > 180.0) r -= 360.0;
        if (r < -180.0) r += 360.0;
    }
    if (r > MarkerLimit) r = MarkerLimit;
    if (r < -MarkerLimit) r = -MarkerLimit;
    // No active waypoint: both kept integers 0 (the sum is formed in 64 bits).
    if (static_cast<std::int64_t>(whole_bearing) + whole_distance == 0) r = 0.0;
    marker_centred = r > -1.0 && r < 1.0 ? 1 : 0;
    return r;
}

double GAUGE_CALLBACK ind_info2_steer_marker_x_value(SliderElement*) { return steering(); }

double GAUGE_CALLBACK ind_info2_steer_marker_y_value(SliderElement* self) {
    steering();
    return self->y_variable.value;
}

// The scale comes before the marker in the chain: it shows the flag of the pass before.
double GAUGE_CALLBACK ind_info2_steer_scale_state(IconElement*) { return marker_centred; }

double GAUGE_CALLBACK ind_info2_shutter_state(IconElement*) { return avionics_master.value; }

constexpr u32 Orange = 0x0080FF;  // 0x00BBGGRR

constexpr Text text(Point at, i32 width, StringCallback callback) {
    return Text{.position = at,
                .box_width = width,
                .box_height = TextHeight,
                .text_colour = Orange,
                .font_name = {"Quartz"},
                .font_weight = 500,
                .callback = callback};
}

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    text(FlightTimeAt, FlightTimeWidth, ind_info2_flight_time_text),
    text(DistanceAt, DistanceWidth, ind_info2_waypoint_distance_text),
    text(BearingAt, BearingWidth, ind_info2_bearing_text),
    Icon{.bitmap_id = ScaleBitmap, .position = ScaleAt, .state_count = 2, .callback = ind_info2_steer_scale_state},
    Slider{.bitmap_id = MarkerBitmap,
           .rest = MarkerRest,
           .x_scale = MarkerPixelsPerUnit,
           .y_scale = 0.0,
           .x_callback = ind_info2_steer_marker_x_value,
           .y_callback = ind_info2_steer_marker_y_value},
    Icon{.bitmap_id = ShutterBitmap, .state_count = 2, .callback = ind_info2_shutter_state},
};

// The start minute is taken from the running time as the last refresh before the first start
// left it: whole seconds, then whole minutes.
void start() {
    whole_distance = 0;
    start_minute = to_int32(elapsed_time.value) / 60;
    whole_bearing = 0;
    marker_centred = 0;
}

constexpr ServicePlan plan{.messages = MessagesStandard,
                           .module_variables = module_variables,
                           .read = read_lamptest_only,
                           .start = start};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
