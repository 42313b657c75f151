// BC HOLD push-button: lit while back-course hold is on and the master engaged; a click toggles it.
#include "gauges/autopilot/mode_lamp.h"

using namespace frame::token;

using Lamp = Vt482_AP::ModeLampModule<Vt482_AP::Bc,
    frame::ModuleVariables<ApBackCourseHold, ApMaster>>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
