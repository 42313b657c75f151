// Selected altitude display: the figure in feet, covered while altitude hold is off; the left half
// steps the selected altitude down, the right half up.
#include "gauges/autopilot/display_module.h"

using namespace frame::token;

using Display = Vt482_AP::DisplayModule<Vt482_AP::DispAlt,
    frame::ModuleVariables<ApSelectedAltitude, AvionicsMaster, ApMaster, ApAltitudeHold, 0>>;

GAUGE_MODULE(Display::chain, Display::mouse_areas, Display::plan);
