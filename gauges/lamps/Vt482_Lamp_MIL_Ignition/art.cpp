// IGNITION lamp: unlit, white.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/status_lamps.h"

ART_GAUGE(Vt482_Lamp_MIL_Ignition) { lamp_art::lamp(g, annunciator::status_lamps::Ignition.lamp); }
