// AOA indexer lamp: green inside the angle-of-attack band, red outside it, dark with the gear up
// or on the ground.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_aoaw_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_aoaw_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_aoaw_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::AngleOfAttack),
    variable(token::MainBusVoltage),
    variable(token::OnGround),
    variable(token::GearPosition),
};
const ModuleVariable& angle_of_attack = module_variables[0];
const ModuleVariable& main_bus = module_variables[1];
const ModuleVariable& on_ground = module_variables[2];
const ModuleVariable& gear = module_variables[3];

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_aoaw_lamp_state(IconElement*) {
    // 1. The angle as a fraction of full scale.
    const double r = angle_of_attack.value / 32767;
    // 2. Green in the band from 0.5 to 0.6, both ends included, red outside it.
    double state = (r < 0.5 || r > 0.6) ? 2.0 : 1.0;
    // 3. Gear up: dark.
    if (gear.value == 0.0) state = 0.0;
    // 4. On the ground: dark.
    if (on_ground.value == 1.0) state = 0.0;
    // 5. Lamp test: level 1 green, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 6. Main-bus gate; return.
    return main_bus_gate(state, main_bus);
}

constexpr ServicePlan service_plan = lamp_service_plan({.module_variables = module_variables});

void GAUGE_CALLBACK lamp_mil_aoaw_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_AOAW", mouse_areas, lamp_mil_aoaw_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
