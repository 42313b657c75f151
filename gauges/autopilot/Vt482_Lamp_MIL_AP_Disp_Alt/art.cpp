// Selected altitude display: the glass, and its shutter (the glass
// itself, or all black to let the figure through).
#include "../autopilot_art.h"

ART_GAUGE(Vt482_Lamp_MIL_AP_Disp_Alt) { autopilot_art::display(g, Vt482_AP::DispAlt); }
