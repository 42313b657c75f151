// PARK BRK lamp: unlit grey, green, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_PBrakes) { lamp_art::lamp(g, 0x1200, 0x100, "PARK BRK", {Face::Unlit, Face::Green, Face::Red}); }
