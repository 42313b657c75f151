// Turbine RPM gauge: the main needle in percent, 0 at the top clockwise to 100 at the left,
// and a small units dial in the upper left showing the last digit.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> needle;
extern Element<NeedleElement> units_needle;
double GAUGE_CALLBACK ind_turb_rpm_needle_value(NeedleElement* self);
double GAUGE_CALLBACK ind_turb_rpm_units_needle_value(NeedleElement* self);
void GAUGE_CALLBACK ind_turb_rpm_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(needle));

constinit NonlinearityPoint needle_table[] = {
    point(0, 129, 36), point(100, 32, 127), point(100.5, 31, 116),
};

constinit Element<NeedleElement> needle = frame::needle(needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {129, 129},
                                                         .pivot_inside = {9, 6},
                                                         .token = token::TurbineRpm,
                                                         .table = needle_table,
                                                         .callback = ind_turb_rpm_needle_value},
                                                        then(units_needle));

constinit NonlinearityPoint units_needle_table[] = {
    point(0, 94, 52), point(9, 78, 56),
};

constinit Element<NeedleElement> units_needle = frame::needle(units_needle,
                                                              {.bitmap_id = 0x1200,
                                                               .pivot = {93, 78},
                                                               .pivot_inside = {13, 5},
                                                               .token = token::TurbineRpm,
                                                               .table = units_needle_table,
                                                               .callback = ind_turb_rpm_units_needle_value},
                                                              last);

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

// Percent between 0 and the red mark just above 100.
double GAUGE_CALLBACK ind_turb_rpm_needle_value(NeedleElement* self) {
    double x = self->source_variable.value;
    if (x < 0) x = 0;
    if (x > 100.5) x = 100.5;
    return x;
}

// The units digit: the remainder of percent by 10, with the sign of the percent; unclamped.
double GAUGE_CALLBACK ind_turb_rpm_units_needle_value(NeedleElement* self) {
    return remainder_of(self->source_variable.value, 10.0);
}

constexpr ServicePlan service_plan{.messages = MessagesWithoutRefresh};

void GAUGE_CALLBACK ind_turb_rpm_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_Turb_RPM", mouse_areas, ind_turb_rpm_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
