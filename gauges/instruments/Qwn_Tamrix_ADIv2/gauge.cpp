// Attitude director indicator: the pitch tape behind the bezel with its fixed aircraft symbol,
// the flight director's command bars (shown only while it is on), the vertical and lateral
// deviation pointers, the inclinometer ball and two arrow areas that send a pair of events.
// Every element callback marks its element with ImageFlagBit2 on every call. The sound module
// is held in the re-acquiring form, though nothing here plays a sound.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Qwn_Tamrix_ADIv2;

namespace {

// Two kinds of input drive the display. The tape, the deviation pointers and the ball read the
// variable bound to their own element record, while the two command bars work out an error from
// the values held here. The callbacks limit or pass on a value in the units of its variable, and
// the scales in the chain turn that value into movement. No callback keeps a value between calls,
// apart from the flags it writes into its element's header.
constinit ModuleVariables<token::NavBearing, token::Heading, token::FlightDirectorBank, token::BankAttitude,
                          token::FlightDirectorActive, token::FlightDirectorPitch, token::PitchAttitude>
    module_variables;
// These are references into module_variables, picked by token and not by position, so a callback
// reads the value held at the time of the call.
const ModuleVariable& director_bank = module_variables.get<token::FlightDirectorBank>();
const ModuleVariable& bank = module_variables.get<token::BankAttitude>();
const ModuleVariable& director_active = module_variables.get<token::FlightDirectorActive>();
const ModuleVariable& director_pitch = module_variables.get<token::FlightDirectorPitch>();
const ModuleVariable& pitch = module_variables.get<token::PitchAttitude>();

// Only exactly 1.0 counts as on; any other value, NaN included, hides both command bars.
bool director_on() { return director_active.value == 1.0; }

double GAUGE_CALLBACK qwn_tamrix_adiv2_attitude_tape_x_value(SpriteElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    return self->x_variable.value;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_attitude_tape_y_value(SpriteElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    double v = self->y_variable.value;
    // At the limit of 85 the tape has moved 85 * 22/9, about 208 px, which is still short of the
    // 219 rows above its horizon.
    if (v > 85.0) v = 85.0;
    if (v < -85.0) v = -85.0;
    return v;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_attitude_tape_rotation_value(SpriteElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    double v = self->rotation_variable.value;
    // This is a limit and not a wrap: 190 becomes 180, not -170. The record's scale of -1 then
    // turns the tape against the bank.
    if (v < -180.0) v = -180.0;
    if (v > 180.0) v = 180.0;
    return v;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_vertical_dev_x_value(SliderElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    return self->x_variable.value;
}

// The deviation is passed on without a limit here; at 3/7 px per unit, a value of 70 moves the
// pointer 30 px.
double GAUGE_CALLBACK qwn_tamrix_adiv2_vertical_dev_y_value(SliderElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    return self->y_variable.value;
}

// The command is a bank angle: a finite difference beyond half a turn is the same error the
// short way round (a command of 179 against a bank of -179 is 2 degrees off, not 358).
double GAUGE_CALLBACK qwn_tamrix_adiv2_bank_bar_x_value(SliderElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    double d = director_bank.value - bank.value;
    // An infinite difference skips the wrap, because its remainder would be NaN, and is caught by
    // the limits below instead. NaN fails every comparison and is returned as it is.
    if (__builtin_isfinite(d) && (d > 180.0 || d < -180.0)) {
        // The remainder keeps the sign of d and lies within one turn, so a single correction of
        // 360 is enough: 358 stays 358 and then becomes -2, while -358 becomes 2.
        d = remainder_of(d, 360.0);
        if (d > 180.0) d -= 360.0;
        if (d < -180.0) d += 360.0;
    }
    // The limit has to follow the wrap, or 358 would be cut to 30 and show a full deflection the
    // wrong way in place of -2. At 37/30 px per degree, 30 degrees is 37 px.
    if (d > 30.0) d = 30.0;
    if (d < -30.0) d = -30.0;
    set_hidden(self->header, !director_on());
    return d;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_bank_bar_y_value(SliderElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    // Both axis callbacks of a bar set the hidden state from the same test, so the result does not
    // depend on which of them runs last.
    set_hidden(self->header, !director_on());
    return self->y_variable.value;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_pitch_bar_x_value(SliderElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    set_hidden(self->header, !director_on());
    return self->x_variable.value;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_pitch_bar_y_value(SliderElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    // Pitch needs no wrap, unlike bank. The error is held to 15 degrees either way, which at 28/15
    // px per degree is 28 px.
    double d = director_pitch.value - pitch.value;
    if (d > 15.0) d = 15.0;
    if (d < -15.0) d = -15.0;
    set_hidden(self->header, !director_on());
    return d;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_lateral_dev_x_value(SliderElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    double v = self->x_variable.value;
    // Full deflection of 127 gives 44 px to either side of the rest position.
    if (v > 127.0) v = 127.0;
    if (v < -127.0) v = -127.0;
    return v;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_lateral_dev_y_value(SliderElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    return self->y_variable.value;
}

double GAUGE_CALLBACK qwn_tamrix_adiv2_inclinometer_ball_value(NeedleElement* self) {
    self->header.image_flags |= ImageFlagBit2;
    return self->source_variable.value;
}

constexpr MouseCallback qwn_tamrix_adiv2_top_inc_click = click_sends<event::TopArrowIncrease>;
constexpr MouseCallback qwn_tamrix_adiv2_top_dec_click = click_sends<event::TopArrowDecrease>;

constinit auto ball_table = nonlinearity_table(BallScale);

// The bank and pitch bars name no token because their callbacks compute the moving value from
// module_variables. Each slider has a zero scale on one axis, which keeps it on its line whatever
// that axis's callback returns.
constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap, .image_flags = ImageFlagsString},
    Sprite{.bitmap_id = TapeBitmap,
           .origin = TapeOrigin,
           .x_scale = 0.0,
           .y_token = token::PitchAttitude,
           .y_scale = TapeYScale,
           .rotation_token = token::BankAttitude,
           .rotation_scale = -1.0,
           .x_callback = qwn_tamrix_adiv2_attitude_tape_x_value,
           .y_callback = qwn_tamrix_adiv2_attitude_tape_y_value,
           .rotation_callback = qwn_tamrix_adiv2_attitude_tape_rotation_value,
           .image_flags = ImageFlagsString},
    Slider{.bitmap_id = VerticalDevBitmap,
           .rest = VerticalDevRest,
           .x_scale = 0.0,
           .y_token = token::VerticalDeviation,
           .y_scale = VerticalDevYScale,
           .x_callback = qwn_tamrix_adiv2_vertical_dev_x_value,
           .y_callback = qwn_tamrix_adiv2_vertical_dev_y_value,
           .image_flags = ImageFlagsString},
    Slider{.bitmap_id = BankBarBitmap,
           .rest = BankBarRest,
           .x_scale = BankBarXScale,
           .y_scale = 0.0,
           .x_callback = qwn_tamrix_adiv2_bank_bar_x_value,
           .y_callback = qwn_tamrix_adiv2_bank_bar_y_value,
           .image_flags = ImageFlagsString},
    Slider{.bitmap_id = PitchBarBitmap,
           .rest = PitchBarRest,
           .x_scale = 0.0,
           .y_scale = PitchBarYScale,
           .x_callback = qwn_tamrix_adiv2_pitch_bar_x_value,
           .y_callback = qwn_tamrix_adiv2_pitch_bar_y_value,
           .image_flags = ImageFlagsString},
    Slider{.bitmap_id = LateralDevBitmap,
           .rest = LateralDevRest,
           .x_token = token::LateralDeviation,
           .x_scale = LateralDevXScale,
           .y_scale = 0.0,
           .x_callback = qwn_tamrix_adiv2_lateral_dev_x_value,
           .y_callback = qwn_tamrix_adiv2_lateral_dev_y_value,
           .image_flags = ImageFlagsString},
    Needle{.bitmap_id = BallBitmap,
           .pivot = BallPivot,
           .pivot_inside = BallPivotInside,
           .token = token::SlipBall,
           .table = ball_table.points,
           .callback = qwn_tamrix_adiv2_inclinometer_ball_value,
           .image_flags = ImageFlagsString},
};

constinit u32 tooltip_data[5] = {};

// The two arrow boxes must not overlap: the decrease box spans x 135 to 170 and the increase box
// starts at 173.
constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_tooltip("attitude indicator", tooltip_data),
    mouse_child({.x = IncreaseBoxAt.x, .y = IncreaseBoxAt.y, .width = IncreaseBoxSize.x,
                 .height = IncreaseBoxSize.y, .cursor = CursorIncrease, .mouse_flags = MouseFlagsKnob,
                 .callback = qwn_tamrix_adiv2_top_inc_click}),
    mouse_child({.x = DecreaseBoxAt.x, .y = DecreaseBoxAt.y, .width = DecreaseBoxSize.x,
                 .height = DecreaseBoxSize.y, .cursor = CursorDecrease, .mouse_flags = MouseFlagsKnob,
                 .callback = qwn_tamrix_adiv2_top_dec_click}),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan{.messages = MessagesStandard,
                           .module_variables = module_variables,
                           .sound = SoundBindingKind::AttitudeDirector};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
