// OVERSPEED lamp: unlit, red.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/status_lamps.h"

ART_GAUGE(Vt482_Lamp_MIL_OverSpWarn) { lamp_art::lamp(g, annunciator::status_lamps::Overspeed.lamp); }
