// GENERATORS lamp: red with the generator off line, white on line, dark on a dead bus. Its plate
// and state 0 are the red face; the dark face is state 2.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/status_lamps.h"

using namespace annunciator;

namespace {

// Faces, by state.
constexpr double Red = 0.0, White = 1.0, Dark = 2.0;

constinit ModuleVariables<token::MainBusVoltage> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_generators_lamp_state(IconElement* self) {
    double state = self->source_variable.value;
    if (state > 1.0) state = White;
    // White under any lamp test, red at level 2.
    state = lamp_test_lights_state_1(state);
    if (lamp_test == 2) state = Red;
    return main_bus_gate(state, main_bus, Dark);
}

constinit LampChain chain = lamp_chain(status_lamps::Generators, lamp_mil_generators_lamp_state);

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
