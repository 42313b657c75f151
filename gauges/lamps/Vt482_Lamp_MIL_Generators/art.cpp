// GENERATORS lamp: red (also the plate), white, dark.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/status_lamps.h"

ART_GAUGE(Vt482_Lamp_MIL_Generators) { lamp_art::lamp(g, annunciator::status_lamps::Generators); }
