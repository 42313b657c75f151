// ENGINE FAIL lamp: unlit, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_Mil_EngFail) {
    lamp_art::lamp(g, 0x1200, 0x100, "ENGINE FAIL", {Face::Unlit, Face::Red});
}
