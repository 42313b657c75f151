// TK OFF TRIM push-button: unlit grey, white, red.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_art.h"

ART_GAUGE(Vt482_Lamp_Mil_TkOffTrim) { lamp_art::lamp(g, annunciator::control_lamps::TakeOffTrim); }
