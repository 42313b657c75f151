// Main-bus voltmeter: one needle over 10 (lower left), 20 (top) and 30 (lower right) volts.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_VoltMB;

namespace {

constinit ModuleVariables<token::MainBusVoltage> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

// The bus voltage as it stands, unclamped.
double GAUGE_CALLBACK ind_voltmb_needle_value(NeedleElement*) { return main_bus.value; }

constinit auto needle_table = nonlinearity_table(NeedleScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .table = needle_table.points,
           .callback = ind_voltmb_needle_value},
};

constexpr ServicePlan plan{.messages = MessagesStandard, .module_variables = module_variables};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
