// LAMP TEST lamp: unlit, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_Lamptest) {
    lamp_art::lamp(g, 0x1100, 0x100, "LAMP TEST", {Face::Unlit, Face::Red});
}
