// Exhaust gas temperature gauge: one needle in hundreds of degrees Celsius, 0 at lower right
// clockwise to 10 at the right. Below 50 the needle shows the outside air temperature; the
// needle rests on 0 while the main bus is dead.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> needle;
double GAUGE_CALLBACK ind_turb_egt_needle_value(NeedleElement* self);
void GAUGE_CALLBACK ind_turb_egt_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(needle));

constinit NonlinearityPoint needle_table[] = {
    point(0, 197, 180), point(400, 106, 203), point(700, 130, 43), point(800, 173, 57), point(1000, 196, 77),
};

constinit Element<NeedleElement> needle = frame::needle(needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {129, 129},
                                                         .pivot_inside = {28, 6},
                                                         .token = 0,
                                                         .table = needle_table,
                                                         .callback = ind_turb_egt_needle_value},
                                                        last);

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::ExhaustGasTemperature),
    variable(token::MainBusVoltage),
    variable(token::OutsideAirTemperature),
};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- State ----

// What the simulator's temperature source reads above the dial's own zero: 0 until the first
// start, 600 from then on.
constinit i32 egt_offset = 0;

void start_state() { egt_offset = 600; }

// ---- Callbacks ----

double GAUGE_CALLBACK ind_turb_egt_needle_value(NeedleElement*) {
    const double exhaust = module_variables[0].value;
    const double bus_voltage = module_variables[1].value;
    const double outside_air = module_variables[2].value;
    double x = exhaust - egt_offset;
    if (x < 50) x = outside_air;
    if (x < 0) x = 0;
    if (x > 1000) x = 1000;
    if (bus_voltage == 0.0) x = 0;
    return x;
}

constexpr ServicePlan service_plan{
    .messages = MessagesStandard, .module_variables = module_variables, .start = start_state};

void GAUGE_CALLBACK ind_turb_egt_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_Turb_EGT", mouse_areas, ind_turb_egt_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
