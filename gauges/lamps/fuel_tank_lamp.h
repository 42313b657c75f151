// A fuel-tank lamp's module from its row and its module variables (all tanks refresh the main
// bus; one refreshes a record more).
#pragma once

#include "gauges/lamps/fuel_tanks.h"
#include "gauges/lamps/lamp_module.h"

namespace annunciator {

// White while the tank holds more than its low limit, red when it is empty, and the level plus
// one in between (past the last picture: the simulator decides what it draws); the lamp test
// shows LOW at level 1 and EMPT at level 2.
template <const FuelTank& Row, class Variables = BusOnly>
struct FuelTankLamp : RowLamp<FuelTankLamp<Row, Variables>, Variables> {
    static constexpr const Lamp& lamp = Row.lamp;

    static double GAUGE_CALLBACK lamp_state(IconElement* self) {
        const double state = one_above(self->source_variable.value, Row.low_limit) + 1.0;
        return main_bus_gate(lamp_test_maps(state, 3.0, 1.0), FuelTankLamp::main_bus());
    }
};

}  // namespace annunciator
