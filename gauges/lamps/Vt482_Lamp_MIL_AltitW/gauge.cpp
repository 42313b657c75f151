// ALT WARN lamp: yellow from 43000 feet, red above 45000; above 46000 it sends event 66531 on
// every call. Publishes the red face as "vt482altitw".
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_altitw_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_altitw_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_altitw_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::Altitude),  // refreshed, never read
    variable(token::WarningAltitude),
    variable(token::MainBusVoltage),
};
const ModuleVariable& warning_altitude = module_variables[1];
const ModuleVariable& main_bus = module_variables[2];

// ---- Module state ----

// In feet, set by the first start.
constinit i32 altitude_limit = 0;
constinit i32 altitude_floor = 0;
constinit i32 altitude_warning_state = 0;  // "vt482altitw"

constexpr Published published[] = {{&altitude_warning_state, "vt482altitw"}};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_altitw_lamp_state(IconElement*) {
    // 1. Metres to whole feet.
    const i32 n = to_int32(3.28 * warning_altitude.value);
    // 2. Integer comparisons.
    double state = 1.0;
    if (n > altitude_limit - 1000) state = 2.0;
    if (n < altitude_floor) state = 0.0;
    // 3. Above the limit, whatever the test and the bus.
    if (n > altitude_limit) send_event(66531, 0);
    // 4. Lamp test: level 1 yellow, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 5. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 6. Published after the test and the gate.
    altitude_warning_state = state == 2.0 ? 1 : 0;
    // 7. Return the state.
    return state;
}

void one_time_block() {
    altitude_limit = 46000;
    altitude_floor = 43000;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables,
                                                          .published = published,
                                                          .start = one_time_block});

void GAUGE_CALLBACK lamp_mil_altitw_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_AltitW", mouse_areas, lamp_mil_altitw_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
