// Oxygen gauge: one needle over marks 0 (left) to 3 and an unnumbered mark at the right.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_OXY;

namespace {

// Half the suction pressure, unclamped.
double GAUGE_CALLBACK ind_oxy_needle_value(NeedleElement* self) { return self->source_variable.value * 0.5; }

constinit auto needle_table = nonlinearity_table(NeedleScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .token = token::SuctionPressure,
           .table = needle_table.points,
           .callback = ind_oxy_needle_value},
};

constexpr ServicePlan plan{.messages = MessagesWithoutRefresh};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
