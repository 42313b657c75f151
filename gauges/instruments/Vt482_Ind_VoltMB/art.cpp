// Main-bus voltmeter artwork: 10 volts at lower left through 20 at the top to 30 at lower right.
#include "../needle_dial_art.h"
#include "art/art.h"
#include "geometry.h"

#include <string>

using namespace art;
using namespace Vt482_Ind_VoltMB;

namespace {

const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 102, 117);
    scale.marks(c, 10, 30, 1, 88, 98, 1.5);
    scale.marks(c, 15, 25, 10, 83, 98, 2.5);
    for (int v : {10, 20, 30}) {
        scale.mark(c, v, 77, 98, 3.5);
        scale.numeral(c, v, 63, std::to_string(v), 17);
    }
    c.lines({pivot.x, pivot.y + 58}, {"MAIN BUS", "VOLTS"}, 12);
}

}  // namespace

ART_GAUGE(Vt482_Ind_VoltMB) {
    g.picture(FaceBitmap, 240, 240, Depth::Bits8, face);
    g.picture(NeedleBitmap, 120, 47, Depth::Bits8, [](Canvas& c) { dial_art::hub_needle(c, pt(NeedlePivotInside)); });
}
