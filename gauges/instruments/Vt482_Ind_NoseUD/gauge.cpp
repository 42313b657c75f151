// Pitch indicator: one needle, NOSE UP above and DN below, pitch in degrees.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_NoseUD;

namespace {

// Pitch in degrees, nose up negative, so nose up turns the needle towards NOSE UP; unclamped.
double GAUGE_CALLBACK ind_noseud_needle_value(NeedleElement* self) { return self->source_variable.value; }

constinit auto needle_table = nonlinearity_table(NeedleScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .token = token::PitchAttitude,
           .table = needle_table.points,
           .callback = ind_noseud_needle_value},
};

constexpr ServicePlan plan{.messages = MessagesWithoutRefresh};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
