// AUTOCOORD push-button: unlit grey, lit white.
#include "../autopilot_art.h"

ART_GAUGE(Vt482_Lamp_MIL_AP_AutoCoord) { autopilot_art::push_button(g, Vt482_AP::AutoCoord); }
