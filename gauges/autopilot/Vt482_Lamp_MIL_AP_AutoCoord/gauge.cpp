// AUTOCOORD push-button: keeps auto-coordination on or off itself, with explicit on and off
// events, and switches it on when the module starts. The lamp shows the module's own state, not
// the simulator's; it is dark while the avionics master reads exactly 0.0.
#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

// 1 while the module holds auto-coordination on, 0 while off.
constinit i32 autocoord_on = 0;

constinit ModuleVariables<token::ApMaster, 0, token::AvionicsMaster> module_variables;
const ModuleVariable& avionics = module_variables.get<token::AvionicsMaster>();

double GAUGE_CALLBACK lamp_mil_ap_autocoord_lamp_state(IconElement*) {
    const double state = is_off(avionics) ? 0.0 : static_cast<double>(autocoord_on);
    return lamp::lamp_test_lights_state_1(state);
}

// Neither power nor the avionics master is asked: the event goes out and the state flips.
u32 GAUGE_CALLBACK lamp_mil_ap_autocoord_button_click(u32, u32) {
    if (autocoord_on == 1) {
        send_event(event::SetAutoCoordinationOff, 0);
        autocoord_on = 0;
    } else {
        send_event(event::SetAutoCoordinationOn, 0);
        autocoord_on = 1;
    }
    return switch_click();
}

// Once for each load of the module.
void switch_auto_coordination_on() {
    autocoord_on = 1;
    send_event(event::SetAutoCoordinationOn, 0);
}

using Records = Vt482_AP::PushButtonRecords<Vt482_AP::AutoCoord,
                                             lamp_mil_ap_autocoord_lamp_state,
                                             lamp_mil_ap_autocoord_button_click>;

constexpr ServicePlan plan =
    autopilot_service_plan({.module_variables = module_variables, .start = switch_auto_coordination_on});

}  // namespace

GAUGE_MODULE(Records::chain, Records::mouse_areas, plan);
