// FUEL LOW lamp: unlit FUEL LOW, yellow FUEL LOW, red FUEL EMPTY.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/warning_lamps.h"

ART_GAUGE(Vt482_Lamp_MIL_FuelLow) { lamp_art::lamp(g, annunciator::warning_lamps::FuelLow); }
