// AUTO THRO push-button: unlit grey, lit white.
#include "../autopilot_art.h"

ART_GAUGE(Vt482_Lamp_MIL_AP_AutoThro) { autopilot_art::push_button(g, Vt482_AP::AutoThro); }
