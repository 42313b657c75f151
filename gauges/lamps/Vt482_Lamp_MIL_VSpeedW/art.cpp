// VSPD WARN lamp: unlit, yellow, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_VSpeedW) {
    lamp_art::lamp(g, 0x100, 0x1100, "VSPD WARN", {Face::Unlit, Face::Yellow, Face::Red});
}
