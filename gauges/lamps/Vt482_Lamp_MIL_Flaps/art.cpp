// FLAPS lamp: unlit grey, orange flaps out, yellow out above the warning speed, red damaged.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_Flaps) {
    lamp_art::lamp(g, 0x1200, 0x100, "FLAPS", {Face::Unlit, Face::Orange, Face::Yellow, Face::Red});
}
