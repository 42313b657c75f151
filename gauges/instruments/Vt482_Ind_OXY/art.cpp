// Oxygen gauge artwork: a scale over the upper half about a pivot below the centre, 0 at the
// left, 2 at the top, an unnumbered end mark at the right.
#include "art/art.h"

#include <string>

using namespace art;

namespace {

constexpr Pt pivot{150, 182};

const Scale scale(pivot, {{0, {70, 186}}, {1, {96, 127}}, {4, {229, 187}}});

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
    g.picture(0x100, 302, 302, Depth::Bits8, face);
    g.picture(0x1100, 96, 35, Depth::Bits24, [](Canvas& c) {
        draw_needle(c, {.pivot = {4, 13}, .root_width = 7, .tip_width = 2.5, .tail_width = 7, .cap = 4});
    });
}
