// APR HOLD push-button: lit while approach hold is on and the master engaged; a click toggles it.
#include "gauges/autopilot/mode_lamp.h"

using namespace frame::token;

using Lamp = Vt482_AP::ModeLampModule<Vt482_AP::Apr,
    frame::ModuleVariables<ApApproachHold, ApMaster>>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
