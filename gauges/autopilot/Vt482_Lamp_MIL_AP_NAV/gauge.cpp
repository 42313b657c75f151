// NAV HOLD push-button: lit while NAV hold is on and the master engaged; a click toggles NAV hold.
#include "gauges/autopilot/mode_lamp.h"

using namespace frame::token;

using Lamp = Vt482_AP::ModeLampModule<Vt482_AP::Nav,
    frame::ModuleVariables<111, ApMaster, 0, ApNavHold>>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
