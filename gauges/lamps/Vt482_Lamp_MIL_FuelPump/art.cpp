// FUEL PUMP lamp: unlit, white.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/status_lamps.h"

ART_GAUGE(Vt482_Lamp_MIL_FuelPump) { lamp_art::lamp(g, annunciator::status_lamps::FuelPump.lamp); }
