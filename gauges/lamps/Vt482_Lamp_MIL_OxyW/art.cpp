// OXY WARN lamp: unlit, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_OxyW) {
    lamp_art::lamp(g, 0x100, 0x1100, "OXY WARN", {Face::Unlit, Face::Red});
}
