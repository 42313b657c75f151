// G WARN lamp: red from 6 g up and from -3 g down; publishes the condition as "vt482gw".
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_gwarn_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_gwarn_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_gwarn_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::LoadFactor),
    variable(token::MainBusVoltage),
};
const ModuleVariable& load_factor = module_variables[0];
const ModuleVariable& main_bus = module_variables[1];

// ---- Module state ----

constinit i32 g_warning_state = 0;  // "vt482gw"

constexpr Published published[] = {{&g_warning_state, "vt482gw"}};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_gwarn_lamp_state(IconElement*) {
    // 1. Whole g, toward zero.
    const i32 n = to_int32(load_factor.value / 624);
    // 2. Out of limits: lit.
    double state = (n > 5 || n < -2) ? 1.0 : 0.0;
    // 3. Published before the test and the gate.
    g_warning_state = state == 1.0 ? 1 : 0;
    // 4. Lamp test.
    state = lamp_test_lights_state_1(state);
    // 5. Main-bus gate; return.
    return main_bus_gate(state, main_bus);
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables,
                                                          .published = published});

void GAUGE_CALLBACK lamp_mil_gwarn_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_GWarn", mouse_areas, lamp_mil_gwarn_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
