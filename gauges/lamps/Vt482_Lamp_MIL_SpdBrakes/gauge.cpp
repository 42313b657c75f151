// SPEED BRK switch lamp: lit orange while the speed brake is out. Its two halves move the
// speed brake in five fixed steps: the module keeps its own step and, after every click, sets
// the simulator's speed brake to that step's position, with or without power; a step itself
// moves only on a powered bus. The first start sets the speed brake in.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_spdbrakes_lamp_state(IconElement* self);
u32 GAUGE_CALLBACK lamp_mil_spdbrakes_inc_click(u32, u32);
u32 GAUGE_CALLBACK lamp_mil_spdbrakes_dec_click(u32, u32);
void GAUGE_CALLBACK lamp_mil_spdbrakes_service(GaugeHeader* gauge, u32 message, u32 extra);

// Faces.
constexpr double Unlit = 0;
constexpr double Out = 1;  // orange

constexpr double OutAbove = 1000;  // speed brake position from which the lamp lights

// The speed-brake position of each step; the last is fully out.
constexpr i32 StepPositions[] = {0, 4000, 8000, 12000, 16384};
constexpr i32 FirstStep = 0;
constexpr i32 LastStep = 4;
static_assert(sizeof StepPositions / sizeof StepPositions[0] == LastStep + 1);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_spdbrakes_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(326),  // refreshed, never read
    variable(token::MainBusVoltage),
    variable(token::SpeedBrakePosition),
    variable(324),  // refreshed, never read
    variable(325),  // refreshed, never read
    variable(0),    // no simulator variable; refreshed, never read
};
const ModuleVariable& main_bus = module_variables[1];
const ModuleVariable& speed_brake = module_variables[2];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 73,
                 .y = 3,
                 .width = 70,
                 .height = 42,
                 .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsKnob,
                 .callback = lamp_mil_spdbrakes_inc_click}),
    mouse_child({.x = 7,
                 .y = 6,
                 .width = 56,
                 .height = 37,
                 .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsKnob,
                 .callback = lamp_mil_spdbrakes_dec_click}),
    mouse_end(),
    mouse_list_end(),
};

// ---- Module state ----

constinit i32 speed_brake_step = 0;  // 0 to 4

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_spdbrakes_lamp_state(IconElement*) {
    // 1. The simulator's speed brake out (not the module's step).
    double state = speed_brake.value > OutAbove ? Out : Unlit;
    // 2. Lamp test.
    state = lamp_test_lights_state_1(state);
    // 3. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 4. Return the state.
    return state;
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

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables, .start = start});

void GAUGE_CALLBACK lamp_mil_spdbrakes_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_SpdBrakes", mouse_areas, lamp_mil_spdbrakes_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
