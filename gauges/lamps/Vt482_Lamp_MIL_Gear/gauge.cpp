// GEAR lever lamp: the landing gear in five faces (unlit up, green down and locked, orange in
// transit, yellow down and locked above the warning speed, red damaged). Down and locked above
// the damage speed damages the gear for as long as the module stays loaded: red, the event
// GearDamaged on every callback and one crash sound. The lamp plays the air noise while it is
// lit above 40 kt, publishes the gear state as "vt482gea" for the brake, trim and steering
// lamps, and a click toggles the gear.
//
// Unlike most lamps the gate comes before the lamp test (the test lights the lamp on a dead
// bus), and the wind sound follows the face finally shown.
#include "gauges/lamps/control_lamp.h"
#include "gauges/lamps/overspeed.h"

using namespace annunciator;

namespace {

// Faces, by state.
constexpr double Unlit = 0, DownAndLocked = 1, Damaged = 2, InTransit = 3, TooFast = 4;

// Gear positions: 0 up, 16383 down and locked. The gear shows in transit only once it has left
// the up lock by more than a few counts.
constexpr double TransitBegins = 10;
constexpr double LockedDown = 16383;

constinit i32 gear_state = 0;  // published as "vt482gea"
constinit Overspeed overspeed;

constinit ModuleVariables<token::MainBusVoltage, token::IndicatedAirspeed, 780> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& airspeed = module_variables.get<token::IndicatedAirspeed>();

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
        if (ias > overspeed.damage_speed) first_overspeed = overspeed.damaged();
        if (ias > overspeed.warning_speed) {
            state = TooFast;
            gear_state = GearTooFast;
        }
    }
    // Once latched, on every callback whatever the gear does.
    if (overspeed.damage_latch == 1) {
        state = Damaged;
        gear_state = GearDamaged;
        send_event(event::GearDamaged, 0);
    }
    if (first_overspeed) play_sound(CrashSound);
    state = main_bus_gate(state, main_bus);
    state = lamp_test_maps(state, TooFast, Damaged);  // level 1 yellow, level 2 red
    overspeed.wind(state, ias);
    return state;
}

u32 GAUGE_CALLBACK lamp_mil_gear_lever_click(u32, u32) { return push_button_click(main_bus, event::ToggleGear); }

void start() { overspeed.start(150, 180); }

constinit LampChain chain = lamp_chain(control_lamps::Gear, lamp_mil_gear_lamp_state);

constinit ClickAreas mouse_areas{
    mouse_child({9, 9, 130, 28, CursorIncrease, MouseFlagsClick, lamp_mil_gear_lever_click})};

constexpr Published published[] = {{&gear_state, GearStateName}};
constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .start = start});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
