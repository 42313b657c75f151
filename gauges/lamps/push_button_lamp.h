// A system push-button lamp's module from its row: its chain, its one click area, its click, and
// the whole module of a toggle push-button, whose rule is the same for all seven.
#pragma once

#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/push_buttons.h"

namespace annunciator {

// The mouse areas of a lamp push-button: its one click area between the begin and end records.
struct PushButtonAreas {
    frame::MouseArea areas[4];

    constexpr PushButtonAreas(const PushButton& row, frame::MouseCallback click)
        : areas{frame::mouse_begin(),
                frame::lamp::push_button({row.click.x, row.click.y, row.click.width, row.click.height}, click),
                frame::mouse_end(), frame::mouse_list_end()} {}

    constexpr operator frame::MouseArea*() { return areas; }
};

// A toggle push-button: lit while the simulator reports its switch on, lit by any lamp test, dark
// on a dead bus; a click asks the simulator to toggle the switch.
template <const PushButton& Row>
struct TogglePushButton {
    static inline constinit frame::ModuleVariables<frame::token::MainBusVoltage> module_variables;

    static const frame::ModuleVariable& main_bus() {
        return module_variables.template get<frame::token::MainBusVoltage>();
    }

    static double GAUGE_CALLBACK lamp_state(frame::IconElement* self) {
        const double state = frame::lamp::lamp_test_lights_state_1(self->source_variable.value);
        return frame::lamp::main_bus_gate(state, main_bus());
    }

    static frame::u32 GAUGE_CALLBACK button_click(frame::u32, frame::u32) {
        return frame::lamp::push_button_click(main_bus(), Row.event);
    }

    static inline constinit frame::lamp::LampChain chain = lamp_chain(Row.lamp, lamp_state);
    static inline constinit PushButtonAreas mouse_areas{Row, button_click};
    static constexpr frame::ServicePlan plan =
        frame::lamp::lamp_service_plan({.module_variables = module_variables});
};

}  // namespace annunciator
