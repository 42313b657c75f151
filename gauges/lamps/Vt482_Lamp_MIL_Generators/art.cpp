// GENERATORS lamp: red (also the plate), white, dark.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_Generators) {
    lamp_art::lamp(g, 0x1200, 0x100, "GENERATORS", {Face::Red, Face::White, Face::Unlit});
}
