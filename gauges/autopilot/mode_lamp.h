// A mode lamp's module from its row: lit while its mode is on and the master engaged, lit by the
// lamp test; a click asks the simulator to toggle the mode (without power, as every autopilot
// click). `Variables` is the module's refresh order, which differs from lamp to lamp; it carries
// the row's mode token and the master once each.
#pragma once

#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

namespace Vt482_AP {

using namespace frame;
using namespace frame::autopilot;

template <const ModeLamp& Row, class Variables>
struct ModeLampModule {
    static inline constinit Variables module_variables;

    static double GAUGE_CALLBACK lamp_state(IconElement*) {
        return master_gated_form(module_variables.template get<Row.mode_token>().value,
                                 module_variables.template get<token::ApMaster>());
    }

    static u32 GAUGE_CALLBACK button_click(u32, u32) {
        send_event(Row.event, 0);
        return switch_click();
    }

    using Records = PushButtonRecords<Row.button, lamp_state, button_click>;
    static constexpr auto& chain = Records::chain;
    static constexpr auto& mouse_areas = Records::mouse_areas;

    static constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});
};

}  // namespace Vt482_AP
