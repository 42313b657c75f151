// Oxygen gauge: one needle over marks 0 (left) to 3 and an unnumbered mark at the right.
#include "gauges/instruments/needle_dial.h"
#include "geometry.h"

using namespace frame;
using namespace instruments;
using namespace Vt482_Ind_OXY;

namespace {

// Half the suction pressure, unclamped.
double GAUGE_CALLBACK ind_oxy_needle_value(NeedleElement* self) { return self->source_variable.value * 0.5; }

constinit NeedleDial dial{
    FaceBitmap,
    DialNeedle{NeedleBitmap, Pivot, NeedlePivotInside, NeedleScale, token::SuctionPressure, ind_oxy_needle_value}};

}  // namespace

GAUGE_MODULE(dial.chain, no_mouse_areas, dial.plan);
