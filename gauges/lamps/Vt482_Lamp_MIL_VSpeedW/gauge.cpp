// VSPD WARN lamp: yellow beyond 6000 feet per minute up or down, red beyond 6600.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_vspeedw_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_vspeedw_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x1100,
                                                       .position = {1, 1},
                                                       .token = token::VerticalSpeed,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_vspeedw_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
};
const ModuleVariable& main_bus = module_variables[0];

// ---- Module state ----

// Thresholds in feet per minute, set by the first start.
constinit i32 climb_caution = 0;
constinit i32 climb_warning = 0;
constinit i32 descent_caution = 0;
constinit i32 descent_warning = 0;

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_vspeedw_lamp_state(IconElement* self) {
    // 1. Feet per second to feet per minute.
    const double v = 60 * self->source_variable.value;
    // 2. Each threshold compared as a float, in this order.
    double state = 0.0;
    if (v < descent_caution) state = 1.0;
    if (v < descent_warning) state = 2.0;
    if (v > climb_caution) state = 1.0;
    if (v > climb_warning) state = 2.0;
    // 3. Lamp test: level 1 yellow, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 4. Main-bus gate; return.
    return main_bus_gate(state, main_bus);
}

void one_time_block() {
    climb_caution = 6000;
    climb_warning = 6600;
    descent_caution = -6000;
    descent_warning = -6600;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables,
                                                          .start = one_time_block});

void GAUGE_CALLBACK lamp_mil_vspeedw_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_VSpeedW", mouse_areas, lamp_mil_vspeedw_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
