// ALT HOLD push-button: the icon reads its own variable (altitude hold, kept current by the
// simulator) while the click reads the module variable of the same token, as the last refresh
// left it. A click toggles altitude hold, sending TakeOffTrimFirst first when it finds it on.
#include "frame/autopilot.h"
#include "gauges/autopilot/push_button_records.h"

using namespace frame;
using namespace frame::autopilot;

namespace {

constinit ModuleVariables<token::ApAltitudeHold, token::AvionicsMaster, token::ApMaster> module_variables;
const ModuleVariable& altitude_hold = module_variables.get<token::ApAltitudeHold>();

double GAUGE_CALLBACK lamp_mil_ap_alth_lamp_state(IconElement* self) {
    return direct_form(self->source_variable.value);
}

u32 GAUGE_CALLBACK lamp_mil_ap_alth_button_click(u32, u32) {
    send_if(is_on(altitude_hold), event::TakeOffTrimFirst);
    send_event(event::ToggleApAltitudeHold, 0);
    return switch_click();
}

using Records = Vt482_AP::PushButtonRecords<Vt482_AP::AltH,
                                             lamp_mil_ap_alth_lamp_state,
                                             lamp_mil_ap_alth_button_click,
                                             token::ApAltitudeHold>;

constexpr ServicePlan plan = autopilot_service_plan({.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(Records::chain, Records::mouse_areas, plan);
