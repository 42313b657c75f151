// FUEL LOW lamp: unlit FUEL LOW, yellow FUEL LOW, red FUEL EMPTY.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_FuelLow) {
    lamp_art::lamp(g, 0x1100, 0x100,
                   {{Face::Unlit, "FUEL LOW"}, {Face::Yellow, "FUEL LOW"}, {Face::Red, "FUEL EMPTY"}});
}
