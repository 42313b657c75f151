// OIL PRESS lamp: unlit, white, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_OilPress) {
    lamp_art::lamp(g, 0x100, 0x1100, "OIL PRESS", {Face::Unlit, Face::White, Face::Red});
}
