// Fuel-flow gauge: one needle in kilograms per minute, 0 at the bottom clockwise through the
// left and the top to 45 at the right.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> needle;
double GAUGE_CALLBACK ind_fufl_needle_value(NeedleElement* self);
void GAUGE_CALLBACK ind_fufl_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(needle));

constinit NonlinearityPoint needle_table[] = {
    point(0, 131, 238), point(45, 230, 131),
};

constinit Element<NeedleElement> needle = frame::needle(needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {131, 131},
                                                         .pivot_inside = {8, 6},
                                                         .token = token::FuelFlow,
                                                         .table = needle_table,
                                                         .callback = ind_fufl_needle_value},
                                                        last);

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

// Pounds per hour to kilograms per minute, stopped at the top of the scale; no lower stop.
double GAUGE_CALLBACK ind_fufl_needle_value(NeedleElement* self) {
    double x = self->source_variable.value * 0.454 / 60;
    if (x > 45) x = 45;
    return x;
}

constexpr ServicePlan service_plan{.messages = MessagesWithoutRefresh};

void GAUGE_CALLBACK ind_fufl_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_FuFl", mouse_areas, ind_fufl_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
