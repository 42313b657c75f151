// VSPD HOLD push-button: VSP HOLD unlit grey, VSPD HOLD lit white.
#include "../autopilot_art.h"

ART_GAUGE(Vt482_Lamp_MIL_AP_VSpd) { autopilot_art::push_button(g, Vt482_AP::VSpd.button); }
