// Navigation information display: the display glass, the shutter, the steering marker and the
// -5 to +5 steering scale.
#include "../display_art.h"
#include "geometry.h"

using namespace Vt482_Ind_Info2;
using display_art::Orange;

namespace {

// The scale: the captions at its ends, five rings each side of the centre line, and two
// chevrons pointing at the line. The centred form differs in one pixel beside the line.
void scale(art::Canvas& c, bool centred) {
    const double mid = ScaleWidth / 2.0, y = ScaleHeight / 2.0;
    // The captions stand clear of the end rings, each on the outer side of its ring; the minus
    // is the typographic one, as wide as the plus.
    const double end_ring = 5 * MarkerPixelsPerUnit, ring_radius = 3, gap = 4;
    c.text({mid - end_ring - ring_radius - gap, y}, "\xE2\x88\x92" "5", 8.5, Orange, art::Align::Right);
    c.text({mid + end_ring + ring_radius + gap, y}, "+5", 8.5, Orange, art::Align::Left);
    for (int k = 1; k <= 5; ++k)
        for (int side : {-1, 1}) c.circle({mid + side * k * MarkerPixelsPerUnit, y}, ring_radius, 1.3, Orange);
    c.line({mid, 2}, {mid, ScaleHeight - 2.0}, 2, Orange);
    c.polygon({{mid - 12, y - 6}, {mid - 5, y}, {mid - 12, y + 6}}, Orange);
    c.polygon({{mid + 12, y - 6}, {mid + 5, y}, {mid + 12, y + 6}}, Orange);
    if (centred) c.rect(mid + 1.5, 0.5, 1, 1, Orange);  // pixel (mid + 2, 1)
}

}  // namespace

ART_GAUGE(Vt482_Ind_Info2) {
    display_art::face_and_shutter(g, FaceBitmap, ShutterBitmap);
    g.picture(MarkerBitmap, MarkerSize, MarkerSize, art::Depth::Bits24, [](art::Canvas& c) {
        c.polygon({{7, 1}, {13, 13}, {1, 13}}, Orange);
    });
    g.picture(ScaleBitmap, ScaleWidth, ScaleHeight, art::Depth::Bits24, [](art::Canvas& c) { scale(c, false); });
    g.picture(ScaleBitmap + 1, ScaleWidth, ScaleHeight, art::Depth::Bits24, [](art::Canvas& c) { scale(c, true); });
}
