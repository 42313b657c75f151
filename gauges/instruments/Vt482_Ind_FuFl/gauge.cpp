// Fuel-flow gauge: one needle in kilograms per minute, 0 at the bottom clockwise through the
// left and the top to 45 at the right.
#include "gauges/instruments/needle_dial.h"
#include "geometry.h"

using namespace frame;
using namespace instruments;
using namespace Vt482_Ind_FuFl;

namespace {

// Pounds per hour to kilograms per minute, stopped at the top of the scale; no lower stop.
double GAUGE_CALLBACK ind_fufl_needle_value(NeedleElement* self) {
    double x = self->source_variable.value * 0.454 / 60;
    if (x > 45) x = 45;
    return x;
}

constinit NeedleDial dial{
    FaceBitmap,
    DialNeedle{NeedleBitmap, Pivot, NeedlePivotInside, NeedleScale, token::FuelFlow, ind_fufl_needle_value}};

}  // namespace

GAUGE_MODULE(dial.chain, no_mouse_areas, dial.plan);
