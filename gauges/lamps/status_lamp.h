// A status lamp's module from its row and its module variables.
#pragma once

#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/status_lamps.h"

namespace annunciator {

template <const StatusLamp& Row, class Variables = frame::ModuleVariables<frame::token::MainBusVoltage>>
struct StatusLampModule {
    static inline constinit Variables module_variables;

    static double GAUGE_CALLBACK lamp_state(frame::IconElement* self) {
        const double value = self->source_variable.value;
        double state = value > Row.lit_above ? 1.0 : value;
        if constexpr (Row.test == LampTest::PassesTheLevel)
            state = frame::lamp::lamp_test_passes_the_level(state);
        else
            state = frame::lamp::lamp_test_lights_state_1(state);
        if constexpr (Row.gated)
            state = frame::lamp::main_bus_gate(state, module_variables.template get<frame::token::MainBusVoltage>());
        return state;
    }

    static inline constinit frame::lamp::LampChain chain = lamp_chain(Row.lamp, lamp_state);
    static constexpr frame::ServicePlan plan =
        frame::lamp::lamp_service_plan({.module_variables = module_variables});
};

}  // namespace annunciator
