// Head-up display: green symbology over the panel. A compass rose turned by the heading, a
// pitch ladder moved by pitch and rolled by bank, a bank pointer, four bearing pointers about
// the centre, a wind arrow, a vertical-speed caret, an inclinometer ring, two deviation bars, a
// diamond and a cross in the cross-hair window at the left, a caret on the lower scale and a
// one-letter marker; fifteen readouts and thirteen unseen click areas. It plays no sound,
// publishes and binds nothing, and needs no power: it acts on refresh and start only.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Hud_verde;

namespace {

// Clicks on the marker area since the first start; it stops at the largest count it can hold.
constinit i32 marker_click_count = 0;

// Tokens that callbacks read beside, or instead of, the variable of their own record. A token
// looked up with get below has to stand in this list.
constinit ModuleVariables<token::WindDirection, token::Heading, token::RelativeBearing2Valid,
                          token::RelativeBearing1Valid, token::HudVerticalDeviationShown,
                          token::HudLateralDeviationShown, token::HudDiamondY, token::GpsDrivesNav,
                          token::GpsBearing, token::NavBearing, 320, token::HudRateCaret>
    module_variables;
// These are references, not copies, so a callback that reads .value sees what the variable holds
// at that moment. Each is bound once, by token, and not by its place in the list.
const ModuleVariable& wind_direction = module_variables.get<token::WindDirection>();
const ModuleVariable& heading = module_variables.get<token::Heading>();
const ModuleVariable& bearing2_valid = module_variables.get<token::RelativeBearing2Valid>();
const ModuleVariable& bearing1_valid = module_variables.get<token::RelativeBearing1Valid>();
// The names cross over here: the horizontal bar moves up and down, so it shows vertical deviation
// and follows that flag; the vertical bar below follows the lateral one.
const ModuleVariable& horizontal_bar_shown = module_variables.get<token::HudVerticalDeviationShown>();
const ModuleVariable& vertical_bar_shown = module_variables.get<token::HudLateralDeviationShown>();
// The diamond reads this same token through its own record; this reference is for the
// true-airspeed readout, whose record is bound to another token.
const ModuleVariable& diamond_y = module_variables.get<token::HudDiamondY>();
const ModuleVariable& gps_drives_nav = module_variables.get<token::GpsDrivesNav>();
const ModuleVariable& gps_bearing_radians = module_variables.get<token::GpsBearing>();
const ModuleVariable& nav_bearing_degrees = module_variables.get<token::NavBearing>();

// Cut to four decimals: pi radians comes out as about 179.9997, which still prints as 180 in whole
// degrees.
constexpr double DegreesPerRadian = 57.2957;
constexpr double DiamondCeiling = 25.0;  // above it the diamond hides; from it up the true airspeed shows

// f32: the value rounded to the nearest 32-bit float, widened back.
double f32(double value) { return to_float(value); }

// The navigation bearing in degrees: the GPS's (radians) when it drives the navigation, else
// the radio's.
double navigation_bearing() {
    // Only exactly 1 selects the GPS; any other value falls through to the radio. The two sources
    // differ in unit, so the conversion belongs to this branch alone.
    if (gps_drives_nav.value == 1.0) return gps_bearing_radians.value * DegreesPerRadian;
    return nav_bearing_degrees.value;
}

// Holds v within -limit to +limit, so limit must not be negative. With a limit of 2000, 2500
// becomes 2000 and -2500 becomes -2000, while 1200 passes unchanged.
double clamp_to(double v, double limit) {
    if (v > limit) v = limit;
    if (v < -limit) v = -limit;
    return v;
}

// ---- Symbology ----

double GAUGE_CALLBACK hud_verde_rose_x_value(SpriteElement* self) { return self->x_variable.value; }
// The rose's record gives x and y a scale of 0 and no token, so neither callback moves it; only
// the rotation does.
double GAUGE_CALLBACK hud_verde_rose_y_value(SpriteElement* self) { return self->y_variable.value; }
double GAUGE_CALLBACK hud_verde_rose_rotation_value(SpriteElement* self) { return self->rotation_variable.value; }

double GAUGE_CALLBACK hud_verde_pitch_ladder_x_value(SpriteElement* self) { return self->x_variable.value; }
// Pitch goes out in degrees and the record's scale of 3 turns it into pixels: 10 degrees is 30
// pixels, the spacing the ladder picture is described with in geometry.h.
double GAUGE_CALLBACK hud_verde_pitch_ladder_y_value(SpriteElement* self) { return self->y_variable.value; }
// Returns bank with its sign unchanged; the reversal comes from the record's rotation_scale of -1,
// so negating here as well would cancel it.
double GAUGE_CALLBACK hud_verde_pitch_ladder_rotation_value(SpriteElement* self) {
    return self->rotation_variable.value;
}

double GAUGE_CALLBACK hud_verde_vs_caret_x_value(SliderElement* self) { return self->x_variable.value; }
// The limit applies in the variable's own units, before the record's scale. At 2000 the caret is
// about 155 pixels from its rest (2000 x 0.0773), which keeps it near the ends of the drawn scale.
double GAUGE_CALLBACK hud_verde_vs_caret_y_value(SliderElement* self) {
    return clamp_to(self->y_variable.value, 2000.0);
}

// The raw bank value is enough: bank_table turns it into a direction about the centre.
double GAUGE_CALLBACK hud_verde_bank_pointer_value(NeedleElement* self) { return self->source_variable.value; }

// The x callback tests y on purpose: height alone decides whether the diamond shows. Both
// callbacks set the flag by the same test, so the outcome does not depend on which runs last.
double GAUGE_CALLBACK hud_verde_diamond_x_value(MovingImageElement* self) {
    set_hidden(self->header, self->y_variable.value > DiamondCeiling);
    return self->x_variable.value;
}
double GAUGE_CALLBACK hud_verde_diamond_y_value(MovingImageElement* self) {
    const double v = self->y_variable.value;
    // Strictly above 25 hides it, so at exactly 25 the diamond is still shown. The value is
    // returned either way.
    set_hidden(self->header, v > DiamondCeiling);
    return v;
}

// Only this axis moves the ring, by about 0.57 pixel for each unit of the slip variable; the y
// scale is 0.
double GAUGE_CALLBACK hud_verde_inclinometer_ring_x_value(SliderElement* self) { return self->x_variable.value; }
double GAUGE_CALLBACK hud_verde_inclinometer_ring_y_value(SliderElement* self) { return self->y_variable.value; }

// Wind direction is where the wind comes from, so 180 is taken off to point where it blows. Wind
// 270 on heading 0 gives 90, which the table places to the right of the pivot. The result is not
// wrapped: wind 90 on heading 0 gives -90, the same direction as 270. The record has no token, so
// both inputs come from the module variables.
double GAUGE_CALLBACK hud_verde_wind_arrow_value(NeedleElement*) {
    return wind_direction.value - heading.value - 180.0;
}

// This bearing is already relative to the nose, so heading is not subtracted as it is for the
// navigation pointer and the heading bug. A valid flag of exactly 0 hides the pointer; any other
// value shows it.
double GAUGE_CALLBACK hud_verde_bearing2_pointer_value(NeedleElement* self) {
    set_hidden(self->header, bearing2_valid.value == 0.0);
    return self->source_variable.value;
}
double GAUGE_CALLBACK hud_verde_bearing1_pointer_value(NeedleElement* self) {
    set_hidden(self->header, bearing1_valid.value == 0.0);
    return self->source_variable.value;
}
double GAUGE_CALLBACK hud_verde_nav_bearing_pointer_value(NeedleElement*) {
    return navigation_bearing() - heading.value;
}
// Makes the selected heading relative to the nose, without wrapping: a bug at 10 on heading 350
// gives -340, the same direction as 20.
double GAUGE_CALLBACK hud_verde_heading_bug_pointer_value(NeedleElement* self) {
    return self->source_variable.value - heading.value;
}

// Both callbacks of a bar decide its visibility alike, whichever the host calls.
double GAUGE_CALLBACK hud_verde_vertical_dev_bar_x_value(SliderElement* self) {
    // Only a flag of exactly 1 shows the bar, unlike the bearing pointers, which any nonzero flag
    // shows.
    set_hidden(self->header, horizontal_bar_shown.value != 1.0);
    return self->x_variable.value;
}
// This is the axis that moves: the record multiplies the deviation by 40, so 0.5 shifts the bar 20
// pixels from its rest. Nothing limits it here.
double GAUGE_CALLBACK hud_verde_vertical_dev_bar_y_value(SliderElement* self) {
    set_hidden(self->header, horizontal_bar_shown.value != 1.0);
    return self->y_variable.value;
}
double GAUGE_CALLBACK hud_verde_lateral_dev_bar_x_value(SliderElement* self) {
    set_hidden(self->header, vertical_bar_shown.value != 1.0);
    return self->x_variable.value;
}
double GAUGE_CALLBACK hud_verde_lateral_dev_bar_y_value(SliderElement* self) {
    set_hidden(self->header, vertical_bar_shown.value != 1.0);
    return self->y_variable.value;
}

// The click count serves directly as the picture index: 0 is the blank picture and 1 the letter H,
// so the first click after a start brings up the letter.
double GAUGE_CALLBACK hud_verde_marker_state(IconElement*) { return marker_click_count; }

// The limit of 1000 times the record's 0.075 is 75 pixels either side of the rest at x 237, so the
// caret stays between 162 and 312, within the lower scale's 162 to 318.
double GAUGE_CALLBACK hud_verde_rate_caret_x_value(SliderElement* self) {
    return clamp_to(self->x_variable.value, 1000.0);
}
double GAUGE_CALLBACK hud_verde_rate_caret_y_value(SliderElement* self) { return self->y_variable.value; }

// Stick values pass through unlimited; the record's small scales bring them to pixels, so 10000
// sideways is about 22.6 pixels from the cross's rest.
double GAUGE_CALLBACK hud_verde_stick_cross_x_value(SliderElement* self) { return self->x_variable.value; }
double GAUGE_CALLBACK hud_verde_stick_cross_y_value(SliderElement* self) { return self->y_variable.value; }

// ---- Readouts: each prints its value and returns the value it printed ----

constexpr const Format& Whole = "%.0f"_format;
constexpr const Format& Tenths = "%.1f"_format;
// Pads with zeros to at least three characters, as headings are written: 7 prints as 007 and 45 as
// 045.
constexpr const Format& ThreeDigits = "%0003.0f"_format;

template <const Format& F>
double print(StringElement* self, double v) {
    print_text<F>(self, v);
    return v;
}

// Prints a value computed in 64 bits as it stands, not narrowed to 32 bits; returns the value.
template <const Format& F>
double print_wide(StringElement* self, double v) {
    // Meant for results whose last step is done in 64 bits after the source was narrowed, as in
    // the percent, radar-altitude and waypoint-distance readouts.
    print_text_wide<F>(self, v);
    return v;
}

double GAUGE_CALLBACK hud_verde_airspeed_text(StringElement* self) {
    return print<ThreeDigits>(self, f32(self->source_variable.value));
}
// Unlike the selected heading and the navigation bearing, a heading of 0 is printed as 000 here,
// with no change to 360.
double GAUGE_CALLBACK hud_verde_heading_text(StringElement* self) {
    return print<ThreeDigits>(self, f32(self->source_variable.value));
}
// Pads to five characters, so 850 prints as 00850. A minus sign takes one of the five places: -50
// prints as -0050.
double GAUGE_CALLBACK hud_verde_altitude_text(StringElement* self) {
    return print<"%000005.0f"_format>(self, f32(self->source_variable.value));
}

// EngineSpeedRaw in percent of 16340.
double GAUGE_CALLBACK hud_verde_percent_text(StringElement* self) {
    // The source is narrowed first and the division and product then run in 64 bits: 8170 gives
    // 50.
    return print_wide<Whole>(self, f32(self->source_variable.value) / 16340.0 * 100.0);
}

// Metres to feet less 4; hidden above 2500 feet.
double GAUGE_CALLBACK hud_verde_radar_alt_text(StringElement* self) {
    // The order of rounding matters for the last digits: narrow the metres, multiply, narrow
    // again, then subtract in 64 bits. 100 metres gives 328.1, less 4 is 324.1, printed as 324; 0
    // metres prints as -4.
    const double t = f32(f32(self->source_variable.value) * 3.281) - 4.0;
    // The test uses the corrected feet, so the readout goes out above about 763 metres. The text
    // is still printed while hidden.
    set_hidden(self->header, t > 2500.0);
    return print_wide<Whole>(self, t);
}

double GAUGE_CALLBACK hud_verde_wind_speed_text(StringElement* self) {
    return print<Whole>(self, f32(self->source_variable.value));
}

// A distance of exactly -1 is no distance; any other value is shown.
double distance_text(StringElement* self) {
    // -1 is exact in 32 bits, so narrowing before the comparison does not disturb the marker
    // value. Both distance readouts share this function and differ only in their record's token.
    const double v = f32(self->source_variable.value);
    set_hidden(self->header, v == -1.0);
    return print<Tenths>(self, v);
}
double GAUGE_CALLBACK hud_verde_dme1_distance_text(StringElement* self) { return distance_text(self); }

// The bearing itself, not relative to the heading; north reads 360.
double GAUGE_CALLBACK hud_verde_nav_bearing_text(StringElement* self) {
    // Uses the same source choice as the navigation pointer, so the figure and the pointer agree,
    // but leaves the heading in.
    double v = f32(navigation_bearing());
    // The swap comes before printing, so the value returned is 360 as well and matches the text.
    if (v == 0.0) v = 360.0;
    return print<ThreeDigits>(self, v);
}

double GAUGE_CALLBACK hud_verde_heading_set_text(StringElement* self) {
    double v = f32(self->source_variable.value);
    // Same rule as the navigation bearing: a selected heading of exactly 0 is shown, and returned,
    // as 360.
    if (v == 0.0) v = 360.0;
    return print<ThreeDigits>(self, v);
}

double GAUGE_CALLBACK hud_verde_dme2_distance_text(StringElement* self) { return distance_text(self); }

// Metres per second in knots, shown while HudDiamondY is at least 25.
double GAUGE_CALLBACK hud_verde_tas_text(StringElement* self) {
    // The complement of the diamond's test, read through a module variable because this record's
    // own token is the airspeed. Below 25 only the diamond shows, above 25 only this readout, and
    // at exactly 25 both do.
    set_hidden(self->header, diamond_y.value < DiamondCeiling);
    // 100 metres per second gives 194.28 and prints as 194.
    return print<Whole>(self, f32(f32(self->source_variable.value) * 1.9428));
}

// Metres in kilometres, shown while the GPS drives the navigation.
double GAUGE_CALLBACK hud_verde_waypoint_distance_text(StringElement* self) {
    // Any value other than exactly 1 hides the distance, the same condition that sends the
    // navigation bearing to the radio.
    set_hidden(self->header, gps_drives_nav.value != 1.0);
    // 12345 metres prints as 12.3.
    return print_wide<Tenths>(self, f32(self->source_variable.value) / 1000.0);
}

double GAUGE_CALLBACK hud_verde_oat_text(StringElement* self) {
    return print<Whole>(self, f32(self->source_variable.value));
}
double GAUGE_CALLBACK hud_verde_baro_inhg_text(StringElement* self) {
    return print<"%.2f"_format>(self, f32(self->source_variable.value));
}
double GAUGE_CALLBACK hud_verde_baro_mb_text(StringElement* self) {
    return print<Tenths>(self, f32(self->source_variable.value));
}

// ---- Clicks: each sends its event with value 0; none plays a sound or needs power ----

constexpr MouseCallback hud_verde_cluster_centre_click = click_sends<event::HudClusterCentre>;
constexpr MouseCallback hud_verde_cluster_upper_click = click_sends<event::HudClusterUp>;
constexpr MouseCallback hud_verde_cluster_lower_click = click_sends<event::HudClusterDown>;
constexpr MouseCallback hud_verde_cluster_left_click = click_sends<event::HudClusterLeft>;
constexpr MouseCallback hud_verde_cluster_right_click = click_sends<event::HudClusterRight>;
constexpr MouseCallback hud_verde_upper_left_inc_click = click_sends<event::TopArrowIncrease>;
constexpr MouseCallback hud_verde_upper_left_dec_click = click_sends<event::TopArrowDecrease>;
constexpr MouseCallback hud_verde_heading_set_dec_click = click_sends<event::HudHeadingSetDecrease>;
constexpr MouseCallback hud_verde_heading_set_inc_click = click_sends<event::HudHeadingSetIncrease>;
constexpr MouseCallback hud_verde_baro_inc_click = click_sends<event::IncreaseAltimeterSetting>;
constexpr MouseCallback hud_verde_baro_dec_click = click_sends<event::DecreaseAltimeterSetting>;
// The click changes nothing in this module directly. Once GpsDrivesNav reads differently, the
// navigation pointer, its figure and the waypoint distance all follow it together.
constexpr MouseCallback hud_verde_gps_nav_click = click_sends<event::ToggleGpsNavSource>;

// The one click that sends no event: it changes only the local count, which hud_verde_marker_state
// reads at the next call. The two arguments are not used.
u32 GAUGE_CALLBACK hud_verde_marker_click(u32, u32) {
    marker_click_count = count_up(marker_click_count);
    return 0;
}

// ---- Records ----

constexpr u32 Flags = ImageFlagsString;  // every element of the display: no ImageFlagBit14
// Box widths are measured back from this edge, so moving a readout left widens its box by the same
// amount.
constexpr int BoxRight = ReadoutRight;   // every readout's box reaches two pixels past the face
constexpr u32 Green = 0x00FF00;

// Builds a readout from what differs between them. At x 36 the box is 482 - 36 = 446 wide, so x
// must stay below 482. Pass token 0 when the callback finds its own source. The font name is
// written out here and also as ReadoutFont in geometry.h; change them together.
constexpr Text readout(Point at, u32 token, StringCallback callback) {
    return Text{.position = at,
                .box_width = BoxRight - at.x,
                .box_height = ReadoutHeight,
                .token = token,
                .text_colour = Green,
                .font_name = {"Quartz"},
                .font_weight = ReadoutWeight,
                .callback = callback};
}

// Fits only pictures that point right from (0, 7), as that point is pinned to the display's
// centre. Token 0 is for a callback that does not read source_variable.
constexpr Needle pointer(u32 bitmap, u32 token, Span<NonlinearityPoint> table, NeedleCallback callback) {
    return Needle{.bitmap_id = bitmap,
                  .pivot = Centre,
                  .pivot_inside = PointerPivotInside,
                  .token = token,
                  .table = table,
                  .callback = callback,
                  .image_flags = Flags};
}

// The records below keep spans into these tables, so the tables need static storage and must be
// declared before the chain. In the five tables about the centre, 0 lies straight above it and 180
// straight below.
constinit auto bank_table = nonlinearity_table(BankScale);
// Given at 90 and 270 rather than 0 and 180: 30 pixels right and 30 pixels left of the arrow's own
// pivot.
constinit auto wind_arrow_table = nonlinearity_table(WindArrowScale);
constinit auto bearing2_table = nonlinearity_table(Bearing2Scale);
constinit auto bearing1_table = nonlinearity_table(Bearing1Scale);
constinit auto nav_bearing_table = nonlinearity_table(NavBearingScale);
constinit auto heading_bug_table = nonlinearity_table(HeadingBugScale);

// An axis that must stay still has scale 0 and no token, yet still gets a callback. Scales turn a
// variable's units into pixels or degrees, so a limit in a callback and the scale here have to be
// changed together. The ladder's 3 must equal LadderPixelsPerDegree, or the horizon and the drawn
// lines part company.
constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap, .image_flags = Flags},
    Sprite{.bitmap_id = RoseBitmap,
           .origin = Centre,
           .x_scale = 0.0,
           .y_scale = 0.0,
           .rotation_token = token::Heading,
           .rotation_scale = 1.0,
           .x_callback = hud_verde_rose_x_value,
           .y_callback = hud_verde_rose_y_value,
           .rotation_callback = hud_verde_rose_rotation_value,
           .image_flags = Flags},
    readout(AirspeedAt, token::IndicatedAirspeed, hud_verde_airspeed_text),
    readout(HeadingAt, token::Heading, hud_verde_heading_text),
    readout(AltitudeAt, token::IndicatedAltitude, hud_verde_altitude_text),
    Sprite{.bitmap_id = LadderBitmap,
           .origin = Centre,
           .x_scale = 0.0,
           .y_token = token::PitchAttitude,
           .y_scale = 3.0,
           .rotation_token = token::BankAttitude,
           .rotation_scale = -1.0,
           .x_callback = hud_verde_pitch_ladder_x_value,
           .y_callback = hud_verde_pitch_ladder_y_value,
           .rotation_callback = hud_verde_pitch_ladder_rotation_value,
           .image_flags = Flags},
    readout({2, 164}, token::EngineSpeedRaw, hud_verde_percent_text),
    Slider{.bitmap_id = VsCaretBitmap,
           .rest = VsCaretRest,
           .x_scale = 0.0,
           .y_token = token::VerticalSpeedRaw,
           .y_scale = -0.0773076923076923,
           .x_callback = hud_verde_vs_caret_x_value,
           .y_callback = hud_verde_vs_caret_y_value,
           .image_flags = Flags},
    pointer(BankPointerBitmap, token::BankAttitude, bank_table.points, hud_verde_bank_pointer_value),
    MovingImage{.bitmap_id = DiamondBitmap,
                .window = DiamondWindow,
                .x_token = token::HudDiamondX,
                .x_range_begin = -14.84,
                .x_range_end = 14.84,
                .y_token = token::HudDiamondY,
                .y_range_begin = 23.76,
                .y_range_end = -14.92,
                .x_callback = hud_verde_diamond_x_value,
                .y_callback = hud_verde_diamond_y_value,
                .image_flags = Flags},
    readout({332, 306}, token::RadarAltitude, hud_verde_radar_alt_text),
    Slider{.bitmap_id = RingBitmap,
           .rest = RingRest,
           .x_token = token::SlipBall,
           .x_scale = 0.566929133858268,
           .y_scale = 0.0,
           .x_callback = hud_verde_inclinometer_ring_x_value,
           .y_callback = hud_verde_inclinometer_ring_y_value,
           .image_flags = Flags},
    Needle{.bitmap_id = WindArrowBitmap,
           .pivot = WindArrowPivot,
           .pivot_inside = WindArrowPivotInside,
           .table = wind_arrow_table.points,
           .callback = hud_verde_wind_arrow_value,
           .image_flags = Flags},
    pointer(Bearing2Bitmap, token::RelativeBearing2, bearing2_table.points, hud_verde_bearing2_pointer_value),
    pointer(Bearing1Bitmap, token::RelativeBearing1, bearing1_table.points, hud_verde_bearing1_pointer_value),
    pointer(NavBearingBitmap, 0, nav_bearing_table.points, hud_verde_nav_bearing_pointer_value),
    pointer(HeadingBugBitmap, token::HeadingBug, heading_bug_table.points, hud_verde_heading_bug_pointer_value),
    readout({34, 304}, token::WindSpeed, hud_verde_wind_speed_text),
    Slider{.bitmap_id = HorizontalBarBitmap,
           .rest = HorizontalBarRest,
           .x_scale = 0.0,
           .y_token = token::HudVerticalDeviation,
           .y_scale = 40.0,
           .x_callback = hud_verde_vertical_dev_bar_x_value,
           .y_callback = hud_verde_vertical_dev_bar_y_value,
           .image_flags = Flags},
    Slider{.bitmap_id = VerticalBarBitmap,
           .rest = VerticalBarRest,
           .x_token = token::HudLateralDeviation,
           .x_scale = 77.0,
           .y_scale = 0.0,
           .x_callback = hud_verde_lateral_dev_bar_x_value,
           .y_callback = hud_verde_lateral_dev_bar_y_value,
           .image_flags = Flags},
    readout({77, 3}, token::Dme1Distance, hud_verde_dme1_distance_text),
    readout({78, 30}, 0, hud_verde_nav_bearing_text),
    readout({338, 30}, token::SelectedHeading, hud_verde_heading_set_text),
    readout(Dme2At, token::Dme2Distance, hud_verde_dme2_distance_text),
    readout({18, 135}, token::TrueAirspeed, hud_verde_tas_text),
    readout({99, 311}, token::WaypointDistance, hud_verde_waypoint_distance_text),
    readout({17, 220}, token::OutsideAirTemperature, hud_verde_oat_text),
    readout({420, 226}, token::AltimeterSettingInHg, hud_verde_baro_inhg_text),
    readout({415, 254}, token::AltimeterSettingMb, hud_verde_baro_mb_text),
    Icon{.bitmap_id = MarkerBitmap,
         .position = MarkerPosition,
         .state_count = 2,
         .callback = hud_verde_marker_state,
         .image_flags = Flags},
    Slider{.bitmap_id = RateCaretBitmap,
           .rest = RateCaretRest,
           .x_token = token::HudRateCaret,
           .x_scale = 0.075,
           .y_scale = 0.0,
           .x_callback = hud_verde_rate_caret_x_value,
           .y_callback = hud_verde_rate_caret_y_value,
           .image_flags = Flags},
    Slider{.bitmap_id = CrossBitmap,
           .rest = CrossRest,
           .x_token = token::StickLateral,
           .x_scale = 0.00225843862540438,
           .y_token = token::StickLongitudinal,
           .y_scale = 0.00228895806628823,
           .x_callback = hud_verde_stick_cross_x_value,
           .y_callback = hud_verde_stick_cross_y_value,
           .image_flags = Flags},
};

