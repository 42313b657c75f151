// Oxygen gauge artwork: a scale over the upper half about a pivot below the centre, 0 at the
// left, 2 at the top, an unnumbered end mark at the right.
#include "art/art.h"
#include "geometry.h"

#include <string>

using namespace art;
using namespace Vt482_Ind_OXY;

namespace {

const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument({150.5, 150.5}, 133, 150);
    scale.marks(c, 0.5, 3.5, 1, 88, 100, 2.5);
    for (int v = 0; v <= 4; ++v) {
        scale.mark(c, v, 78, 100, 4);
        if (v < 4) scale.numeral(c, v, 114, std::to_string(v), 20);
    }
    c.text({pivot.x, pivot.y + 52}, "OXY", 22);
    c.pivot_boss(pivot, 9);
}

}  // namespace

ART_GAUGE(Vt482_Ind_OXY) {
    g.picture(FaceBitmap, 302, 302, Depth::Bits8, face);
    g.picture(NeedleBitmap, 96, 35, Depth::Bits24, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside), .root_width = 7, .tip_width = 2.5, .tail_width = 7, .cap = 4});
    });
}
