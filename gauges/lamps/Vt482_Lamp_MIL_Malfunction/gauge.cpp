// MALFUNCTION lamp: red while any of eighteen simulator failure inputs is not 0 or the salvo
// jettison has recorded an armed press ("recmalfunction"). It latches nothing itself.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_malfunction_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_malfunction_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x1100,
                                                       .position = {1, 1},
                                                       .token = 0,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_malfunction_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
    variable(273),
    variable(274),
    variable(275),
    variable(277),
    variable(278),
    variable(token::EngineFailed),
    variable(887),
    variable(279),
    variable(280),
    variable(281),
    variable(282),
    variable(283),
    variable(284),
    variable(285),
    variable(286),
    variable(287),
    variable(276),
    variable(288),
    variable(824),  // refreshed, never read
};
const ModuleVariable& main_bus = module_variables[0];

// The failure inputs in the order they are tested: token 887, EngineFailed, then 273 to 288.
constexpr const ModuleVariable* failure_inputs[] = {
    &module_variables[7],  &module_variables[6],  &module_variables[1],  &module_variables[2],
    &module_variables[3],  &module_variables[17], &module_variables[4],  &module_variables[5],
    &module_variables[8],  &module_variables[9],  &module_variables[10], &module_variables[11],
    &module_variables[12], &module_variables[13], &module_variables[14], &module_variables[15],
    &module_variables[16], &module_variables[18],
};

// ---- Named variables read, in bind order ----

constinit i32 recmalfunction_copy = 0;
constinit ModuleVariable recmalfunction_record = name_bound();

constexpr Read read[] = {
    read_lamptest,
    {&recmalfunction_record, &recmalfunction_copy, "recmalfunction"},
};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_malfunction_lamp_state(IconElement*) {
    // 1. Worked out afresh on every call.
    i32 m = 0;
    // 2. Any input not exactly 0.0 (a NaN included) lights the lamp.
    for (const ModuleVariable* input : failure_inputs)
        if (input->value != 0.0) m = 1;
    // 3. An armed salvo jettison.
    if (recmalfunction_copy == 1) m = 1;
    // 4. The state.
    double state = m;
    // 5. Lamp test: level 1 red, level 2 returns 2.
    state = lamp_test_passes_the_level(state);
    // 6. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 7. Return the state.
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables, .read = read});

void GAUGE_CALLBACK lamp_mil_malfunction_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header =
    header("Vt482_Lamp_MIL_Malfunction", mouse_areas, lamp_mil_malfunction_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
