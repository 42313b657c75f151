// LNDG LITE push-button: lit white while the landing lights are on; a click toggles them.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_lndlite_lamp_state(IconElement* self);
u32 GAUGE_CALLBACK lamp_mil_lndlite_button_click(u32, u32);
void GAUGE_CALLBACK lamp_mil_lndlite_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::LandingLightsSwitch,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_lndlite_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {variable(token::MainBusVoltage)};
const ModuleVariable& main_bus = module_variables[0];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    push_button({5, 5, 138, 38}, lamp_mil_lndlite_button_click),
    mouse_end(),
    mouse_list_end(),
};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_lndlite_lamp_state(IconElement* self) {
    // 1. The switch state as the simulator gives it.
    double state = self->source_variable.value;
    // 2. Lamp test.
    state = lamp_test_lights_state_1(state);
    // 3. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 4. Return the state.
    return state;
}

u32 GAUGE_CALLBACK lamp_mil_lndlite_button_click(u32, u32) {
    return push_button_click(main_bus, event::ToggleLandingLights);
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_lndlite_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_LndLite", mouse_areas, lamp_mil_lndlite_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
