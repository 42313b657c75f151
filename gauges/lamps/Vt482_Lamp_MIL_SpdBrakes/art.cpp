// SPEED BRK switch lamp: unlit grey, orange while the speed brake is out.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_SpdBrakes) {
    lamp_art::lamp(g, 0x1200, 0x100, "SPEED BRK", {Face::Unlit, Face::Orange});
}
