// ENGINE FAIL lamp: red while the engine has failed; the first failure seen while the module is
// loaded sends event 66378 once.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_engfail_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_engfail_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_engfail_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
    variable(token::EngineFailed),
    variable(621),  // refreshed, never read
};
const ModuleVariable& main_bus = module_variables[0];
const ModuleVariable& engine_failed = module_variables[1];

// ---- Module state ----

constinit i32 engine_fail_sent = 0;  // 1 once event 66378 has gone out

// The zero-filled word the tooltip record names beside its text.
constinit u32 tooltip_data[1] = {};

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_tooltip("Reset", tooltip_data),
    mouse_end(),
    mouse_list_end(),
};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_engfail_lamp_state(IconElement*) {
    // 1. The failure as the simulator gives it.
    double state = engine_failed.value;
    // 2. Once, at the first failure seen, whatever the test and the bus.
    if (engine_fail_sent == 0 && engine_failed.value == 1.0) {
        send_event(66378, 0);
        engine_fail_sent = 1;
    }
    // 3. Lamp test.
    state = lamp_test_lights_state_1(state);
    // 4. Main-bus gate; return.
    return main_bus_gate(state, main_bus);
}

void one_time_block() { engine_fail_sent = 0; }

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables,
                                                          .start = one_time_block});

void GAUGE_CALLBACK lamp_mil_engfail_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_Mil_EngFail", mouse_areas, lamp_mil_engfail_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
