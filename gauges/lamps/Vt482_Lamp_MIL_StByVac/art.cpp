// STDBY VAC push-button: unlit grey, lit white, red for low suction.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/push_buttons.h"

ART_GAUGE(Vt482_Lamp_MIL_StByVac) { lamp_art::lamp(g, annunciator::push_buttons::StandbyVacuum.lamp); }
