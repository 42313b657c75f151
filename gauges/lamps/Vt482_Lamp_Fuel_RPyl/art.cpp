// RPYL fuel-tank lamp, 64 x 64: unlit FUEL, red EMPT, white FUEL, yellow LOW.
#include "gauges/lamps/fuel_tanks.h"
#include "gauges/lamps/lamp_art.h"

ART_GAUGE(Vt482_Lamp_Fuel_RPyl) { lamp_art::lamp(g, annunciator::fuel_tanks::RightPylon.lamp); }
