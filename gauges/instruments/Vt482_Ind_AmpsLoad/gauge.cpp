// Load ammeter: one needle, 0 at the top, discharge on the left down to -30, charge on the
// right up to 2 amperes.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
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

constinit auto needle_table = nonlinearity_table(NeedleScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .table = needle_table.points,
           .callback = ind_ampsload_needle_value},
};

constexpr ServicePlan plan{.messages = MessagesStandard, .module_variables = module_variables};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
