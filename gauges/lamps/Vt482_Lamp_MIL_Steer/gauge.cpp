// STEER lamp: nose-wheel steering, lit white on the ground up to 90 kt, dark above 90 kt, red
// while the landing gear is damaged ("vt482gea"). On the ground above 90 kt every update sends
// SteeringOff.
#include "gauges/lamps/control_lamp.h"

using namespace annunciator;

namespace {

// Faces, by state.
constexpr double Unlit = 0, Red = 3;

constexpr double OnTheGround = 1.0;
constexpr double SteeringUpTo = 90;  // knots

constinit ModuleVariables<token::MainBusVoltage, token::IndicatedAirspeed, token::OnGround> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& airspeed = module_variables.get<token::IndicatedAirspeed>();
const ModuleVariable& on_ground = module_variables.get<token::OnGround>();

double GAUGE_CALLBACK lamp_mil_steer_lamp_state(IconElement* self) {
    double state = self->source_variable.value;
    if (airspeed.value > SteeringUpTo) state = Unlit;
    if (gear_state_copy == GearDamaged) state = Red;
    state = lamp_test_adds_one(state);  // level 1 yellow, level 2 red
    return main_bus_gate(state, main_bus);
}

void update() {
    if (on_ground.value == OnTheGround && airspeed.value > SteeringUpTo) send_event(event::SteeringOff, 0);
}

constinit LampChain chain = lamp_chain(control_lamps::Steering, lamp_mil_steer_lamp_state);

constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .read = read_gear_state, .update = update});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
