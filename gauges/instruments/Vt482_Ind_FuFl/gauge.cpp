// Fuel-flow gauge: one needle in kilograms per minute, 0 at the bottom clockwise through the
// left and the top to 45 at the right.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_FuFl;

namespace {

// Pounds per hour to kilograms per minute, stopped at the top of the scale; no lower stop.
double GAUGE_CALLBACK ind_fufl_needle_value(NeedleElement* self) {
    double x = self->source_variable.value * 0.454 / 60;
    if (x > 45) x = 45;
    return x;
}

constinit auto needle_table = nonlinearity_table(NeedleScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .token = token::FuelFlow,
           .table = needle_table.points,
           .callback = ind_fufl_needle_value},
};

constexpr ServicePlan plan{.messages = MessagesWithoutRefresh};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
