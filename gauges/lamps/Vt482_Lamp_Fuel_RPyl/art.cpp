// RPYL fuel-tank lamp, 64 x 64: unlit FUEL, red EMPT, white FUEL, yellow LOW.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_Fuel_RPyl) {
    lamp_art::lamp(g, 0x100, 0x1100,
                   {{Face::Unlit, "RPYL", "FUEL"},
                    {Face::Red, "RPYL", "EMPT"},
                    {Face::White, "RPYL", "FUEL"},
                    {Face::Yellow, "RPYL", "LOW"}},
                   64, 64);
}
