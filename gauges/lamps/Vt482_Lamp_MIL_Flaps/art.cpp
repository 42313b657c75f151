// FLAPS lamp: unlit grey, orange flaps out, yellow out above the warning speed, red damaged.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_art.h"

ART_GAUGE(Vt482_Lamp_MIL_Flaps) { lamp_art::lamp(g, annunciator::control_lamps::Flaps); }
