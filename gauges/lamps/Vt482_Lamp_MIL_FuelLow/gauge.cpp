// FUEL LOW lamp: yellow FUEL LOW from 49 kg down, red FUEL EMPTY at 0 kg; publishes the state
// after the gate as "vt482_fuellow". The gate comes before the lamp test, so the test lights the
// lamp on a dead bus.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_fuellow_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_fuellow_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_fuellow_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::TotalFuelWeight),
    variable(token::MainBusVoltage),
};
const ModuleVariable& fuel_weight = module_variables[0];
const ModuleVariable& main_bus = module_variables[1];

// ---- Module state ----

constinit i32 fuel_low_state = 0;  // "vt482_fuellow"

constexpr Published published[] = {{&fuel_low_state, "vt482_fuellow"}};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_fuellow_lamp_state(IconElement*) {
    // 1. Pounds to whole kilograms.
    const i32 n = to_int32(0.454 * fuel_weight.value);
    // 2. Low from 49 kg down, empty at 0 kg.
    double state = n <= 49 ? 1.0 : 0.0;
    if (n == 0) state = 2.0;
    // 3. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 4. Published after the gate and before the test.
    fuel_low_state = to_int32(state);
    // 5. Lamp test: level 1 yellow, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 6. Return the state.
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables,
                                                          .published = published});

void GAUGE_CALLBACK lamp_mil_fuellow_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_FuelLow", mouse_areas, lamp_mil_fuellow_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
