// TK OFF TRIM push-button: unlit grey, white, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_Mil_TkOffTrim) {
    lamp_art::lamp(g, 0x1200, 0x100, "TK OFF TRIM", {Face::Unlit, Face::White, Face::Red});
}
