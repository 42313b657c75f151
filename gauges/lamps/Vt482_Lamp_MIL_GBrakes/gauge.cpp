// GEAR BRK lamp: green while the wheel brakes are applied (and the parking brake is off), red
// while they are applied above 70 kt or while the landing gear is damaged. It plays the brakes
// sound while braking on the move, publishes "vt482gbr" (braking above 70 kt) and reads the gear
// state "vt482gea". A click applies the wheel brakes, with or without power.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_gbrakes_lamp_state(IconElement* self);
u32 GAUGE_CALLBACK lamp_mil_gbrakes_brake_click(u32, u32);
void GAUGE_CALLBACK lamp_mil_gbrakes_service(GaugeHeader* gauge, u32 message, u32 extra);

// Faces.
constexpr double Unlit = 0;
constexpr double Braking = 1;  // green
constexpr double Red = 2;

constexpr double BrakesApplied = 8000;  // wheel brake position from which the lamp lights
constexpr double RedAbove = 70;         // knots
constexpr double MovingAbove = 1.0;     // true airspeed, metres per second
constexpr i32 GearDamaged = 2;
constexpr const char* BrakesSound = "sound\\Vt482_Brakes_Sound.wav";

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x1100,
                                                       .token = token::WheelBrakePosition,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_gbrakes_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::IndicatedAirspeed),
    variable(token::ParkingBrakePosition),
    variable(token::MainBusVoltage),
    variable(token::TrueAirspeed),
};
const ModuleVariable& airspeed = module_variables[0];
const ModuleVariable& parking_brake = module_variables[1];
const ModuleVariable& main_bus = module_variables[2];
const ModuleVariable& true_airspeed = module_variables[3];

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

// ---- Module state ----

constinit i32 wheel_brake_state = 0;  // published as "vt482gbr"
constinit i32 gear_state_copy = 0;    // copy of "vt482gea"
constinit ModuleVariable gear_state_record = name_bound();

constexpr Published published[] = {{&wheel_brake_state, "vt482gbr"}};
constexpr Read read[] = {read_lamptest, {&gear_state_record, &gear_state_copy, "vt482gea"}};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_gbrakes_lamp_state(IconElement* self) {
    // 1. The wheel brakes applied.
    double state = self->source_variable.value < BrakesApplied ? Unlit : Braking;
    // 2. Not with the parking brake set.
    if (parking_brake.value > 0) state = Unlit;
    // 3. Braking too fast shows red and is published.
    if (state == Braking && airspeed.value > RedAbove) {
        state = Red;
        wheel_brake_state = 1;
    } else {
        wheel_brake_state = 0;
    }
    // 4. Lamp test: level 1 green, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 5. The brakes sound while braking on the move, on every callback, with or without power.
    if (state == Braking && true_airspeed.value > MovingAbove) play_sound(BrakesSound);
    // 6. A damaged gear keeps the lamp red, also under the lamp test.
    if (gear_state_copy == GearDamaged) state = Red;
    // 7. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 8. Return the state.
    return state;
}

// No power test, and the sound before the event.
u32 GAUGE_CALLBACK lamp_mil_gbrakes_brake_click(u32, u32) {
    play_sound(SwitchClickSound);
    send_event(event::ApplyWheelBrakes, 0);
    return 0;
}

constexpr ServicePlan service_plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .read = read});

void GAUGE_CALLBACK lamp_mil_gbrakes_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_GBrakes", mouse_areas, lamp_mil_gbrakes_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
