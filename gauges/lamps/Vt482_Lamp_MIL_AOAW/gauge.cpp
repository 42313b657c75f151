// AOA indexer lamp: green inside the angle-of-attack band, red outside it, dark with the gear up
// or on the ground.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit ModuleVariables<token::AngleOfAttack, token::MainBusVoltage, token::OnGround, token::GearPosition>
    module_variables;
const ModuleVariable& angle_of_attack = module_variables.get<token::AngleOfAttack>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& on_ground = module_variables.get<token::OnGround>();
const ModuleVariable& gear = module_variables.get<token::GearPosition>();

double GAUGE_CALLBACK lamp_mil_aoaw_lamp_state(IconElement*) {
    // The angle as a fraction of full scale: green from 0.5 to 0.6, both ends included.
    const double r = angle_of_attack.value / 32767;
    double state = (r < 0.5 || r > 0.6) ? 2.0 : 1.0;
    if (gear.value == 0.0) state = 0.0;
    if (on_ground.value == 1.0) state = 0.0;
    state = lamp_test_passes_the_level(state);  // level 1 green, level 2 red
    return main_bus_gate(state, main_bus);
}

constinit LampChain chain = lamp_chain(warning_lamps::AngleOfAttack, lamp_mil_aoaw_lamp_state);

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
