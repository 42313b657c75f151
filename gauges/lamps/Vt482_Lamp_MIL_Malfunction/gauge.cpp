// MALFUNCTION lamp: red while any of eighteen simulator failure inputs is not 0 or the salvo
// jettison has recorded an armed press ("recmalfunction"). It latches nothing itself.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit ModuleVariables<token::MainBusVoltage, token::Failure273, token::Failure274, token::Failure275,
                          token::Failure277, token::Failure278, token::EngineFailed, token::Failure887,
                          token::Failure279, token::Failure280, token::Failure281, token::Failure282,
                          token::Failure283, token::Failure284, token::Failure285, token::Failure286,
                          token::Failure287, token::Failure276, token::Failure288, 824>
    module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

// The failure inputs in the order they are tested: Failure887, EngineFailed, then Failure273 to
// Failure288.
constexpr const ModuleVariable* failure_inputs[] = {
    &module_variables.get<token::Failure887>(),
    &module_variables.get<token::EngineFailed>(),
    &module_variables.get<token::Failure273>(),
    &module_variables.get<token::Failure274>(),
    &module_variables.get<token::Failure275>(),
    &module_variables.get<token::Failure276>(),
    &module_variables.get<token::Failure277>(),
    &module_variables.get<token::Failure278>(),
    &module_variables.get<token::Failure279>(),
    &module_variables.get<token::Failure280>(),
    &module_variables.get<token::Failure281>(),
    &module_variables.get<token::Failure282>(),
    &module_variables.get<token::Failure283>(),
    &module_variables.get<token::Failure284>(),
    &module_variables.get<token::Failure285>(),
    &module_variables.get<token::Failure286>(),
    &module_variables.get<token::Failure287>(),
    &module_variables.get<token::Failure288>()};

constinit i32 recmalfunction_copy = 0;
constinit ModuleVariable recmalfunction_record = name_bound();

double GAUGE_CALLBACK lamp_mil_malfunction_lamp_state(IconElement*) {
    // Worked out afresh on every call: any input not exactly 0.0 (a NaN included) lights the lamp.
    i32 malfunction = 0;
    for (const ModuleVariable* input : failure_inputs)
        if (input->value != 0.0) malfunction = 1;
    if (recmalfunction_copy == 1) malfunction = 1;
    const double state = lamp_test_passes_the_level(malfunction);  // level 1 red, level 2 returns 2
    return main_bus_gate(state, main_bus);
}

constinit LampChain chain = lamp_chain(warning_lamps::Malfunction, lamp_mil_malfunction_lamp_state);

constexpr Read read[] = {read_lamptest, {&recmalfunction_record, &recmalfunction_copy, "recmalfunction"}};
constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables, .read = read});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
