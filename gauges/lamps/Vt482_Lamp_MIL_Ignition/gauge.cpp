// IGNITION lamp: lit white while the ignition is on. It has no gate, so it and its test work on a
// dead bus, and it reads no module variables.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_ignition_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_ignition_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::IgnitionState,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_ignition_lamp_state});

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_ignition_lamp_state(IconElement* self) {
    // The ignition state; lamp test lights state 1; no gate.
    double state = self->source_variable.value;
    state = lamp_test_lights_state_1(state);
    return state;
}

constexpr ServicePlan service_plan = lamp_service_plan({});

void GAUGE_CALLBACK lamp_mil_ignition_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_Ignition", mouse_areas, lamp_mil_ignition_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
