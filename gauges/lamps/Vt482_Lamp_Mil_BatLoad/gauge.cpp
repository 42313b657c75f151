// BATT LOAD lamp: grades the battery current into white, green, yellow and red; red also with the
// generator off line at no load and while the battery is off line (exactly 0).
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/status_lamps.h"

using namespace annunciator;

namespace {

// Faces, by state.
constexpr double White = 1.0, Green = 2.0, Yellow = 3.0, Red = 4.0;

constinit ModuleVariables<token::MainBusVoltage, token::BatteryOnline, token::GeneratorOnline> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& battery_online = module_variables.get<token::BatteryOnline>();
const ModuleVariable& generator = module_variables.get<token::GeneratorOnline>();

// Each step that applies replaces the state, so the last one wins.
double GAUGE_CALLBACK lamp_mil_batload_lamp_state(IconElement* self) {
    const double load = self->source_variable.value;
    double state = generator.value > 0.0 ? White : Red;
    if (load > 0.1) state = Green;
    if (load > 1.0) state = Yellow;
    if (load > 1.8) state = Red;
    if (load < -1.0) state = Red;
    if (battery_online.value == 0.0) state = Red;
    state = lamp_test_maps(state, Green, Red);
    return main_bus_gate(state, main_bus);
}

constinit LampChain chain = lamp_chain(status_lamps::BatteryLoad, lamp_mil_batload_lamp_state);

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
