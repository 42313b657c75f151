// AP MASTER push-button: unlit grey, lit white, red under lamp test level 2.
#include "../autopilot_art.h"

ART_GAUGE(Vt482_Lamp_MIL_AP_Master) { autopilot_art::push_button(g, Vt482_AP::Master); }
