// MAIN BUS V lamp: unlit, white, red.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/status_lamps.h"

ART_GAUGE(Vt482_Lamp_MIL_MBVolt) { lamp_art::lamp(g, annunciator::status_lamps::MainBusVoltage.lamp); }
