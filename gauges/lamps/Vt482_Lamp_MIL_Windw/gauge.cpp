// WIND WARN lamp: white in a light wind, yellow from 10 knots, red from 16 knots.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit ModuleVariables<token::WindSpeed, token::MainBusVoltage> module_variables;
const ModuleVariable& wind = module_variables.get<token::WindSpeed>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_windw_lamp_state(IconElement*) {
    const i32 knots = to_int32(wind.value);
    double state = knots > 15 ? 3.0 : knots > 9 ? 2.0 : knots > 0 ? 1.0 : 0.0;
    state = lamp_test_maps(state, 1.0, 3.0);  // level 1 white, level 2 red
    return main_bus_gate(state, main_bus);
}

constinit LampChain chain = lamp_chain(warning_lamps::WindWarning, lamp_mil_windw_lamp_state);

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
