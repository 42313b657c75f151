// BATT LOAD lamp: unlit, white, green, yellow, red.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_Mil_BatLoad) {
    lamp_art::lamp(g, 0x1200, 0x100, "BATT LOAD", {Face::Unlit, Face::White, Face::Green, Face::Yellow, Face::Red});
}
