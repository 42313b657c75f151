// STEER lamp: unlit grey, white, yellow, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_Steer) {
    lamp_art::lamp(g, 0x1200, 0x100, "STEER", {Face::Unlit, Face::White, Face::Yellow, Face::Red});
}
