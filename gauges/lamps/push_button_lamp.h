// A system push-button lamp's module from its row: its chain, its one click area, its click, and
// the whole module of a toggle push-button, whose rule is the same for all seven.
#pragma once

#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/push_buttons.h"

namespace annunciator {

// The click area of a lamp push-button.
constexpr MouseArea push_button(const PushButton& row, MouseCallback click) {
    return frame::lamp::push_button({row.click.x, row.click.y, row.click.width, row.click.height}, click);
}

// A toggle push-button: lit while the simulator reports its switch on, lit by any lamp test, dark
// on a dead bus; a click asks the simulator to toggle the switch.
template <const PushButton& Row>
struct TogglePushButton : RowLamp<TogglePushButton<Row>, BusOnly> {
    static constexpr const Lamp& lamp = Row.lamp;

    static double GAUGE_CALLBACK lamp_state(IconElement* self) {
        return main_bus_gate(lamp_test_lights_state_1(self->source_variable.value), TogglePushButton::main_bus());
    }

    static u32 GAUGE_CALLBACK button_click(u32, u32) {
        return push_button_click(TogglePushButton::main_bus(), Row.event);
    }

    static inline constinit ClickAreas<1> mouse_areas{push_button(Row, button_click)};
};

}  // namespace annunciator
