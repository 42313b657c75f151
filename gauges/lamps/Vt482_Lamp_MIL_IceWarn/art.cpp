// ICE WARN lamp: unlit, red, white.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_IceWarn) {
    lamp_art::lamp(g, 0x1200, 0x100, "ICE WARN", {Face::Unlit, Face::Red, Face::White});
}
