// STALL WARN lamp: yellow STALL WARNING near the stall speed, red STALL WARN below it or on the
// simulator's warning, less with the flaps out; dark on the ground. Publishes the red face as
// "vtstallw".
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit i32 stall_base_speed = 0;     // knots, set by the first start
constinit i32 flap_allowance = 0;       // knots: 0, 5 or 10
constinit i32 stall_warning_state = 0;  // "vtstallw"

constinit ModuleVariables<token::MainBusVoltage, token::IndicatedAirspeed, token::FlapsPosition, token::OnGround>
    module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& airspeed = module_variables.get<token::IndicatedAirspeed>();
const ModuleVariable& flaps = module_variables.get<token::FlapsPosition>();
const ModuleVariable& on_ground = module_variables.get<token::OnGround>();

double GAUGE_CALLBACK lamp_mil_stallwarn_lamp_state(IconElement* self) {
    // The flaps lower the stall speed.
    flap_allowance = 0;
    if (flaps.value > 2000) flap_allowance = 5;
    if (flaps.value > 9000) flap_allowance = 10;
    double state = self->source_variable.value;
    // Near the stall speed yellow, below it red; the integer sums compared as floats.
    if (airspeed.value < stall_base_speed + 10 - flap_allowance) state = 2.0;
    if (airspeed.value < stall_base_speed - flap_allowance) state = 1.0;
    if (on_ground.value == 1.0) state = 0.0;
    // Published before the test and the gate.
    stall_warning_state = state == 1.0 ? 1 : 0;
    state = lamp_test_maps(state, 2.0, 1.0);  // level 1 yellow, level 2 red
    return main_bus_gate(state, main_bus);
}

void one_time_block() {
    stall_base_speed = 95;
    flap_allowance = 0;
}

constinit LampChain chain = lamp_chain(warning_lamps::StallWarning, lamp_mil_stallwarn_lamp_state);

constexpr Published published[] = {{&stall_warning_state, "vtstallw"}};
constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .start = one_time_block});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