// The order is left, top, width, height in gauge pixels, all plain integers, so the compiler will
// not notice two of them swapped.
constexpr MouseArea click(i32 x, i32 y, i32 width, i32 height, i32 cursor, MouseCallback callback) {
    return mouse_child(Click{.x = x,
                             .y = y,
                             .width = width,
                             .height = height,
                             .cursor = cursor,
                             .mouse_flags = MouseFlagsClick,
                             .callback = callback});
}

// The left cluster lies in and around the cross-hair window; then the pairs beside the top
// readouts, the altimeter-setting pair, the heading box and the marker.
constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    click(22, 100, 25, 23, CursorAction, hud_verde_cluster_centre_click),
    click(20, 67, 33, 30, CursorIncrease, hud_verde_cluster_upper_click),
    click(20, 137, 35, 27, CursorDecrease, hud_verde_cluster_lower_click),
    click(2, 108, 17, 28, CursorDecrease, hud_verde_cluster_left_click),
    click(49, 107, 22, 32, CursorIncrease, hud_verde_cluster_right_click),
    click(98, 28, 18, 28, CursorIncrease, hud_verde_upper_left_inc_click),
    click(77, 27, 17, 31, CursorDecrease, hud_verde_upper_left_dec_click),
    click(334, 26, 19, 35, CursorDecrease, hud_verde_heading_set_dec_click),
    click(357, 25, 21, 36, CursorIncrease, hud_verde_heading_set_inc_click),
    click(439, 225, 26, 54, CursorIncrease, hud_verde_baro_inc_click),
    click(414, 223, 22, 55, CursorDecrease, hud_verde_baro_dec_click),
    click(220, 2, 42, 19, CursorAction, hud_verde_gps_nav_click),
    click(264, 3, 23, 18, CursorAction, hud_verde_marker_click),
    mouse_end(),
    mouse_list_end(),
};

// Clears the count so the marker is blank again after a start.
void start() { marker_click_count = 0; }

// The start function and the module variables reach the host only through this plan; without the
// start entry the click count would not be cleared.
constexpr ServicePlan plan{.messages = MessagesRefreshStart, .module_variables = module_variables, .start = start};

}  // namespace

// Joins the drawn elements, the click areas and the service plan into one gauge.
GAUGE_MODULE(chain, mouse_areas, plan);
