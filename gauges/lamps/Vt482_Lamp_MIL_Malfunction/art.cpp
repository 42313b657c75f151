// MALFUNCTION lamp: unlit, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_Malfunction) {
    lamp_art::lamp(g, 0x100, 0x1100, "MALFUNCTION", {Face::Unlit, Face::Red});
}
