// BATTERY V lamp: white above 23 volts; at or below it the lamp returns the voltage itself.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_battvolt_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_battvolt_service(GaugeHeader* gauge, u32 message, u32 extra);

constexpr double VoltageLimit = 23.0;

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::BatteryVoltage,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_battvolt_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
};
const ModuleVariable& main_bus = module_variables[0];

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_battvolt_lamp_state(IconElement* self) {
    // 1. White above the limit, else the voltage.
    const double volts = self->source_variable.value;
    double state = volts > VoltageLimit ? 1.0 : volts;
    // 2. Lamp test: level 1 white, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 3. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 4. Return the state.
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_battvolt_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_BattVolt", mouse_areas, lamp_mil_battvolt_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
