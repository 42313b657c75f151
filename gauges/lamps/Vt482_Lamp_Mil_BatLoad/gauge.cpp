// BATT LOAD lamp: grades the battery current into white, green, yellow and red; red also with the
// generator off line at no load and while token 759 reads exactly 0.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_batload_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_batload_service(GaugeHeader* gauge, u32 message, u32 extra);

constexpr double White = 1.0;
constexpr double Green = 2.0;
constexpr double Yellow = 3.0;
constexpr double Red = 4.0;

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::BatteryLoad,
                                                       .state_count = 5,
                                                       .callback = lamp_mil_batload_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
    variable(759),  // red while exactly 0.0
    variable(token::GeneratorOnline),
};
const ModuleVariable& main_bus = module_variables[0];
const ModuleVariable& token_759 = module_variables[1];
const ModuleVariable& generator = module_variables[2];

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_batload_lamp_state(IconElement* self) {
    const double load = self->source_variable.value;
    // 1. White with the generator on line, else red; each later step that applies replaces it.
    double state = generator.value > 0.0 ? White : Red;
    // 2. to 5. The load bands.
    if (load > 0.1) state = Green;
    if (load > 1.0) state = Yellow;
    if (load > 1.8) state = Red;
    if (load < -1.0) state = Red;
    // 6. Token 759 at exactly 0.0 shows red.
    if (token_759.value == 0.0) state = Red;
    // 7. Lamp test: level 1 green, level 2 red.
    state = lamp_test_maps(state, Green, Red);
    // 8. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 9. Return the state.
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_batload_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_Mil_BatLoad", mouse_areas, lamp_mil_batload_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
