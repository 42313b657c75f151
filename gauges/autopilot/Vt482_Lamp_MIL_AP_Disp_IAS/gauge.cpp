// Selected airspeed display: the figure in whole knots, covered while airspeed hold is off; the
// left half steps the selected airspeed down, the right half up.
#include "gauges/autopilot/display_module.h"

using namespace frame::token;

using Display = Vt482_AP::DisplayModule<Vt482_AP::DispIas,
    frame::ModuleVariables<ApSelectedAirspeed, ApAirspeedHold, ApMaster>>;

GAUGE_MODULE(Display::chain, Display::mouse_areas, Display::plan);
