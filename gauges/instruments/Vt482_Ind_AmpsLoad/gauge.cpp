// Load ammeter: one needle, 0 at the top, discharge on the left down to -30, charge on the
// right up to 2 amperes.
#include "gauges/instruments/needle_dial.h"
#include "geometry.h"

using namespace frame;
using namespace instruments;
using namespace Vt482_Ind_AmpsLoad;

namespace {

constinit ModuleVariables<token::BatteryLoad> module_variables;
const ModuleVariable& battery_load = module_variables.get<token::BatteryLoad>();

// The battery load current between the scale's stops.
double GAUGE_CALLBACK ind_ampsload_needle_value(NeedleElement*) {
    double x = battery_load.value;
    if (x < -30) x = -30;
    if (x > 2) x = 2;
    return x;
}

constinit NeedleDial dial{
    FaceBitmap, {.module_variables = module_variables},
    DialNeedle{NeedleBitmap, Pivot, NeedlePivotInside, NeedleScale, NoOwnVariable, ind_ampsload_needle_value}};

}  // namespace

GAUGE_MODULE(dial.chain, no_mouse_areas, dial.plan);
