// LNDG LITE push-button: unlit grey, lit white.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_LndLite) { lamp_art::lamp(g, 0x1100, 0x100, "LNDG LITE", {Face::Unlit, Face::White}); }
