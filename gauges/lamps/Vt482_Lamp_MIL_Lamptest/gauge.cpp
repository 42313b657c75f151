// LAMP TEST lamp: shows the lamp-test level while a test runs, dark on one call in ten so that it
// blinks. It reads no simulator value and has no gate, so it works on a dead bus.
#include "gauges/lamps/lamp_module.h"
#include "gauges/lamps/warning_lamps.h"

using namespace annunciator;

namespace {

constinit i32 blink_count = 0;  // lit calls in the current run, 0 to 9

double GAUGE_CALLBACK lamp_mil_lamptest_lamp_state(IconElement*) {
    i32 level = lamp_test;
    if (blink_count > 8) level = 0;
    // A dark call starts a new run.
    if (level == 0)
        blink_count = 0;
    else
        blink_count = blink_count + 1;
    return level;
}

void one_time_block() { blink_count = 0; }

constinit LampChain chain = lamp_chain(warning_lamps::LampTest, lamp_mil_lamptest_lamp_state);

constexpr ServicePlan plan = lamp_service_plan({.start = one_time_block});

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
