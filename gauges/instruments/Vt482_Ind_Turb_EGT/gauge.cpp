// Exhaust gas temperature gauge: one needle in hundreds of degrees Celsius, 0 at lower right
// clockwise to 10 at the right. Below 50 the needle shows the outside air temperature; the
// needle rests on 0 while the main bus is dead.
#include "gauges/instruments/needle_dial.h"
#include "geometry.h"

using namespace frame;
using namespace instruments;
using namespace Vt482_Ind_Turb_EGT;

namespace {

// What the simulator's temperature source reads above the dial's own zero: 0 until the first
// start, 600 from then on.
constinit i32 egt_offset = 0;

constinit ModuleVariables<token::ExhaustGasTemperature, token::MainBusVoltage, token::OutsideAirTemperature>
    module_variables;
const ModuleVariable& exhaust = module_variables.get<token::ExhaustGasTemperature>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& outside_air = module_variables.get<token::OutsideAirTemperature>();

double GAUGE_CALLBACK ind_turb_egt_needle_value(NeedleElement*) {
    double x = exhaust.value - egt_offset;
    if (x < 50) x = outside_air.value;
    if (x < 0) x = 0;
    if (x > 1000) x = 1000;
    if (main_bus.value == 0.0) x = 0;
    return x;
}

void start_state() { egt_offset = 600; }

constinit NeedleDial dial{
    FaceBitmap, {.module_variables = module_variables, .start = start_state},
    DialNeedle{NeedleBitmap, Pivot, NeedlePivotInside, NeedleScale, NoOwnVariable, ind_turb_egt_needle_value}};

}  // namespace

GAUGE_MODULE(dial.chain, no_mouse_areas, dial.plan);
