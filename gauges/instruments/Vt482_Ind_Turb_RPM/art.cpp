// Turbine RPM artwork: percent RPM from 0 at the top clockwise to 100 at the left, a red limit
// just above 100, the normal range in green; a small units dial (0 to 9) in the upper left.
#include "art/art.h"
#include "geometry.h"

#include <string>

using namespace art;
using namespace Vt482_Ind_Turb_RPM;

namespace {

const Scale scale(Pivot, NeedleScale);
const Scale units(UnitsPivot, UnitsScale);
const Pt pivot = pt(Pivot);
const Pt units_pivot = pt(UnitsPivot);

void face(Canvas& c) {
    c.instrument(pivot, 111, 127);
    scale.band(c, 70, 100, 104, 6, colour::green);
    scale.marks(c, 2.5, 97.5, 5, 93, 101, 1.5);
    scale.marks(c, 5, 95, 10, 88, 101, 2.5);
    for (int v = 0; v <= 100; v += 10) {
        scale.mark(c, v, 81, 101, 3.5);
        scale.numeral(c, v, 68, std::to_string(v), v == 100 ? 14 : 16);
    }
    scale.mark(c, 100.5, 81, 106, 4.5, colour::red);

    c.circle(units_pivot, 30, 1.5, Rgb{128, 128, 128});
    for (int v = 0; v <= 9; ++v) {
        units.mark(c, v, 26, 30, 1.5);
        units.numeral(c, v, 20, std::to_string(v), 9);
    }
    c.pivot_boss(units_pivot, 4);

    c.lines({pivot.x + 22, pivot.y + 36}, {"PERCENT", "RPM"}, 12);
    c.pivot_boss(pivot, 8);
}

}  // namespace

ART_GAUGE(Vt482_Ind_Turb_RPM) {
    g.picture(FaceBitmap, 258, 258, Depth::Bits24, face);
    g.picture(NeedleBitmap, 104, 11, Depth::Bits24, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside), .root_width = 5, .tip_width = 2, .tail_width = 7});
    });
    g.picture(UnitsNeedleBitmap, 32, 11, Depth::Bits24, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(UnitsNeedlePivotInside),
                        .root_width = 3.5,
                        .tip_width = 1.5,
                        .tail_width = 4,
                        .cap = 2.5});
    });
}
