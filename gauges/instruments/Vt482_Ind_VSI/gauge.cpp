// Vertical speed indicator: one needle over the face, zero at 9 o'clock, thousands of feet
// per minute up above and down below.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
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

constinit auto needle_table = nonlinearity_table(NeedleScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .token = token::VerticalSpeed,
           .table = needle_table.points,
           .callback = ind_vsi_needle_value},
};

constexpr ServicePlan plan{.messages = MessagesStandard, .module_variables = module_variables};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
