// LTIP fuel-tank lamp, 64 x 64: unlit FUEL, red EMPT, white FUEL, yellow LOW.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_Fuel_LTip) {
    lamp_art::lamp(g, 0x100, 0x1100,
                   {{Face::Unlit, "LTIP", "FUEL"},
                    {Face::Red, "LTIP", "EMPT"},
                    {Face::White, "LTIP", "FUEL"},
                    {Face::Yellow, "LTIP", "LOW"}},
                   64, 64);
}
