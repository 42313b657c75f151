// Angle-of-attack indicator: one needle following the angle of attack while the avionics master
// is on, parked otherwise, and an ON/OFF window. The PUSH knob is only painted on the face.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_AOA;

namespace {

constinit ModuleVariables<token::MainBusVoltage, token::AvionicsMaster, token::OnGround> module_variables;
const ModuleVariable& avionics_master = module_variables.get<token::AvionicsMaster>();

// The state is the bus voltage itself while the avionics master is on: the host maps a voltage
// past the last picture to that picture, ON.
double GAUGE_CALLBACK ind_aoa_on_off_window_state(IconElement* self) {
    if (avionics_master.value == 0.0) return 0;
    return self->source_variable.value;
}

double GAUGE_CALLBACK ind_aoa_needle_value(NeedleElement* self) {
    if (avionics_master.value == 0.0) return ParkedValue;
    return self->source_variable.value / 32767;
}

constinit auto needle_table = nonlinearity_table(NeedleScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Icon{.bitmap_id = WindowBitmap,
         .position = WindowAt,
         .token = token::MainBusVoltage,
         .state_count = 2,
         .callback = ind_aoa_on_off_window_state},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .token = token::AngleOfAttack,
           .table = needle_table.points,
           .callback = ind_aoa_needle_value},
};

constexpr ServicePlan plan{.messages = MessagesStandard, .module_variables = module_variables};

}  // namespace

GAUGE_MODULE(chain, no_mouse_areas, plan);
