// Turbine RPM gauge: the main needle in percent, 0 at the top clockwise to 100 at the left,
// and a small units dial in the upper left showing the last digit.
#include "gauges/instruments/needle_dial.h"
#include "geometry.h"

using namespace frame;
using namespace instruments;
using namespace Vt482_Ind_Turb_RPM;

namespace {

// Percent between 0 and the red mark just above 100.
double GAUGE_CALLBACK ind_turb_rpm_needle_value(NeedleElement* self) {
    double x = self->source_variable.value;
    if (x < 0) x = 0;
    if (x > 100.5) x = 100.5;
    return x;
}

// The units digit: the remainder of percent by 10, with the sign of the percent; unclamped.
double GAUGE_CALLBACK ind_turb_rpm_units_needle_value(NeedleElement* self) {
    return remainder_of(self->source_variable.value, 10.0);
}

constinit NeedleDial dial{
    FaceBitmap,
    DialNeedle{NeedleBitmap, Pivot, NeedlePivotInside, NeedleScale, token::TurbineRpm, ind_turb_rpm_needle_value},
    DialNeedle{UnitsNeedleBitmap, UnitsPivot, UnitsNeedlePivotInside, UnitsScale, token::TurbineRpm,
               ind_turb_rpm_units_needle_value}};

}  // namespace

GAUGE_MODULE(dial.chain, no_mouse_areas, dial.plan);
