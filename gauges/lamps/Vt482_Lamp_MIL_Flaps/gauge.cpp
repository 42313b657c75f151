// FLAPS lamp: orange while the flaps are out, yellow out above the warning speed. Out above
// the damage speed damages the flaps for as long as the module stays loaded: one crash sound,
// red, event 65595 on every callback and "vt482fla" at 2. The lamp plays the air noise while it
// is lit above 40 kt. The left half retracts the flaps a step, the right half extends them.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/overspeed.h"

using namespace frame;
using namespace frame::lamp;
using namespace annunciator;

namespace {

// Faces.
constexpr double Unlit = 0;
constexpr double Out = 1;      // orange
constexpr double TooFast = 2;  // yellow
constexpr double Damaged = 3;  // red

// Values of "vt482fla".
constexpr i32 FlapsNormal = 0;
constexpr i32 FlapsDamaged = 2;

constexpr u32 FlapsDamageEvent = 65595;

constinit i32 flaps_state = 0;      // published as "vt482fla"
constinit i32 overspeed_count = 0;  // callbacks out above the damage speed
constinit i32 damage_latch = 0;     // 1 once the flaps are damaged, for good
constinit i32 wind_sound_on = 0;    // 1 while the wind sound plays
constinit i32 warning_speed = 0;    // knots
constinit i32 damage_speed = 0;     // knots

// The icon reads the flaps position itself; the record of it is refreshed and never read.
constinit ModuleVariables<token::FlapsPosition, token::IndicatedAirspeed, token::MainBusVoltage> module_variables;
const ModuleVariable& airspeed = module_variables.get<token::IndicatedAirspeed>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

constexpr Published published[] = {{&flaps_state, "vt482fla"}};

double GAUGE_CALLBACK lamp_mil_flaps_lamp_state(IconElement* self) {
    const double position = self->source_variable.value;
    const double ias = airspeed.value;
    double state = position > 0 ? Out : position;
    if (state > Unlit && ias > warning_speed) state = TooFast;
    bool first_overspeed = false;
    if (state > Unlit && ias > damage_speed) {
        first_overspeed = count_overspeed(overspeed_count);
        damage_latch = 1;
    }
    // The crash, once per load, before the damage event.
    if (first_overspeed) play_sound(CrashSound);
    // Once latched, on every callback whatever the flaps do.
    if (damage_latch == 1) {
        state = Damaged;
        flaps_state = FlapsDamaged;
        send_event(FlapsDamageEvent, 0);
    } else {
        flaps_state = FlapsNormal;
    }
    state = lamp_test_adds_one(state);  // level 1 yellow, level 2 red
    state = main_bus_gate(state, main_bus);
    wind_sound(wind_sound_on, state, ias);
    return state;
}

u32 GAUGE_CALLBACK lamp_mil_flaps_dec_click(u32, u32) { return push_button_click(main_bus, event::DecreaseFlaps); }

u32 GAUGE_CALLBACK lamp_mil_flaps_inc_click(u32, u32) { return push_button_click(main_bus, event::IncreaseFlaps); }

void start() {
    overspeed_count = 0;
    damage_latch = 0;
    wind_sound_on = 0;
    warning_speed = 175;
    damage_speed = 200;
}

constinit LampChain chain = lamp_chain(control_lamps::Flaps, lamp_mil_flaps_lamp_state);

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 5,
                 .y = 5,
                 .width = 58,
                 .height = 38,
                 .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsClick,
                 .callback = lamp_mil_flaps_dec_click}),
    mouse_child({.x = 81,
                 .y = 4,
                 .width = 63,
                 .height = 39,
                 .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsClick,
                 .callback = lamp_mil_flaps_inc_click}),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .start = start});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
