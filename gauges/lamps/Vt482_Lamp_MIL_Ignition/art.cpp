// IGNITION lamp: unlit, white.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_Ignition) {
    lamp_art::lamp(g, 0x1200, 0x100, "IGNITION", {Face::Unlit, Face::White});
}
