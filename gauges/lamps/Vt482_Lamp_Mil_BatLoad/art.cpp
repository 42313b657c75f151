// BATT LOAD lamp: unlit, white, green, yellow, red.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/status_lamps.h"

ART_GAUGE(Vt482_Lamp_Mil_BatLoad) { lamp_art::lamp(g, annunciator::status_lamps::BatteryLoad); }
