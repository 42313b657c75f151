// OVERSPEED lamp: unlit, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_OverSpWarn) {
    lamp_art::lamp(g, 0x1200, 0x100, "OVERSPEED", {Face::Unlit, Face::Red});
}
