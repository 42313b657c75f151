// SPEED BRK switch lamp: lit orange while the speed brake is out. Its two halves move the
// speed brake in five fixed steps: the module keeps its own step and, after every click, sets
// the simulator's speed brake to that step's position, with or without power; a step itself
// moves only on a powered bus. The first start sets the speed brake in.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_module.h"

using namespace annunciator;

namespace {

// Faces, by state (Out orange).
constexpr double Unlit = 0, Out = 1;

constexpr double OutAbove = 1000;  // speed brake position from which the lamp lights

// The speed-brake position of each step; the last is fully out.
constexpr i32 StepPositions[] = {0, 4000, 8000, 12000, 16384};
constexpr i32 FirstStep = 0;
constexpr i32 LastStep = 4;
static_assert(sizeof StepPositions / sizeof StepPositions[0] == LastStep + 1);

constinit i32 speed_brake_step = 0;  // 0 to 4

// Token 0 names no simulator variable.
constinit ModuleVariables<326, token::MainBusVoltage, token::SpeedBrakePosition, 324, 325, 0> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& speed_brake = module_variables.get<token::SpeedBrakePosition>();

// The simulator's speed brake out, not the module's step.
double GAUGE_CALLBACK lamp_mil_spdbrakes_lamp_state(IconElement*) {
    double state = speed_brake.value > OutAbove ? Out : Unlit;
    state = lamp_test_lights_state_1(state);
    return main_bus_gate(state, main_bus);
}

// One step out on a powered bus; the step's position commanded in any case.
u32 GAUGE_CALLBACK lamp_mil_spdbrakes_inc_click(u32, u32) {
    if (click_powered(main_bus)) {
        send_event(event::IncreaseSpeedBrake, 0);
        speed_brake_step = speed_brake_step + 1;
    }
    if (speed_brake_step > LastStep) speed_brake_step = LastStep;
    send_event(event::SetSpeedBrakePosition, StepPositions[speed_brake_step]);
    play_sound(SwitchClickSound);
    return 0;
}

// One step in on a powered bus; the step's position commanded in any case.
u32 GAUGE_CALLBACK lamp_mil_spdbrakes_dec_click(u32, u32) {
    if (click_powered(main_bus)) {
        send_event(event::DecreaseSpeedBrake, 0);
        speed_brake_step = speed_brake_step - 1;
    }
    if (speed_brake_step < FirstStep) speed_brake_step = FirstStep;
    send_event(event::SetSpeedBrakePosition, StepPositions[speed_brake_step]);
    play_sound(SwitchClickSound);
    return 0;
}

// The speed brake in, once per load.
void start() {
    send_event(event::SetSpeedBrakePosition, StepPositions[FirstStep]);
    speed_brake_step = FirstStep;
}

constinit LampChain chain = lamp_chain(control_lamps::SpeedBrake, lamp_mil_spdbrakes_lamp_state);

constinit ClickAreas mouse_areas{
    mouse_child({73, 3, 70, 42, CursorIncrease, MouseFlagsKnob, lamp_mil_spdbrakes_inc_click}),
    mouse_child({7, 6, 56, 37, CursorDecrease, MouseFlagsKnob, lamp_mil_spdbrakes_dec_click}),
};

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables, .start = start});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
