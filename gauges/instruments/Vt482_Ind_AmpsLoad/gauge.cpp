// Load ammeter: one needle, 0 at the top, discharge on the left down to -30, charge on the
// right up to 2 amperes.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> needle;
double GAUGE_CALLBACK ind_ampsload_needle_value(NeedleElement* self);
void GAUGE_CALLBACK ind_ampsload_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x1200, then(needle));

constinit NonlinearityPoint needle_table[] = {
    point(-30, 45, 194), point(0, 119, 18), point(2, 198, 196),
};

constinit Element<NeedleElement> needle = frame::needle(needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {119, 118},
                                                         .pivot_inside = {24, 24},
                                                         .token = 0,
                                                         .table = needle_table,
                                                         .callback = ind_ampsload_needle_value},
                                                        last);

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::BatteryLoad),
};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

// The battery load current between the scale's stops.
double GAUGE_CALLBACK ind_ampsload_needle_value(NeedleElement*) {
    double x = module_variables[0].value;
    if (x < -30) x = -30;
    if (x > 2) x = 2;
    return x;
}

constexpr ServicePlan service_plan{.messages = MessagesStandard, .module_variables = module_variables};

void GAUGE_CALLBACK ind_ampsload_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_AmpsLoad", mouse_areas, ind_ampsload_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
