// ALT WARN lamp: yellow from 43000 feet, red above 45000; above 46000 it sends AltitudeAboveLimit on
// every call. Publishes the red face as "vt482altitw".
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

// In feet, set by the first start.
constinit i32 altitude_limit = 0;
constinit i32 altitude_floor = 0;
constinit i32 altitude_warning_state = 0;  // "vt482altitw"

constinit ModuleVariables<token::Altitude, token::WarningAltitude, token::MainBusVoltage> module_variables;
const ModuleVariable& warning_altitude = module_variables.get<token::WarningAltitude>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_altitw_lamp_state(IconElement*) {
    const i32 feet = to_int32(3.28 * warning_altitude.value);
    double state = 1.0;
    if (feet > altitude_limit - 1000) state = 2.0;
    if (feet < altitude_floor) state = 0.0;
    // Above the limit, whatever the test and the bus.
    if (feet > altitude_limit) send_event(event::AltitudeAboveLimit, 0);
    state = lamp_test_passes_the_level(state);  // level 1 yellow, level 2 red
    state = main_bus_gate(state, main_bus);
    // Published after the test and the gate.
    altitude_warning_state = state == 2.0 ? 1 : 0;
    return state;
}

void one_time_block() {
    altitude_limit = 46000;
    altitude_floor = 43000;
}

constinit LampChain chain = lamp_chain(warning_lamps::AltitudeWarning, lamp_mil_altitw_lamp_state);

constexpr Published published[] = {{&altitude_warning_state, "vt482altitw"}};
constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .start = one_time_block});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
