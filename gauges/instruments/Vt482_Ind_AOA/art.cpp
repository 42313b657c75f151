// Angle-of-attack indicator artwork: figures 1.0 at the upper left over .8 at the top and .6 at
// the upper right to 0 at the lower left (one minus the needle's value), the white segmented
// band at the right, white index triangles and a painted PUSH knob; needle and ON/OFF window.
#include "art/art.h"
#include "geometry.h"

using namespace art;
using namespace Vt482_Ind_AOA;

namespace {

const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 132, 144);
    scale.marks(c, 0, 1, 0.05, 120, 130, 1.5);
    scale.marks(c, 0, 1, 0.1, 112, 130, 3);
    struct Figure {
        double value;
        const char* text;
    };
    for (Figure f : {Figure{0, "1.0"}, {0.2, ".8"}, {0.4, ".6"}, {0.8, ".2"}, {1.0, "0"}})
        scale.numeral(c, f.value, 96, f.text, 19);
    // The white band between 0.5 and 0.6, in segments.
    for (int k = 0; k < 4; ++k) scale.band(c, 0.5 + k * 0.025 + 0.002, 0.5 + (k + 1) * 0.025 - 0.002, 126, 8,
                                           colour::marking);
    for (double v : {0.5, 0.6}) {
        const Pt tip = scale.at(v, 108), a = scale.at(v - 0.012, 98), b = scale.at(v + 0.012, 98);
        c.polygon({tip, a, b}, colour::marking);
    }
    c.lines({pivot.x - 34, pivot.y + 44}, {"ANGLE OF", "ATTACK"}, 12);
    // The window's frame, around the ON/OFF picture.
    c.rect(WindowAt.x - 3, WindowAt.y - 3, 68, 30, Rgb{90, 92, 94});
    c.rect(WindowAt.x - 1, WindowAt.y - 1, 64, 26, Rgb{14, 14, 14});
    c.pivot_boss(pivot, 9);
    c.knob({28, 280}, 19, 0.6);
    c.text({28, 252}, "PUSH", 10);
}

void window(Canvas& c, const char* text, Rgb colour) {
    c.fill(Rgb{16, 16, 16});
    c.text({c.width() / 2.0, c.height() / 2.0}, text, 15, colour);
}

}  // namespace

ART_GAUGE(Vt482_Ind_AOA) {
    g.picture(FaceBitmap, 294, 307, Depth::Bits24, face);
    g.picture(NeedleBitmap, 116, 23, Depth::Bits24, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside), .root_width = 6, .tip_width = 2.5, .tail = 0, .hub = 9,
                        .colour = Rgb{245, 245, 245}});
    });
    g.picture(WindowBitmap, 62, 24, Depth::Bits8, [](Canvas& c) { window(c, "OFF", colour::marking); });
    g.picture(WindowBitmap + 1, 58, 22, Depth::Bits24, [](Canvas& c) { window(c, "ON", colour::amber); });
}
