// STALL WARN lamp: yellow STALL WARNING near the stall speed, red STALL WARN below it or on the
// simulator's warning, less with the flaps out; dark on the ground. Publishes the red face as
// "vtstallw".
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_stallwarn_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_stallwarn_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x1100,
                                                       .token = token::StallWarning,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_stallwarn_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
    variable(token::IndicatedAirspeed),
    variable(token::FlapsPosition),
    variable(token::OnGround),
};
const ModuleVariable& main_bus = module_variables[0];
const ModuleVariable& airspeed = module_variables[1];
const ModuleVariable& flaps = module_variables[2];
const ModuleVariable& on_ground = module_variables[3];

// ---- Module state ----

constinit i32 stall_base_speed = 0;     // knots, set by the first start
constinit i32 flap_allowance = 0;       // knots: 0, 5 or 10
constinit i32 stall_warning_state = 0;  // "vtstallw"

constexpr Published published[] = {{&stall_warning_state, "vtstallw"}};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_stallwarn_lamp_state(IconElement* self) {
    // 1. The flaps lower the stall speed.
    flap_allowance = 0;
    if (flaps.value > 2000) flap_allowance = 5;
    if (flaps.value > 9000) flap_allowance = 10;
    // 2. The simulator's warning as it gives it.
    double state = self->source_variable.value;
    // 3. Near the stall speed yellow, below it red; the integer sums compared as floats.
    if (airspeed.value < stall_base_speed + 10 - flap_allowance) state = 2.0;
    if (airspeed.value < stall_base_speed - flap_allowance) state = 1.0;
    // 4. On the ground: dark.
    if (on_ground.value == 1.0) state = 0.0;
    // 5. Published before the test and the gate.
    stall_warning_state = state == 1.0 ? 1 : 0;
    // 6. Lamp test: level 1 yellow, level 2 red.
    state = lamp_test_maps(state, 2.0, 1.0);
    // 7. Main-bus gate; return.
    return main_bus_gate(state, main_bus);
}

void one_time_block() {
    stall_base_speed = 95;
    flap_allowance = 0;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables,
                                                          .published = published,
                                                          .start = one_time_block});

void GAUGE_CALLBACK lamp_mil_stallwarn_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_StallWarn", mouse_areas, lamp_mil_stallwarn_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
