// A lamp module's records from its row: the chain of plate and icon, and the mouse-area list of a
// lamp with click areas.
#pragma once

#include <cstddef>

#include "frame/lamp.h"
#include "gauges/lamps/lamp_row.h"

namespace annunciator {

// A lamp file reads the frame, the lamp template and the lamp rows under this one name.
using namespace frame;
using namespace frame::lamp;

// The plate, then the icon over it with the callback that works out its state.
constexpr LampChain lamp_chain(const Lamp& lamp, IconCallback state) {
    return LampChain{StaticImage{.bitmap_id = lamp.plate_id},
                     Icon{.bitmap_id = lamp.icon_base,
                          .position = lamp.icon_at,
                          .token = lamp.token,
                          .state_count = lamp.state_count(),
                          .callback = state}};
}

// 1 above the limit, the value itself at or below it (a NaN included): the rule of the lamps that
// show a level, a voltage or a switch as the simulator gives it until it passes their limit.
constexpr double one_above(double value, double limit) { return value > limit ? 1.0 : value; }

// What a lamp made whole from its row holds, for the family template `Module` that derives from it
// and gives `lamp` (its row's lamp) and `lamp_state` (the family's rule): its module variables,
// its chain and its plan.
template <class Module, class Variables>
struct RowLamp {
    static inline constinit Variables module_variables;

    static const ModuleVariable& main_bus() { return module_variables.template get<token::MainBusVoltage>(); }

    static inline constinit LampChain chain = lamp_chain(Module::lamp, Module::lamp_state);
    static constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables});
};

using BusOnly = ModuleVariables<token::MainBusVoltage>;

// The mouse areas of a lamp with click areas: its click areas between the begin and end records.
template <std::size_t N>
struct ClickAreas {
    MouseArea areas[N + 3];

    template <class... Areas>
    constexpr ClickAreas(const Areas&... clicks) : areas{mouse_begin(), clicks..., mouse_end(), mouse_list_end()} {}

    constexpr operator MouseArea*() { return areas; }
};
template <class... Areas>
ClickAreas(const Areas&...) -> ClickAreas<sizeof...(Areas)>;

}  // namespace annunciator
