// A status lamp's module from its row and its module variables.
#pragma once

#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/status_lamps.h"

namespace annunciator {

// Row is a template argument, so lamp_state, which receives only the element, has its row's rules
// fixed at compile time.
template <const StatusLamp& Row, class Variables = BusOnly>
struct StatusLampModule : RowLamp<StatusLampModule<Row, Variables>, Variables> {
    static constexpr const Lamp& lamp = Row.lamp;

    static double GAUGE_CALLBACK lamp_state(IconElement* self) {
        double state = one_above(self->source_variable.value, Row.lit_above);
        if constexpr (Row.test == LampTest::PassesTheLevel)
            state = lamp_test_passes_the_level(state);
        else
            state = lamp_test_lights_state_1(state);
        // Gating follows the lamp test, so a dead bus darkens a gated lamp even under test.
        // Ungated rows discard this call.
        if constexpr (Row.gated) state = main_bus_gate(state, StatusLampModule::main_bus());
        return state;
    }
};

}  // namespace annunciator
