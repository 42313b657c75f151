// Vertical speed indicator: one needle over the face, zero at 9 o'clock, thousands of feet
// per minute up above and down below.
#include "gauges/instruments/needle_dial.h"
#include "geometry.h"

using namespace frame;
using namespace instruments;
using namespace Vt482_Ind_VSI;

namespace {

constinit ModuleVariables<token::MainBusVoltage> module_variables;

// Feet per second to thousands of feet per minute, shifted so that level flight reads 6.
double GAUGE_CALLBACK ind_vsi_needle_value(NeedleElement* self) {
    double x = self->source_variable.value * 60 / 1000 + 6;
    if (x < 0) x = 0;
    if (x > 12) x = 12;
    return x;
}

constinit NeedleDial dial{
    FaceBitmap, {.module_variables = module_variables},
    DialNeedle{NeedleBitmap, Pivot, NeedlePivotInside, NeedleScale, token::VerticalSpeed, ind_vsi_needle_value}};

}  // namespace

GAUGE_MODULE(dial.chain, no_mouse_areas, dial.plan);
