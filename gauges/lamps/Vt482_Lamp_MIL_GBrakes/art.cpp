// GEAR BRK lamp: unlit grey, green, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_GBrakes) { lamp_art::lamp(g, 0x100, 0x1100, "GEAR BRK", {Face::Unlit, Face::Green, Face::Red}); }
