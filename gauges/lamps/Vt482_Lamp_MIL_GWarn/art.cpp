// G WARN lamp: unlit, red.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/warning_lamps.h"

ART_GAUGE(Vt482_Lamp_MIL_GWarn) { lamp_art::lamp(g, annunciator::warning_lamps::GWarning); }
