// ICE WARN lamp: red in icing conditions (5 degrees and below), white while the pitot heat (and
// below 0 degrees also the de-ice) is on; publishes the shown state as "vt482icw".
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_icewarn_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_icewarn_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_icewarn_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
    variable(token::PitotHeatSwitch),
    variable(token::OutsideAirTemperature),
    variable(token::DeIceSwitch),
};
const ModuleVariable& main_bus = module_variables[0];
const ModuleVariable& pitot_heat = module_variables[1];
const ModuleVariable& air_temperature = module_variables[2];
const ModuleVariable& de_ice = module_variables[3];

// ---- Module state ----

constinit i32 ice_warning_state = 0;  // "vt482icw"

constexpr Published published[] = {{&ice_warning_state, "vt482icw"}};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_icewarn_lamp_state(IconElement*) {
    // 1. Whole degrees Celsius.
    const i32 n = to_int32(air_temperature.value);
    // 2. Icing from 5 degrees down: red.
    double state = n <= 5 ? 1.0 : 0.0;
    // 3. The pitot heat on: white.
    if (state == 1.0 && pitot_heat.value == 1.0) state = 2.0;
    // 4. Below 0 degrees: red again.
    if (n < 0) state = 1.0;
    // 5. Pitot heat and de-ice both on: white.
    if (pitot_heat.value + state + de_ice.value == 3.0) state = 2.0;
    // 6. Lamp test: level 1 white, level 2 red.
    state = lamp_test_maps(state, 2.0, 1.0);
    // 7. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 8. Published after the test and the gate.
    ice_warning_state = to_int32(state);
    // 9. Return the state.
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables,
                                                          .published = published});

void GAUGE_CALLBACK lamp_mil_icewarn_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_IceWarn", mouse_areas, lamp_mil_icewarn_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
