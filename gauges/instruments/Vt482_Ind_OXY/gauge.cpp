// Oxygen gauge: one needle over marks 0 (left) to 3 and an unnumbered mark at the right.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> needle;
double GAUGE_CALLBACK ind_oxy_needle_value(NeedleElement* self);
void GAUGE_CALLBACK ind_oxy_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(needle));

constinit NonlinearityPoint needle_table[] = {
    point(0, 70, 186), point(1, 96, 127), point(4, 229, 187),
};

constinit Element<NeedleElement> needle = frame::needle(needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {150, 182},
                                                         .pivot_inside = {4, 13},
                                                         .token = token::SuctionPressure,
                                                         .table = needle_table,
                                                         .callback = ind_oxy_needle_value},
                                                        last);

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

// Half the suction pressure, unclamped.
double GAUGE_CALLBACK ind_oxy_needle_value(NeedleElement* self) { return self->source_variable.value * 0.5; }

constexpr ServicePlan service_plan{.messages = MessagesWithoutRefresh};

void GAUGE_CALLBACK ind_oxy_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_OXY", mouse_areas, ind_oxy_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
