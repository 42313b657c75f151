// Pitch indicator: one needle, NOSE UP above and DN below, pitch in degrees.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> needle;
double GAUGE_CALLBACK ind_noseud_needle_value(NeedleElement* self);
void GAUGE_CALLBACK ind_noseud_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(needle));

// Kept in the order the dial was laid out, not by value: level, then nose up, then nose down.
constinit NonlinearityPoint needle_table[] = {
    point(0, 61, 164), point(-45, 76, 95), point(-90, 151, 64), point(45, 86, 222), point(90, 149, 252),
};

constinit Element<NeedleElement> needle = frame::needle(needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {155, 163},
                                                         .pivot_inside = {66, 27},
                                                         .token = token::PitchAttitude,
                                                         .table = needle_table,
                                                         .callback = ind_noseud_needle_value},
                                                        last);

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

// Pitch in degrees, nose up negative, so nose up turns the needle towards NOSE UP; unclamped.
double GAUGE_CALLBACK ind_noseud_needle_value(NeedleElement* self) { return self->source_variable.value; }

constexpr ServicePlan service_plan{.messages = MessagesWithoutRefresh};

void GAUGE_CALLBACK ind_noseud_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_NoseUD", mouse_areas, ind_noseud_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
