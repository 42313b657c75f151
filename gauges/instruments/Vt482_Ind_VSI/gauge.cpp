// Vertical speed indicator: one needle over the face, zero at 9 o'clock, thousands of feet
// per minute up above and down below.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> needle;
double GAUGE_CALLBACK ind_vsi_needle_value(NeedleElement* self);
void GAUGE_CALLBACK ind_vsi_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(needle));

// Table value k is k - 6 thousand feet per minute.
constinit NonlinearityPoint needle_table[] = {
    point(0, 259, 171), point(1, 243, 208), point(2, 217, 238),  point(3, 173, 259), point(4, 123, 261),
    point(5, 63, 228),  point(6, 29, 153),  point(7, 61, 78),    point(8, 122, 41),  point(9, 174, 45),
    point(10, 219, 67), point(11, 244, 98), point(12, 258, 135),
};

constinit Element<NeedleElement> needle = frame::needle(needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {146, 153},
                                                         .pivot_inside = {26, 11},
                                                         .token = token::VerticalSpeed,
                                                         .table = needle_table,
                                                         .callback = ind_vsi_needle_value},
                                                        last);

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),  // refreshed, never read
};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

// Feet per second to thousands of feet per minute, shifted so that level flight reads 6.
double GAUGE_CALLBACK ind_vsi_needle_value(NeedleElement* self) {
    double x = self->source_variable.value * 60 / 1000 + 6;
    if (x < 0) x = 0;
    if (x > 12) x = 12;
    return x;
}

constexpr ServicePlan service_plan{.messages = MessagesStandard, .module_variables = module_variables};

void GAUGE_CALLBACK ind_vsi_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_VSI", mouse_areas, ind_vsi_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
