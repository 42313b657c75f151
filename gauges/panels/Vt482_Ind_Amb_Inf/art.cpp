// Ambient information display: the display glass, the shutter and the wind arrow.
#include "../display_art.h"
#include "geometry.h"

using namespace Vt482_Ind_Amb_Inf;

ART_GAUGE(Vt482_Ind_Amb_Inf) {
    display_art::face_and_shutter(g, FaceBitmap, ShutterBitmap);
    // An arrowhead pointing left, its pivot inside it.
    g.picture(ArrowBitmap, ArrowSize, ArrowSize, art::Depth::Bits24, [](art::Canvas& c) {
        c.polygon({{1, 7}, {13, 1}, {10, 7}, {13, 13}}, display_art::Orange);
    });
}
