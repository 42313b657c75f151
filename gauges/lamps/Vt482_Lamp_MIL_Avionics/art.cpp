// AVIONICS push-button: unlit grey, lit white.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_Avionics) { lamp_art::lamp(g, 0x1200, 0x100, "AVIONICS", {Face::Unlit, Face::White}); }
