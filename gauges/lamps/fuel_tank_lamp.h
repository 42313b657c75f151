// A fuel-tank lamp's module from its row and its module variables (all tanks refresh the main
// bus; one refreshes a record more).
#pragma once

#include "gauges/lamps/fuel_tanks.h"
#include "gauges/lamps/lamp_module.h"

namespace annunciator {

// White while the tank holds more than its low limit, red when it is empty, and the level plus
// one in between (past the last picture: the simulator decides what it draws); the lamp test
// shows LOW at level 1 and EMPT at level 2.
template <const FuelTank& Row, class Variables = frame::ModuleVariables<frame::token::MainBusVoltage>>
struct FuelTankLamp {
    static inline constinit Variables module_variables;

    static double GAUGE_CALLBACK lamp_state(frame::IconElement* self) {
        const double level = self->source_variable.value;
        const double r = level > Row.low_limit ? 1.0 : level;
        const double state = frame::lamp::lamp_test_maps(r + 1.0, 3.0, 1.0);
        return frame::lamp::main_bus_gate(state, module_variables.template get<frame::token::MainBusVoltage>());
    }

    static inline constinit frame::lamp::LampChain chain = lamp_chain(Row.lamp, lamp_state);
    static constexpr frame::ServicePlan plan =
        frame::lamp::lamp_service_plan({.module_variables = module_variables});
};

}  // namespace annunciator
