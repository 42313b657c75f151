// GEAR BRK lamp: unlit grey, green, red.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_art.h"

ART_GAUGE(Vt482_Lamp_MIL_GBrakes) { lamp_art::lamp(g, annunciator::control_lamps::WheelBrakes); }
