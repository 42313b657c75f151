// Selected vertical speed display: the figure as the simulator gives it, covered while altitude
// hold is off (it refreshes vertical-speed hold and never reads it); the halves step it down and up.
#include "gauges/autopilot/display_module.h"

using namespace frame::token;

using Display = Vt482_AP::DisplayModule<Vt482_AP::DispVSpd,
    frame::ModuleVariables<ApSelectedVerticalSpeed, ApVerticalSpeedHold, ApMaster, 0, ApAltitudeHold>>;

GAUGE_MODULE(Display::chain, Display::mouse_areas, Display::plan);
