// OIL PRESS lamp: always lit on a live bus, white at normal oil pressure and red when it is low;
// publishes 2 for low and 1 otherwise as "vt482oilpress".
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_oilpress_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_oilpress_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x1100,
                                                       .position = {1, 1},
                                                       .token = 0,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_oilpress_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::OilPressure),
    variable(token::MainBusVoltage),
};
const ModuleVariable& oil_pressure = module_variables[0];
const ModuleVariable& main_bus = module_variables[1];

// ---- Module state ----

constinit i32 oil_pressure_state = 0;  // "vt482oilpress"

constexpr Published published[] = {{&oil_pressure_state, "vt482oilpress"}};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_oilpress_lamp_state(IconElement*) {
    // 1. Multiplied in this order.
    const double q = (oil_pressure.value * 0.000479) * 0.25;
    // 2. Red when low, else white.
    const i32 pressure_state = q < 0.6 ? 2 : 1;
    double state = pressure_state;
    // 3. Published before the test and the gate.
    oil_pressure_state = pressure_state;
    // 4. Lamp test: level 1 white, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 5. Main-bus gate; return.
    return main_bus_gate(state, main_bus);
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables,
                                                          .published = published});

void GAUGE_CALLBACK lamp_mil_oilpress_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_OilPress", mouse_areas, lamp_mil_oilpress_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
