// WING LVL push-button: lit while the wing leveller is on and the master engaged; a click toggles it.
#include "gauges/autopilot/mode_lamp.h"

using namespace frame::token;

using Lamp = Vt482_AP::ModeLampModule<Vt482_AP::WingLvl,
    frame::ModuleVariables<87, ApMaster, ApWingLeveler>>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
