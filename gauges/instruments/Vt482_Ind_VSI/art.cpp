// Vertical speed indicator artwork: zero at 9 o'clock, climb above, descent below, thousands of
// feet per minute on an expanded scale near zero.
#include "art/art.h"
#include "geometry.h"

#include <cmath>

using namespace art;
using namespace Vt482_Ind_VSI;

namespace {

// Built on the same pivot and points as the needle record, so changing a scale point moves the
// marks and the needle together.
const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 130, 145);
    // Value 6 is level flight and side mirrors each mark about it: 1.5 lands on 7.5 for climb and
    // 4.5 for descent.
    for (int side : {-1, 1}) {
        // Tenths from 0.1 to 0.9, leaving 0.5 to the longer mark below. The divisor 10.0 keeps the
        // fraction; integer division would put them all on 6.
        for (int i = 1; i < 10; ++i)
            if (i != 5) scale.mark(c, 6 + side * i / 10.0, 118, 127, 1.5);
        for (double v : {0.5, 1.5, 3.0, 5.0}) scale.mark(c, 6 + side * v, 113, 127, 2.5);
        for (double v : {1.0, 2.0, 4.0, 6.0}) scale.mark(c, 6 + side * v, 107, 127, 3.5);
        scale.numeral(c, 6 + side * 0.5, 95, ".5", 17);
        scale.numeral(c, 6 + side * 1.0, 95, "1", 19);
        scale.numeral(c, 6 + side * 2.0, 95, "2", 19);
        scale.numeral(c, 6 + side * 4.0, 95, "4", 19);
        scale.numeral(c, 6 + side * 6.0, 95, "6", 19);
    }
    // Zero belongs to neither side, so it is drawn once, outside the loop.
    scale.mark(c, 6, 104, 127, 4);
    scale.numeral(c, 6, 92, "0", 19);
    c.text({pivot.x - 62, pivot.y - 24}, "UP", 13);
    c.text({pivot.x - 62, pivot.y + 24}, "DOWN", 13);
    c.text({pivot.x + 38, pivot.y - 34}, "CLIMB", 15);
    c.text({pivot.x + 30, pivot.y + 34}, "FEET X 1000 / MIN", 9.5);
    c.pivot_boss(pivot, 9);
}

}  // namespace

ART_GAUGE(Vt482_Ind_VSI) {
    g.picture(FaceBitmap, 294, 307, Depth::Bits8, face);
    g.picture(NeedleBitmap, 141, 23, Depth::Bits8, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside), .root_width = 7, .tip_width = 2.5, .tail_width = 10});
    });
}
