// GEAR BRK lamp: green while the wheel brakes are applied (and the parking brake is off), red
// while they are applied above 70 kt or while the landing gear is damaged. It plays the brakes
// sound while braking on the move, publishes "vt482gbr" (braking above 70 kt) and reads the gear
// state "vt482gea". A click applies the wheel brakes, with or without power.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_module.h"

using namespace frame;
using namespace frame::lamp;
using namespace annunciator;

namespace {

// Faces.
constexpr double Unlit = 0;
constexpr double Braking = 1;  // green
constexpr double Red = 2;

constexpr double BrakesApplied = 8000;  // wheel brake position from which the lamp lights
constexpr double RedAbove = 70;         // knots
constexpr double MovingAbove = 1.0;     // true airspeed, metres per second
constexpr i32 GearDamaged = 2;
constexpr const char* BrakesSound = "sound\\Vt482_Brakes_Sound.wav";

constinit i32 wheel_brake_state = 0;  // published as "vt482gbr"
constinit i32 gear_state_copy = 0;    // copy of "vt482gea"
constinit ModuleVariable gear_state_record = name_bound();

constinit ModuleVariables<token::IndicatedAirspeed, token::ParkingBrakePosition, token::MainBusVoltage,
                          token::TrueAirspeed>
    module_variables;
const ModuleVariable& airspeed = module_variables.get<token::IndicatedAirspeed>();
const ModuleVariable& parking_brake = module_variables.get<token::ParkingBrakePosition>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& true_airspeed = module_variables.get<token::TrueAirspeed>();

constexpr Published published[] = {{&wheel_brake_state, "vt482gbr"}};
constexpr Read read[] = {read_lamptest, {&gear_state_record, &gear_state_copy, "vt482gea"}};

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

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 10,
                 .y = 9,
                 .width = 125,
                 .height = 31,
                 .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsKnob,
                 .callback = lamp_mil_gbrakes_brake_click}),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .read = read});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
