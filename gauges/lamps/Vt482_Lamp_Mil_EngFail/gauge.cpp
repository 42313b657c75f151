// ENGINE FAIL lamp: red while the engine has failed; the first failure seen while the module is
// loaded sends EngineFailureSeen once.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit i32 engine_fail_sent = 0;  // 1 once EngineFailureSeen has gone out

constinit ModuleVariables<token::MainBusVoltage, token::EngineFailed, 621> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& engine_failed = module_variables.get<token::EngineFailed>();

double GAUGE_CALLBACK lamp_mil_engfail_lamp_state(IconElement*) {
    double state = engine_failed.value;
    // Once, at the first failure seen, whatever the test and the bus.
    if (engine_fail_sent == 0 && engine_failed.value == 1.0) {
        send_event(event::EngineFailureSeen, 0);
        engine_fail_sent = 1;
    }
    state = lamp_test_lights_state_1(state);
    return main_bus_gate(state, main_bus);
}

void one_time_block() { engine_fail_sent = 0; }

constinit LampChain chain = lamp_chain(warning_lamps::EngineFail, lamp_mil_engfail_lamp_state);

// The zero-filled word the tooltip record names beside its text.
constinit u32 tooltip_data[1] = {};

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_tooltip("Reset", tooltip_data),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables, .start = one_time_block});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
