// OVERSPEED lamp: lit red while the simulator's overspeed warning is on.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_overspwarn_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_overspwarn_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::OverspeedWarning,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_overspwarn_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
};
const ModuleVariable& main_bus = module_variables[0];

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_overspwarn_lamp_state(IconElement* self) {
    // The warning flag; lamp test lights state 1; main-bus gate.
    double state = self->source_variable.value;
    state = lamp_test_lights_state_1(state);
    state = main_bus_gate(state, main_bus);
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_overspwarn_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_OverSpWarn", mouse_areas, lamp_mil_overspwarn_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
