// SPEED BRK switch lamp: unlit grey, orange while the speed brake is out.
#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_art.h"

ART_GAUGE(Vt482_Lamp_MIL_SpdBrakes) { lamp_art::lamp(g, annunciator::control_lamps::SpeedBrake); }
