// GENERATORS lamp: red with the generator off line, white on line, dark on a dead bus. Its plate
// and state 0 are the red face; the dark face is state 2.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_generators_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_generators_service(GaugeHeader* gauge, u32 message, u32 extra);

constexpr double Red = 0.0;
constexpr double White = 1.0;
constexpr double Dark = 2.0;

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::GeneratorOnline,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_generators_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
};
const ModuleVariable& main_bus = module_variables[0];

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_generators_lamp_state(IconElement* self) {
    // 1. The generator state, held to 1 above.
    double state = self->source_variable.value;
    if (state > 1.0) state = White;
    // 2. Lamp test: white at any level, red at level 2.
    state = lamp_test_lights_state_1(state);
    if (lamp_test == 2) state = Red;
    // 3. Gate: a dead bus shows the dark face.
    state = main_bus_gate(state, main_bus, Dark);
    // 4. Return the state.
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_generators_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_Generators", mouse_areas, lamp_mil_generators_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
