// G WARN lamp: red from 6 g up and from -3 g down; publishes the condition as "vt482gw".
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constexpr double LoadFactorPerG = 624;

constinit i32 g_warning_state = 0;  // "vt482gw"

constinit ModuleVariables<token::LoadFactor, token::MainBusVoltage> module_variables;
const ModuleVariable& load_factor = module_variables.get<token::LoadFactor>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_gwarn_lamp_state(IconElement*) {
    const i32 whole_g = to_int32(load_factor.value / LoadFactorPerG);
    double state = (whole_g > 5 || whole_g < -2) ? 1.0 : 0.0;
    // Published before the test and the gate.
    g_warning_state = state == 1.0 ? 1 : 0;
    state = lamp_test_lights_state_1(state);
    return main_bus_gate(state, main_bus);
}

constinit LampChain chain = lamp_chain(warning_lamps::GWarning, lamp_mil_gwarn_lamp_state);

constexpr Published published[] = {{&g_warning_state, "vt482gw"}};
constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables, .published = published});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
