// RTIP fuel-tank lamp, 64 x 64: unlit FUEL, red EMPT, white FUEL, yellow LOW.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_Fuel_RTip) {
    lamp_art::lamp(g, 0x100, 0x1100,
                   {{Face::Unlit, "RTIP", "FUEL"},
                    {Face::Red, "RTIP", "EMPT"},
                    {Face::White, "RTIP", "FUEL"},
                    {Face::Yellow, "RTIP", "LOW"}},
                   64, 64);
}
