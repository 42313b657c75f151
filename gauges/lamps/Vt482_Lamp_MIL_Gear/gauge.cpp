// GEAR lever lamp: the landing gear in five faces (unlit up, green down and locked, orange in
// transit, yellow down and locked above the warning speed, red damaged). Down and locked above
// the damage speed damages the gear for as long as the module stays loaded: red, event 66079 on
// every callback and one crash sound. The lamp plays the air noise while it is lit above 40 kt,
// publishes the gear state as "vt482gea" for the brake, trim and steering lamps, and a click
// toggles the gear.
//
// Unlike most lamps the gate comes before the lamp test (the test lights the lamp on a dead
// bus), and the wind sound follows the face finally shown.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/overspeed.h"

using namespace frame;
using namespace frame::lamp;
using namespace annunciator;

namespace {

// Faces.
constexpr double Unlit = 0;
constexpr double DownAndLocked = 1;
constexpr double Damaged = 2;
constexpr double InTransit = 3;
constexpr double TooFast = 4;

// Gear positions: 0 up, 16383 down and locked. The gear shows in transit only once it has left
// the up lock by more than a few counts.
constexpr double TransitBegins = 10;
constexpr double LockedDown = 16383;

// Values of "vt482gea".
constexpr i32 GearNormal = 0;
constexpr i32 GearTooFast = 1;
constexpr i32 GearDamaged = 2;

constexpr u32 GearDamageEvent = 66079;

constinit i32 gear_state = 0;       // published as "vt482gea"
constinit i32 overspeed_count = 0;  // callbacks down and locked above the damage speed
constinit i32 damage_latch = 0;     // 1 once the gear is damaged, for good
constinit i32 wind_sound_on = 0;    // 1 while the wind sound plays
constinit i32 warning_speed = 0;    // knots
constinit i32 damage_speed = 0;     // knots

constinit ModuleVariables<token::MainBusVoltage, token::IndicatedAirspeed, 780> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& airspeed = module_variables.get<token::IndicatedAirspeed>();

constexpr Published published[] = {{&gear_state, "vt482gea"}};

double GAUGE_CALLBACK lamp_mil_gear_lamp_state(IconElement* self) {
    const double position = self->source_variable.value;
    const double ias = airspeed.value;
    gear_state = GearNormal;
    // Up also for a gear barely off its up lock, a position below 0 or a NaN; in transit also on
    // the last stretch before the down lock; down and locked also past the lock.
    double state = Unlit;
    if (position > TransitBegins && position < LockedDown) state = InTransit;
    if (position >= LockedDown) state = DownAndLocked;
    bool first_overspeed = false;
    if (state == DownAndLocked) {
        if (ias > damage_speed) {
            first_overspeed = count_overspeed(overspeed_count);
            damage_latch = 1;
        }
        if (ias > warning_speed) {
            state = TooFast;
            gear_state = GearTooFast;
        }
    }
    // Once latched, on every callback whatever the gear does.
    if (damage_latch == 1) {
        state = Damaged;
        gear_state = GearDamaged;
        send_event(GearDamageEvent, 0);
    }
    if (first_overspeed) play_sound(CrashSound);
    state = main_bus_gate(state, main_bus);
    state = lamp_test_maps(state, TooFast, Damaged);  // level 1 yellow, level 2 red
    wind_sound(wind_sound_on, state, ias);
    return state;
}

u32 GAUGE_CALLBACK lamp_mil_gear_lever_click(u32, u32) { return push_button_click(main_bus, event::ToggleGear); }

void start() {
    overspeed_count = 0;
    damage_latch = 0;
    wind_sound_on = 0;
    warning_speed = 150;
    damage_speed = 180;
}

constinit LampChain chain = lamp_chain(control_lamps::Gear, lamp_mil_gear_lamp_state);

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 9,
                 .y = 9,
                 .width = 130,
                 .height = 28,
                 .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsClick,
                 .callback = lamp_mil_gear_lever_click}),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .start = start});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
