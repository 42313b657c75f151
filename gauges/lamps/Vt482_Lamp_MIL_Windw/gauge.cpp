// WIND WARN lamp: white in a light wind, yellow from 10 knots, red from 16 knots.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_windw_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_windw_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 4,
                                                       .callback = lamp_mil_windw_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::WindSpeed),
    variable(token::MainBusVoltage),
};
const ModuleVariable& wind = module_variables[0];
const ModuleVariable& main_bus = module_variables[1];

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_windw_lamp_state(IconElement*) {
    // 1. The wind in whole knots.
    const i32 w = to_int32(wind.value);
    // 2. Red above 15, yellow above 9, white above 0, else dark.
    double state = w > 15 ? 3.0 : w > 9 ? 2.0 : w > 0 ? 1.0 : 0.0;
    // 3. Lamp test: level 1 white, level 2 red.
    state = lamp_test_maps(state, 1.0, 3.0);
    // 4. Main-bus gate; return.
    return main_bus_gate(state, main_bus);
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_windw_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_Windw", mouse_areas, lamp_mil_windw_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
