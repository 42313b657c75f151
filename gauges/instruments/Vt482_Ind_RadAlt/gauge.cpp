// Radar altimeter: height above the ground on a nonlinear 0 to 1500 ft dial, a red bug at the
// decision height and a yellow one 100 ft above it, and an annunciator window (OFF, DH green,
// red or yellow, OUT) published as "vt482raa". The SET knob moves the decision height by 10 ft;
// RES zeroes the needle on the ground.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> height_needle;
extern Element<NeedleElement> dh_bug;
extern Element<NeedleElement> upper_bug_needle;
extern Element<IconElement> annunciator;
double GAUGE_CALLBACK ind_radalt_needle_value(NeedleElement* self);
double GAUGE_CALLBACK ind_radalt_dh_bug_value(NeedleElement* self);
double GAUGE_CALLBACK ind_radalt_upper_bug_value(NeedleElement* self);
double GAUGE_CALLBACK ind_radalt_dh_annunciator_state(IconElement* self);
u32 GAUGE_CALLBACK ind_radalt_dh_dec_click(u32, u32);
u32 GAUGE_CALLBACK ind_radalt_dh_inc_click(u32, u32);
u32 GAUGE_CALLBACK ind_radalt_reset_click(u32, u32);
void GAUGE_CALLBACK ind_radalt_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(height_needle));

constinit NonlinearityPoint height_table[] = {
    point(0, 147, 43),  point(100, 255, 151), point(500, 148, 256),
    point(800, 63, 217), point(1000, 40, 151), point(1500, 72, 75),
};

constinit Element<NeedleElement> height_needle = needle(height_needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {148, 151},
                                                         .pivot_inside = {5, 5},
                                                         .table = height_table,
                                                         .callback = ind_radalt_needle_value},
                                                        then(dh_bug));

constinit NonlinearityPoint dh_bug_table[] = {
    point(0, 148, 42),  point(100, 256, 151), point(500, 148, 255),
    point(800, 61, 217), point(1000, 40, 151), point(1500, 70, 73),
};

constinit Element<NeedleElement> dh_bug = needle(dh_bug,
                                                 {.bitmap_id = 0x1200,
                                                  .pivot = {148, 151},
                                                  .pivot_inside = {4, 19},
                                                  .table = dh_bug_table,
                                                  .callback = ind_radalt_dh_bug_value},
                                                 then(upper_bug_needle));

constinit NonlinearityPoint upper_bug_table[] = {
    point(0, 149, 45),  point(100, 253, 152), point(500, 148, 252),
    point(800, 60, 219), point(1000, 41, 152), point(1500, 74, 77),
};

constinit Element<NeedleElement> upper_bug_needle = needle(upper_bug_needle,
                                                           {.bitmap_id = 0x1400,
                                                            .pivot = {148, 151},
                                                            .pivot_inside = {4, 11},
                                                            .table = upper_bug_table,
                                                            .callback = ind_radalt_upper_bug_value},
                                                           then(annunciator));

// Pictures: 0 OFF, 1 DH green, 2 DH red, 3 OUT, 4 DH yellow.
constinit Element<IconElement> annunciator = icon(annunciator,
                                                  {.bitmap_id = 0x1300,
                                                   .position = {90, 51},
                                                   .state_count = 5,
                                                   .callback = ind_radalt_dh_annunciator_state},
                                                  last);

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::GroundElevation),
    variable(token::Altitude),
    variable(token::MainBusVoltage),
    variable(token::OnGround),
    variable(token::AvionicsMaster),
    variable(0),  // refreshed, never read
};
const ModuleVariable& ground_elevation = module_variables[0];
const ModuleVariable& altitude = module_variables[1];
const ModuleVariable& main_bus = module_variables[2];
const ModuleVariable& on_ground = module_variables[3];
const ModuleVariable& avionics_master = module_variables[4];

// The SET knob halves step once per click: plain click flags, not the knob flags.
constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 12, .y = 236, .width = 20, .height = 57, .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsClick, .callback = ind_radalt_dh_dec_click}),
    mouse_child({.x = 36, .y = 244, .width = 22, .height = 54, .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsClick, .callback = ind_radalt_dh_inc_click}),
    mouse_child({.x = 237, .y = 251, .width = 42, .height = 38, .cursor = CursorAction,
                 .mouse_flags = MouseFlagsClick, .callback = ind_radalt_reset_click}),
    mouse_end(),
    mouse_list_end(),
};

// ---- State ----

constexpr i32 HeightLimit = 1500;  // top of the scale, feet; above it the window shows OUT
constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";

constinit i32 decision_height = 0;     // feet, a multiple of 10 from 0 to 1500
constinit i32 upper_bug = 0;           // decision_height + 100, at most 1500
constinit i32 radar_height = 0;        // height above the ground, whole feet
constinit i32 ground_zero = 0;         // offset taken off the needle by RES
constinit i32 annunciator_state = 0;   // published as "vt482raa"

bool powered() { return main_bus.value != 0.0 && avionics_master.value != 0.0; }

// ---- Callbacks ----

double GAUGE_CALLBACK ind_radalt_needle_value(NeedleElement*) {
    // Metres to feet with the instrument's own factor; the elevation comes in 1/256 metre.
    radar_height = to_int32((altitude.value - ground_elevation.value / 256) * 3.28);
    // Widened first: the difference of two saturated heights stays exact.
    const double shown = static_cast<double>(radar_height) - static_cast<double>(ground_zero);
    if (shown > HeightLimit || !powered()) return 0;
    return shown;
}

double GAUGE_CALLBACK ind_radalt_dh_bug_value(NeedleElement*) { return decision_height; }

double GAUGE_CALLBACK ind_radalt_upper_bug_value(NeedleElement*) {
    upper_bug = decision_height + 100;
    if (upper_bug > HeightLimit) upper_bug = HeightLimit;
    return upper_bug;
}

// Drawn after the needle and the yellow bug, so it compares this update's height and bug. At a
// height exactly on the decision height no test fires and the window keeps its last picture.
double GAUGE_CALLBACK ind_radalt_dh_annunciator_state(IconElement*) {
    i32 state = annunciator_state;
    if (radar_height < decision_height) state = 2;
    if (radar_height > decision_height) state = 4;
    if (radar_height > upper_bug) state = 1;
    if (radar_height > HeightLimit) state = 3;
    if (main_bus.value == 0.0) state = 0;
    if (avionics_master.value == 0.0) state = 0;
    annunciator_state = state;
    return state;
}

u32 GAUGE_CALLBACK ind_radalt_dh_dec_click(u32, u32) {
    decision_height -= 10;
    if (decision_height < 0) decision_height = 0;
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_radalt_dh_inc_click(u32, u32) {
    decision_height += 10;
    if (decision_height > HeightLimit) decision_height = HeightLimit;
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_radalt_reset_click(u32, u32) {
    ground_zero = on_ground.value == 1.0 ? radar_height : 0;
    if (!powered()) ground_zero = 0;
    play_sound(SetClickSound);
    return 0;
}

void start() {
    ground_zero = 0;
    radar_height = 0;
    decision_height = 160;
    annunciator_state = 0;
    upper_bug = 260;
}

constexpr Published published[] = {{&annunciator_state, "vt482raa"}};

constexpr ServicePlan service_plan{.messages = MessagesPublisher,
                                   .module_variables = module_variables,
                                   .published = published,
                                   .start = start};

void GAUGE_CALLBACK ind_radalt_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_RadAlt", mouse_areas, ind_radalt_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
