// OIL PRESS lamp: always lit on a live bus, white at normal oil pressure and red when it is low;
// publishes 2 for low and 1 otherwise as "vt482oilpress".
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit i32 oil_pressure_state = 0;  // "vt482oilpress"

constinit ModuleVariables<token::OilPressure, token::MainBusVoltage> module_variables;
const ModuleVariable& oil_pressure = module_variables.get<token::OilPressure>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_oilpress_lamp_state(IconElement*) {
    const double q = (oil_pressure.value * 0.000479) * 0.25;  // multiplied in this order
    const i32 pressure_state = q < 0.6 ? 2 : 1;
    // Published before the test and the gate.
    oil_pressure_state = pressure_state;
    const double state = lamp_test_passes_the_level(pressure_state);  // level 1 white, level 2 red
    return main_bus_gate(state, main_bus);
}

constinit LampChain chain = lamp_chain(warning_lamps::OilPressure, lamp_mil_oilpress_lamp_state);

constexpr Published published[] = {{&oil_pressure_state, "vt482oilpress"}};
constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables, .published = published});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
