// ICE WARN lamp: red in icing conditions (5 degrees and below), white while the pitot heat (and
// below 0 degrees also the de-ice) is on; publishes the shown state as "vt482icw".
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit i32 ice_warning_state = 0;  // "vt482icw"

constinit ModuleVariables<token::MainBusVoltage, token::PitotHeatSwitch, token::OutsideAirTemperature,
                          token::DeIceSwitch>
    module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& pitot_heat = module_variables.get<token::PitotHeatSwitch>();
const ModuleVariable& air_temperature = module_variables.get<token::OutsideAirTemperature>();
const ModuleVariable& de_ice = module_variables.get<token::DeIceSwitch>();

double GAUGE_CALLBACK lamp_mil_icewarn_lamp_state(IconElement*) {
    const i32 celsius = to_int32(air_temperature.value);
    double state = celsius <= 5 ? 1.0 : 0.0;
    if (state == 1.0 && pitot_heat.value == 1.0) state = 2.0;
    if (celsius < 0) state = 1.0;
    // Pitot heat and de-ice both on: white, also below 0 degrees.
    if (pitot_heat.value + state + de_ice.value == 3.0) state = 2.0;
    state = lamp_test_maps(state, 2.0, 1.0);  // level 1 white, level 2 red
    state = main_bus_gate(state, main_bus);
    // Published after the test and the gate.
    ice_warning_state = to_int32(state);
    return state;
}

constinit LampChain chain = lamp_chain(warning_lamps::IceWarning, lamp_mil_icewarn_lamp_state);

constexpr Published published[] = {{&ice_warning_state, "vt482icw"}};
constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables, .published = published});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
