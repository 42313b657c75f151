// OXY WARN lamp: red while the oxygen pressure is low.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_oxyw_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_oxyw_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x1100,
                                                       .position = {1, 1},
                                                       .token = 0,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_oxyw_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::SuctionPressure),
    variable(token::MainBusVoltage),
};
const ModuleVariable& oxygen = module_variables[0];
const ModuleVariable& main_bus = module_variables[1];

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_oxyw_lamp_state(IconElement*) {
    // 1. Red when low.
    double state = oxygen.value < 1.0 ? 1.0 : 0.0;
    // 2. Lamp test: level 1 red, level 2 returns 2.
    state = lamp_test_passes_the_level(state);
    // 3. Main-bus gate; return.
    return main_bus_gate(state, main_bus);
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_oxyw_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_OxyW", mouse_areas, lamp_mil_oxyw_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
