// PARK BRK lamp: green while the parking brake is set, red while it is set with the aircraft
// moving (with the brakes sound) or while the landing gear is damaged. It publishes "vt482pbr"
// (set while moving) and reads the gear state "vt482gea". A click toggles the parking brake,
// with or without power.
#include "gauges/lamps/control_lamp.h"

using namespace annunciator;

namespace {

// Faces, by state (Set green).
constexpr double Set = 1, Red = 2;

constinit i32 parking_brake_state = 0;  // published as "vt482pbr"

constinit ModuleVariables<token::MainBusVoltage, token::IndicatedAirspeed, token::TrueAirspeed> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& true_airspeed = module_variables.get<token::TrueAirspeed>();

double GAUGE_CALLBACK lamp_mil_pbrakes_lamp_state(IconElement* self) {
    const double position = self->source_variable.value;
    double state = position > 0 ? Set : position;
    // Set while moving: red, published, and the brakes sound on every callback, with or without
    // power.
    if (state == Set && true_airspeed.value > MovingAbove) {
        state = Red;
        parking_brake_state = 1;
        play_sound(BrakesSound);
    } else {
        parking_brake_state = 0;
    }
    if (gear_state_copy == GearDamaged) state = Red;
    state = lamp_test_passes_the_level(state);  // over the gear: level 1 green, level 2 red
    return main_bus_gate(state, main_bus);
}

// No power test: the event, then the click.
u32 GAUGE_CALLBACK lamp_mil_pbrakes_button_click(u32, u32) {
    send_event(event::ToggleParkingBrake, 0);
    play_sound(SwitchClickSound);
    return 0;
}

constinit LampChain chain = lamp_chain(control_lamps::ParkingBrake, lamp_mil_pbrakes_lamp_state);

constinit ClickAreas mouse_areas{push_button({6, 5, 137, 35}, lamp_mil_pbrakes_button_click)};

constexpr Published published[] = {{&parking_brake_state, "vt482pbr"}};
constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .read = read_gear_state});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
