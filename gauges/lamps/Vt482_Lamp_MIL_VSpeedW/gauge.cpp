// VSPD WARN lamp: yellow beyond 6000 feet per minute up or down, red beyond 6600.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

// Thresholds in feet per minute, set by the first start.
constinit i32 climb_caution = 0;
constinit i32 climb_warning = 0;
constinit i32 descent_caution = 0;
constinit i32 descent_warning = 0;

constinit ModuleVariables<token::MainBusVoltage> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_vspeedw_lamp_state(IconElement* self) {
    const double feet_per_minute = 60 * self->source_variable.value;
    // Each threshold compared as a float, in this order.
    double state = 0.0;
    if (feet_per_minute < descent_caution) state = 1.0;
    if (feet_per_minute < descent_warning) state = 2.0;
    if (feet_per_minute > climb_caution) state = 1.0;
    if (feet_per_minute > climb_warning) state = 2.0;
    state = lamp_test_passes_the_level(state);  // level 1 yellow, level 2 red
    return main_bus_gate(state, main_bus);
}

void one_time_block() {
    climb_caution = 6000;
    climb_warning = 6600;
    descent_caution = -6000;
    descent_warning = -6600;
}

constinit LampChain chain = lamp_chain(warning_lamps::VerticalSpeedWarning, lamp_mil_vspeedw_lamp_state);

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables, .start = one_time_block});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
