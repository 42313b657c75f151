// ALT WARN lamp: unlit, yellow, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_AltitW) {
    lamp_art::lamp(g, 0x1200, 0x100, "ALT WARN", {Face::Unlit, Face::Yellow, Face::Red});
}
