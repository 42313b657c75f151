// OXY WARN lamp: red while the oxygen pressure is low.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constexpr double LowPressure = 1.0;

constinit ModuleVariables<token::SuctionPressure, token::MainBusVoltage> module_variables;
// The oxygen reading is the simulator's suction pressure, so lost suction lights this lamp.
const ModuleVariable& oxygen = module_variables.get<token::SuctionPressure>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_oxyw_lamp_state(IconElement*) {
    // Strictly below the limit: 0.99 gives 1, exactly 1.0 gives 0, and a NaN compares false and
    // also gives 0.
    double state = oxygen.value < LowPressure ? 1.0 : 0.0;
    state = lamp_test_passes_the_level(state);  // level 1 red, level 2 returns 2
    // The gate comes after the lamp test, so a dead bus overrides the test too.
    return main_bus_gate(state, main_bus);
}

constinit LampChain chain = lamp_chain(warning_lamps::OxygenWarning, lamp_mil_oxyw_lamp_state);

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
