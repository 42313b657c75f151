// RTIP fuel-tank lamp: white while the right tip tank holds fuel, red when it is empty. At a low
// level (above 0 up to the limit) it returns the level plus one.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_fuel_rtip_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_fuel_rtip_service(GaugeHeader* gauge, u32 message, u32 extra);

// 5 % of a full tank (8388608), rounded down.
constexpr double LowLimit = 419430.0;

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x1100,
                                                       .token = token::RightTipTankLevel,
                                                       .state_count = 4,
                                                       .callback = lamp_fuel_rtip_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
};
const ModuleVariable& main_bus = module_variables[0];

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_fuel_rtip_lamp_state(IconElement* self) {
    // 1. A level above the limit counts as 1.
    const double level = self->source_variable.value;
    double r = level;
    if (level > LowLimit) r = 1.0;
    // 2. 2 (white) above the limit, 1 (red) when empty, level + 1 in between.
    double state = r + 1.0;
    // 3. Lamp test: level 1 yellow LOW, level 2 red EMPT.
    state = lamp_test_maps(state, 3.0, 1.0);
    // 4. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 5. Return the state.
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_fuel_rtip_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_Fuel_RTip", mouse_areas, lamp_fuel_rtip_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
