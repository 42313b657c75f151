// NAV LITE push-button: unlit grey, lit white.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/push_buttons.h"

ART_GAUGE(Vt482_Lamp_MIL_NavLite) { lamp_art::lamp(g, annunciator::push_buttons::NavLights.lamp); }
