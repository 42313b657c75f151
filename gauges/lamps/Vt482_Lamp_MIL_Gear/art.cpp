// GEAR lever lamp: unlit grey, green down and locked, red damaged, orange in transit, yellow
// down and locked above the warning speed.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_art.h"

ART_GAUGE(Vt482_Lamp_MIL_Gear) { lamp_art::lamp(g, annunciator::control_lamps::Gear); }
