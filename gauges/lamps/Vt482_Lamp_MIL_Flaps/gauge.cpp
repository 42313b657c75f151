// FLAPS lamp: orange while the flaps are out, yellow out above the warning speed. Out above
// the damage speed damages the flaps for as long as the module stays loaded: one crash sound,
// red, the event FlapsDamaged on every callback and "vt482fla" at 2. The lamp plays the air
// noise while it is lit above 40 kt. The left half retracts the flaps a step, the right half
// extends them.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/overspeed.h"

using namespace annunciator;

namespace {

// Faces, by state (Out orange, TooFast yellow, Damaged red).
constexpr double Unlit = 0, Out = 1, TooFast = 2, Damaged = 3;

// Values of "vt482fla".
constexpr i32 FlapsNormal = 0;
constexpr i32 FlapsDamaged = 2;

constinit i32 flaps_state = 0;  // published as "vt482fla"
constinit Overspeed overspeed;

// The icon reads the flaps position itself; the record of it is refreshed and never read.
constinit ModuleVariables<token::FlapsPosition, token::IndicatedAirspeed, token::MainBusVoltage> module_variables;
const ModuleVariable& airspeed = module_variables.get<token::IndicatedAirspeed>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_flaps_lamp_state(IconElement* self) {
    const double position = self->source_variable.value;
    const double ias = airspeed.value;
    double state = position > 0 ? Out : position;
    if (state > Unlit && ias > overspeed.warning_speed) state = TooFast;
    bool first_overspeed = false;
    if (state > Unlit && ias > overspeed.damage_speed) first_overspeed = overspeed.damaged();
    // The crash, once per load, before the damage event.
    if (first_overspeed) play_sound(CrashSound);
    // Once latched, on every callback whatever the flaps do.
    if (overspeed.damage_latch == 1) {
        state = Damaged;
        flaps_state = FlapsDamaged;
        send_event(event::FlapsDamaged, 0);
    } else {
        flaps_state = FlapsNormal;
    }
    state = lamp_test_adds_one(state);  // level 1 yellow, level 2 red
    state = main_bus_gate(state, main_bus);
    overspeed.wind(state, ias);
    return state;
}

u32 GAUGE_CALLBACK lamp_mil_flaps_dec_click(u32, u32) { return push_button_click(main_bus, event::DecreaseFlaps); }

u32 GAUGE_CALLBACK lamp_mil_flaps_inc_click(u32, u32) { return push_button_click(main_bus, event::IncreaseFlaps); }

void start() { overspeed.start(175, 200); }

constinit LampChain chain = lamp_chain(control_lamps::Flaps, lamp_mil_flaps_lamp_state);

constinit ClickAreas mouse_areas{
    mouse_child({5, 5, 58, 38, CursorDecrease, MouseFlagsClick, lamp_mil_flaps_dec_click}),
    mouse_child({81, 4, 63, 39, CursorIncrease, MouseFlagsClick, lamp_mil_flaps_inc_click}),
};

constexpr Published published[] = {{&flaps_state, "vt482fla"}};
constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .start = start});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
