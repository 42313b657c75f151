// Main-bus voltmeter: one needle over 10 (lower left), 20 (top) and 30 (lower right) volts.
#include "frame/gauge.h"

using namespace frame;

namespace {

extern Element<NeedleElement> needle;
double GAUGE_CALLBACK ind_voltmb_needle_value(NeedleElement* self);
void GAUGE_CALLBACK ind_voltmb_service(GaugeHeader* gauge, u32 message, u32 extra);

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> face = static_image(face, 0x100, then(needle));

constinit NonlinearityPoint needle_table[] = {
    point(0, 49, 202), point(10, 48, 191), point(20, 120, 17), point(30, 197, 196),
};

constinit Element<NeedleElement> needle = frame::needle(needle,
                                                        {.bitmap_id = 0x1100,
                                                         .pivot = {118, 119},
                                                         .pivot_inside = {24, 24},
                                                         .token = 0,
                                                         .table = needle_table,
                                                         .callback = ind_voltmb_needle_value},
                                                        last);

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
};

constinit MouseArea mouse_areas[] = {mouse_begin(), mouse_end(), mouse_list_end()};

// ---- Callbacks ----

// The bus voltage as it stands, unclamped.
double GAUGE_CALLBACK ind_voltmb_needle_value(NeedleElement*) { return module_variables[0].value; }

constexpr ServicePlan service_plan{.messages = MessagesStandard, .module_variables = module_variables};

void GAUGE_CALLBACK ind_voltmb_service(GaugeHeader* gauge, u32 message, u32) { serve(service_plan, gauge, message); }

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Ind_VoltMB", mouse_areas, ind_voltmb_service);
constinit ElementHeader* frame::root_cell = &face.record.header;
