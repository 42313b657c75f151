// MALFUNCTION lamp: red while any of eighteen simulator failure inputs is not 0 or the salvo
// jettison has recorded an armed press ("recmalfunction"). It latches nothing itself.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit ModuleVariables<token::MainBusVoltage, 273, 274, 275, 277, 278, token::EngineFailed, 887, 279, 280, 281, 282,
                          283, 284, 285, 286, 287, 276, 288, 824>
    module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

// The failure inputs in the order they are tested: token 887, EngineFailed, then 273 to 288.
constexpr const ModuleVariable* failure_inputs[] = {
    &module_variables.get<887>(), &module_variables.get<token::EngineFailed>(),
    &module_variables.get<273>(), &module_variables.get<274>(),
    &module_variables.get<275>(), &module_variables.get<276>(),
    &module_variables.get<277>(), &module_variables.get<278>(),
    &module_variables.get<279>(), &module_variables.get<280>(),
    &module_variables.get<281>(), &module_variables.get<282>(),
    &module_variables.get<283>(), &module_variables.get<284>(),
    &module_variables.get<285>(), &module_variables.get<286>(),
    &module_variables.get<287>(), &module_variables.get<288>()};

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
