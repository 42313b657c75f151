// Pitch indicator: one needle, NOSE UP above and DN below, pitch in degrees.
#include "gauges/instruments/needle_dial.h"
#include "geometry.h"

using namespace frame;
using namespace instruments;
using namespace Vt482_Ind_NoseUD;

namespace {

// Pitch in degrees, nose up negative, so nose up turns the needle towards NOSE UP; unclamped.
double GAUGE_CALLBACK ind_noseud_needle_value(NeedleElement* self) { return self->source_variable.value; }

constinit NeedleDial dial{
    FaceBitmap,
    DialNeedle{NeedleBitmap, Pivot, NeedlePivotInside, NeedleScale, token::PitchAttitude, ind_noseud_needle_value}};

}  // namespace

GAUGE_MODULE(dial.chain, no_mouse_areas, dial.plan);
