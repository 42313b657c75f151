// HDG HOLD push-button: lit while heading hold is on and the master engaged; a click toggles heading hold.
#include "gauges/autopilot/mode_lamp.h"

using namespace frame::token;

using Lamp = Vt482_AP::ModeLampModule<Vt482_AP::Hdg,
    frame::ModuleVariables<ApHeadingHold, ApMaster>>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
