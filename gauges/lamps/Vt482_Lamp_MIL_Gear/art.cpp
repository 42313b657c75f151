// GEAR lever lamp: unlit grey, green down and locked, red damaged, orange in transit, yellow
// down and locked above the warning speed.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_Gear) {
    lamp_art::lamp(g, 0x1200, 0x100, "GEAR", {Face::Unlit, Face::Green, Face::Red, Face::Orange, Face::Yellow});
}
