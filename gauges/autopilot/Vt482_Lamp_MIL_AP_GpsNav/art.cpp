// GPS / NAV push-button: GPS / NAV unlit grey, NAV DATA and GPS DATA lit white.
#include "../autopilot_art.h"

ART_GAUGE(Vt482_Lamp_MIL_AP_GpsNav) { autopilot_art::push_button(g, Vt482_AP::GpsNav); }
