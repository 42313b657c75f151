// STDBY VAC push-button: unlit grey, lit white, red for low suction.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_StByVac) {
    lamp_art::lamp(g, 0x1200, 0x100, "STDBY VAC", {Face::Unlit, Face::White, Face::Red});
}
