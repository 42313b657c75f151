// PITOT HEAT push-button: unlit grey, lit white.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_PitotHeat) { lamp_art::lamp(g, 0x1200, 0x100, "PITOT HEAT", {Face::Unlit, Face::White}); }
