// Pitch (nose up/down) indicator artwork: five marks down the left half, nose up at the top,
// level at 9 o'clock, nose down at the bottom.
#include "art/art.h"
#include "geometry.h"

using namespace art;
using namespace Vt482_Ind_NoseUD;

namespace {

// Nose up is negative; the scale runs from the top mark (-90) down to the bottom one (90).
const Scale scale(Pivot, NeedleScale, Sweep::CounterClockwise);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 120, 136);
    for (int v : {-90, -45, 45, 90}) scale.mark(c, v, 72, 108, 5);
    scale.mark(c, 0, 64, 110, 7);
    c.lines({pivot.x + 46, pivot.y - 62}, {"NOSE", "UP"}, 16);
    c.text({pivot.x + 46, pivot.y + 62}, "DN", 16);
    c.pivot_boss(pivot, 12);
}

}  // namespace

ART_GAUGE(Vt482_Ind_NoseUD) {
    g.picture(FaceBitmap, 302, 301, Depth::Bits24, face);
    g.picture(NeedleBitmap, 140, 56, Depth::Bits24, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside),
                        .root_width = 10,
                        .tip_width = 5,
                        .tail = 58,
                        .tail_width = 8,
                        .cap = 7,
                        .head_length = 20,
                        .head_width = 18});
    });
}
