// FUEL PUMP lamp: unlit, white.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_FuelPump) {
    lamp_art::lamp(g, 0x1200, 0x100, "FUEL PUMP", {Face::Unlit, Face::White});
}
