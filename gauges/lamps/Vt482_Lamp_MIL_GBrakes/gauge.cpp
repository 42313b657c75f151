// GEAR BRK lamp: green while the wheel brakes are applied (and the parking brake is off), red
// while they are applied above 70 kt or while the landing gear is damaged. It plays the brakes
// sound while braking on the move, publishes "vt482gbr" (braking above 70 kt) and reads the gear
// state "vt482gea". A click applies the wheel brakes, with or without power.
#include "gauges/lamps/control_lamp.h"

using namespace annunciator;

namespace {

// Faces, by state (Braking green).
constexpr double Unlit = 0, Braking = 1, Red = 2;

constexpr double BrakesApplied = 8000;  // wheel brake position from which the lamp lights
constexpr double RedAbove = 70;         // knots

constinit i32 wheel_brake_state = 0;  // published as "vt482gbr"

constinit ModuleVariables<token::IndicatedAirspeed, token::ParkingBrakePosition, token::MainBusVoltage,
                          token::TrueAirspeed>
    module_variables;
const ModuleVariable& airspeed = module_variables.get<token::IndicatedAirspeed>();
const ModuleVariable& parking_brake = module_variables.get<token::ParkingBrakePosition>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& true_airspeed = module_variables.get<token::TrueAirspeed>();

double GAUGE_CALLBACK lamp_mil_gbrakes_lamp_state(IconElement* self) {
    double state = self->source_variable.value < BrakesApplied ? Unlit : Braking;
    if (parking_brake.value > 0) state = Unlit;
    // Braking too fast shows red and is published.
    if (state == Braking && airspeed.value > RedAbove) {
        state = Red;
        wheel_brake_state = 1;
    } else {
        wheel_brake_state = 0;
    }
    state = lamp_test_passes_the_level(state);  // level 1 green, level 2 red
    // The brakes sound while braking on the move, on every callback, with or without power.
    if (state == Braking && true_airspeed.value > MovingAbove) play_sound(BrakesSound);
    // A damaged gear keeps the lamp red, also under the lamp test.
    if (gear_state_copy == GearDamaged) state = Red;
    return main_bus_gate(state, main_bus);
}

// No power test, and the sound before the event.
u32 GAUGE_CALLBACK lamp_mil_gbrakes_brake_click(u32, u32) {
    play_sound(SwitchClickSound);
    send_event(event::ApplyWheelBrakes, 0);
    return 0;
}

constinit LampChain chain = lamp_chain(control_lamps::WheelBrakes, lamp_mil_gbrakes_lamp_state);

constinit ClickAreas mouse_areas{
    mouse_child({10, 9, 125, 31, CursorIncrease, MouseFlagsKnob, lamp_mil_gbrakes_brake_click})};

constexpr Published published[] = {{&wheel_brake_state, "vt482gbr"}};
constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .read = read_gear_state});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
