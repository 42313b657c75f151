// RBCN LITE push-button: unlit grey, lit white.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_RBcnLite) { lamp_art::lamp(g, 0x1100, 0x100, "RBCN LITE", {Face::Unlit, Face::White}); }
