// STRB LITE push-button: unlit grey, lit white.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_StrbLite) { lamp_art::lamp(g, 0x1100, 0x100, "STRB LITE", {Face::Unlit, Face::White}); }
