// Radar altimeter: height above the ground on a nonlinear 0 to 1500 ft dial, a red bug at the
// decision height and a yellow one 100 ft above it, and an annunciator window (OFF, DH green,
// red or yellow, OUT) published as "vt482raa". The SET knob moves the decision height by 10 ft;
// RES zeroes the needle on the ground.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_RadAlt;

namespace {

constexpr i32 HeightLimit = 1500;  // top of the scale, feet; above it the window shows OUT
constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";

constinit i32 decision_height = 0;     // feet, a multiple of 10 from 0 to 1500
constinit i32 upper_bug = 0;           // decision_height + 100, at most 1500
constinit i32 radar_height = 0;        // height above the ground, whole feet
constinit i32 ground_zero = 0;         // offset taken off the needle by RES
constinit i32 annunciator_state = 0;   // published as "vt482raa"

constinit ModuleVariables<token::GroundElevation, token::Altitude, token::MainBusVoltage, token::OnGround,
                          token::AvionicsMaster, 0>
    module_variables;
const ModuleVariable& ground_elevation = module_variables.get<token::GroundElevation>();
const ModuleVariable& altitude = module_variables.get<token::Altitude>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& on_ground = module_variables.get<token::OnGround>();
const ModuleVariable& avionics_master = module_variables.get<token::AvionicsMaster>();

bool powered() { return main_bus.value != 0.0 && avionics_master.value != 0.0; }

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

constinit auto height_table = nonlinearity_table(HeightScale);
constinit auto dh_bug_table = nonlinearity_table(DhBugScale);
constinit auto upper_bug_table = nonlinearity_table(UpperBugScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .table = height_table.points,
           .callback = ind_radalt_needle_value},
    Needle{.bitmap_id = DhBugBitmap,
           .pivot = Pivot,
           .pivot_inside = DhBugPivotInside,
           .table = dh_bug_table.points,
           .callback = ind_radalt_dh_bug_value},
    Needle{.bitmap_id = UpperBugBitmap,
           .pivot = Pivot,
           .pivot_inside = UpperBugPivotInside,
           .table = upper_bug_table.points,
           .callback = ind_radalt_upper_bug_value},
    Icon{.bitmap_id = AnnunciatorBitmap,
         .position = AnnunciatorWindow,
         .state_count = 5,
         .callback = ind_radalt_dh_annunciator_state},
};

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

void start() {
    ground_zero = 0;
    radar_height = 0;
    decision_height = 160;
    annunciator_state = 0;
    upper_bug = 260;
}

constexpr Published published[] = {{&annunciator_state, "vt482raa"}};

constexpr ServicePlan plan{
    .messages = MessagesPublisher, .module_variables = module_variables, .published = published, .start = start};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
