// STALL WARN lamp: unlit, red STALL WARN, yellow STALL WARNING.
#include "gauges/lamps/lamp_art.h"
#include "gauges/lamps/warning_lamps.h"

ART_GAUGE(Vt482_Lamp_MIL_StallWarn) { lamp_art::lamp(g, annunciator::warning_lamps::StallWarning); }
