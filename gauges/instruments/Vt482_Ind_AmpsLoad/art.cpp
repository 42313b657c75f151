// Load ammeter artwork: 0 at the top, discharge (minus) to the left down to -30, charge (plus)
// to the right up to +2.
#include "../needle_dial_art.h"
#include "art/art.h"
#include "geometry.h"

#include <string>

using namespace art;
using namespace Vt482_Ind_AmpsLoad;

namespace {

const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 102, 117);
    scale.marks(c, -25, -5, 10, 86, 98, 2);
    scale.marks(c, 0.5, 1.5, 1, 86, 98, 2);
    for (int v : {-30, -20, -10, 0, 1, 2}) {
        scale.mark(c, v, 77, 98, 3.5);
        scale.numeral(c, v, 63, std::to_string(v < 0 ? -v : v), 17);
    }
    c.text({pivot.x - 52, pivot.y + 22}, "−", 30);
    c.text({pivot.x + 52, pivot.y + 22}, "+", 30);
    c.lines({pivot.x, pivot.y + 62}, {"LOAD", "AMP"}, 13);
}

}  // namespace

ART_GAUGE(Vt482_Ind_AmpsLoad) {
    g.picture(FaceBitmap, 240, 240, Depth::Bits8, face);
    g.picture(NeedleBitmap, 120, 47, Depth::Bits8, [](Canvas& c) { dial_art::hub_needle(c, pt(NeedlePivotInside)); });
}
