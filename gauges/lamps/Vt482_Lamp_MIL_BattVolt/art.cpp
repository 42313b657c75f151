// BATTERY V lamp: unlit, white, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_BattVolt) {
    lamp_art::lamp(g, 0x1200, 0x100, "BATTERY V", {Face::Unlit, Face::White, Face::Red});
}
