// Main-bus voltmeter: one needle over 10 (lower left), 20 (top) and 30 (lower right) volts.
#include "gauges/instruments/needle_dial.h"
#include "geometry.h"

using namespace frame;
using namespace instruments;
using namespace Vt482_Ind_VoltMB;

namespace {

constinit ModuleVariables<token::MainBusVoltage> module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

// The bus voltage as it stands, unclamped.
double GAUGE_CALLBACK ind_voltmb_needle_value(NeedleElement*) { return main_bus.value; }

constinit NeedleDial dial{
    FaceBitmap, {.module_variables = module_variables},
    DialNeedle{NeedleBitmap, Pivot, NeedlePivotInside, NeedleScale, NoOwnVariable, ind_voltmb_needle_value}};

}  // namespace

GAUGE_MODULE(dial.chain, no_mouse_areas, dial.plan);
