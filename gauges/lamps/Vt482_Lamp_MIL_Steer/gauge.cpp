// STEER lamp: nose-wheel steering, lit white on the ground up to 90 kt, dark above 90 kt, red
// while the landing gear is damaged ("vt482gea"). On the ground above 90 kt every update sends
// event 65612.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_steer_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_steer_service(GaugeHeader* gauge, u32 message, u32 extra);

// Faces.
constexpr double Unlit = 0;
constexpr double Red = 3;

constexpr double OnTheGround = 1.0;
constexpr double SteeringUpTo = 90;  // knots
constexpr i32 GearDamaged = 2;
constexpr u32 SteeringOffEvent = 65612;

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::OnGround,
                                                       .state_count = 4,
                                                       .callback = lamp_mil_steer_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
    variable(token::IndicatedAirspeed),
    variable(token::OnGround),
};
const ModuleVariable& main_bus = module_variables[0];
const ModuleVariable& airspeed = module_variables[1];
const ModuleVariable& on_ground = module_variables[2];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_end(),
    mouse_list_end(),
};

// ---- Module state ----

constinit i32 gear_state_copy = 0;  // copy of "vt482gea"
constinit ModuleVariable gear_state_record = name_bound();

constexpr Read read[] = {read_lamptest, {&gear_state_record, &gear_state_copy, "vt482gea"}};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_steer_lamp_state(IconElement* self) {
    // 1. Lit on the ground.
    double state = self->source_variable.value;
    // 2. Dark above the steering speed.
    if (airspeed.value > SteeringUpTo) state = Unlit;
    // 3. A damaged gear shows red.
    if (gear_state_copy == GearDamaged) state = Red;
    // 4. Lamp test: level 1 yellow, level 2 red.
    state = lamp_test_adds_one(state);
    // 5. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 6. Return the state.
    return state;
}

// On every update: on the ground above the steering speed, event 65612.
void update() {
    if (on_ground.value == OnTheGround && airspeed.value > SteeringUpTo) send_event(SteeringOffEvent, 0);
}

constexpr ServicePlan service_plan =
    lamp_service_plan({.module_variables = module_variables, .read = read, .update = update});

void GAUGE_CALLBACK lamp_mil_steer_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_Steer", mouse_areas, lamp_mil_steer_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
