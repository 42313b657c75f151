// STDBY VAC push-button: lit white while the standby vacuum is on, red while the suction is low
// whatever the switch; a click toggles the standby vacuum.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_stbyvac_lamp_state(IconElement* self);
u32 GAUGE_CALLBACK lamp_mil_stbyvac_button_click(u32, u32);
void GAUGE_CALLBACK lamp_mil_stbyvac_service(GaugeHeader* gauge, u32 message, u32 extra);

constexpr double SuctionLimit = 1.5;
constexpr double Red = 2.0;

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::StandbyVacuumSwitch,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_stbyvac_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::SuctionPressure),
    variable(token::MainBusVoltage),
};
const ModuleVariable& suction = module_variables[0];
const ModuleVariable& main_bus = module_variables[1];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    push_button({7, 7, 135, 36}, lamp_mil_stbyvac_button_click),
    mouse_end(),
    mouse_list_end(),
};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_stbyvac_lamp_state(IconElement* self) {
    // 1. The switch state as the simulator gives it.
    double state = self->source_variable.value;
    // 2. Low suction shows red, whatever the switch.
    if (suction.value < SuctionLimit) state = Red;
    // 3. Lamp test: level 1 white, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 4. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 5. Return the state.
    return state;
}

u32 GAUGE_CALLBACK lamp_mil_stbyvac_button_click(u32, u32) {
    return push_button_click(main_bus, event::ToggleStandbyVacuum);
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_stbyvac_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_StByVac", mouse_areas, lamp_mil_stbyvac_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
