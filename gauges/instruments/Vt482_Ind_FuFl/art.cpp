// Fuel-flow artwork: kilograms per minute, 0 at the bottom clockwise through 30 at the top to 45
// at the right.
#include "art/art.h"
#include "geometry.h"

#include <string>

using namespace art;
using namespace Vt482_Ind_FuFl;

namespace {

// 45 units cover 270 degrees, 6 degrees each, so 30 falls half a turn from 0, at the top.
const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 110, 125);
    scale.marks(c, 0, 45, 1, 95, 104, 1.5);
    // Starting at 5 in tens gives the medium ticks 5, 15, 25 and 35; the tens get longer ones
    // below.
    scale.marks(c, 5, 35, 10, 89, 104, 2.5);
    for (int v = 0; v <= 40; v += 10) {
        scale.mark(c, v, 84, 104, 3.5);
        scale.numeral(c, v, 70, std::to_string(v), 17);
    }
    // The loop stops at 40, so the end of the scale gets its long tick here, without a figure.
    scale.mark(c, 45, 84, 104, 3.5);
    c.text({pivot.x, pivot.y - 32}, "FUEL FLOW", 13);
    c.text({pivot.x + 46, pivot.y + 50}, "KG/MIN", 12);
    c.pivot_boss(pivot, 8);
}

}  // namespace

ART_GAUGE(Vt482_Ind_FuFl) {
    g.picture(FaceBitmap, 258, 258, Depth::Bits8, face);
    g.picture(NeedleBitmap, 104, 11, Depth::Bits8, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside), .root_width = 5, .tip_width = 2, .tail_width = 7});
    });
}
