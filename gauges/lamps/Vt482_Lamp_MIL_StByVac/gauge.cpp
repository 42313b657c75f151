// STDBY VAC push-button: lit white while the standby vacuum is on, red while the suction is low
// whatever the switch; a click toggles the standby vacuum.
#include "gauges/lamps/push_button_lamp.h"

using namespace annunciator;
using push_buttons::StandbyVacuum;

namespace {

constexpr double SuctionLimit = 1.5;
constexpr double Red = 2.0;

constinit ModuleVariables<token::SuctionPressure, token::MainBusVoltage> module_variables;
const ModuleVariable& suction = module_variables.get<token::SuctionPressure>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_stbyvac_lamp_state(IconElement* self) {
    double state = self->source_variable.value;
    if (suction.value < SuctionLimit) state = Red;
    state = lamp_test_passes_the_level(state);
    return main_bus_gate(state, main_bus);
}

u32 GAUGE_CALLBACK lamp_mil_stbyvac_button_click(u32, u32) { return push_button_click(main_bus, StandbyVacuum.event); }

constinit LampChain chain = lamp_chain(StandbyVacuum.lamp, lamp_mil_stbyvac_lamp_state);
constinit ClickAreas mouse_areas{push_button(StandbyVacuum, lamp_mil_stbyvac_button_click)};

constexpr ServicePlan plan = lamp_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
