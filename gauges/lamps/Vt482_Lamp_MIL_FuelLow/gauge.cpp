// FUEL LOW lamp: yellow FUEL LOW from 49 kg down, red FUEL EMPTY at 0 kg; publishes the state
// after the gate as "vt482_fuellow". The gate comes before the lamp test, so the test lights the
// lamp on a dead bus.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constexpr double KilogramsPerPound = 0.454;
constexpr i32 LowFuel = 49;  // kilograms

constinit i32 fuel_low_state = 0;  // "vt482_fuellow"

constinit ModuleVariables<token::TotalFuelWeight, token::MainBusVoltage> module_variables;
const ModuleVariable& fuel_weight = module_variables.get<token::TotalFuelWeight>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_fuellow_lamp_state(IconElement*) {
    const i32 kilograms = to_int32(KilogramsPerPound * fuel_weight.value);
    double state = kilograms <= LowFuel ? 1.0 : 0.0;
    if (kilograms == 0) state = 2.0;
    state = main_bus_gate(state, main_bus);
    fuel_low_state = to_int32(state);
    return lamp_test_passes_the_level(state);  // level 1 yellow, level 2 red
}

constinit LampChain chain = lamp_chain(warning_lamps::FuelLow, lamp_mil_fuellow_lamp_state);

constexpr Published published[] = {{&fuel_low_state, "vt482_fuellow"}};
constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables, .published = published});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
