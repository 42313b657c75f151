// Exhaust gas temperature artwork: hundreds of degrees Celsius, 0 at lower right clockwise to
// 10 at the right, with the normal range in green on the left and the limits in red.
#include "art/art.h"
#include "geometry.h"

#include <string>

using namespace art;
using namespace Vt482_Ind_Turb_EGT;

namespace {

const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 111, 127);
    scale.band(c, 450, 650, 86, 7, colour::green);
    scale.marks(c, 50, 950, 100, 80, 92, 2);
    for (int v = 0; v <= 1000; v += 100) {
        const bool limit = v == 700 || v == 800;
        scale.mark(c, v, 70, 93, limit ? 4.5 : 3, limit ? colour::red : colour::marking);
        scale.numeral(c, v, 102, std::to_string(v / 100), 15);
    }
    c.text({pivot.x, pivot.y - 34}, "EXH TEMP", 14);
    c.text({pivot.x, pivot.y + 34}, "°C X 100", 13);
    c.pivot_boss(pivot, 8);
}

}  // namespace

ART_GAUGE(Vt482_Ind_Turb_EGT) {
    g.picture(FaceBitmap, 258, 258, Depth::Bits8, face);
    g.picture(NeedleBitmap, 104, 11, Depth::Bits8, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside), .root_width = 5, .tip_width = 2, .tail_width = 7});
    });
}
