// STALL WARN lamp: unlit, red STALL WARN, yellow STALL WARNING.
#include "../lamp_art.h"

using lamp_art::Face;

ART_GAUGE(Vt482_Lamp_MIL_StallWarn) {
    lamp_art::lamp(g, 0x100, 0x1100,
                   {{Face::Unlit, "STALL WARN"}, {Face::Red, "STALL WARN"}, {Face::Yellow, "STALL WARNING"}});
}
