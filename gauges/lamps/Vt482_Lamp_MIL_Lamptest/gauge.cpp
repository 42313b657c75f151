// LAMP TEST lamp: shows the lamp-test level while a test runs, dark on one call in ten so that it
// blinks. It reads no simulator value and has no gate.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_lamptest_lamp_state(IconElement* self);
void GAUGE_CALLBACK lamp_mil_lamptest_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1100, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 2,
                                                       .callback = lamp_mil_lamptest_lamp_state});

// ---- Module state ----

constinit i32 blink_count = 0;  // lit calls in the current run, 0 to 9

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_lamptest_lamp_state(IconElement*) {
    // 1. The lamp-test level.
    i32 v = lamp_test;
    // 2. The tenth call of a run is dark.
    if (blink_count > 8) v = 0;
    // 3. Count the lit calls; a dark call starts a new run.
    if (v == 0)
        blink_count = 0;
    else
        blink_count = blink_count + 1;
    // 4. No gate: the lamp works on a dead bus.
    return v;
}

void one_time_block() { blink_count = 0; }

constexpr ServicePlan service_plan = lamp_service_plan({.start = one_time_block});

void GAUGE_CALLBACK lamp_mil_lamptest_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_Lamptest", mouse_areas, lamp_mil_lamptest_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
