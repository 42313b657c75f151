// Accelerometer artwork: the g scale drawn where the g needle's own table points (from -5 g
// below right of the centre clockwise over the top to +10 g), the PUSH knob in the lower left
// corner; the needle, the two half-arrowhead peak pointers and the red limit marks.
#include "art/art.h"
#include "geometry.h"

#include <string>

using namespace art;
using namespace Vt482_Ind_GMet;

namespace {

const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 134, 146);
    scale.marks(c, 0, 15, 0.5, 122, 132, 1.5);
    scale.marks(c, 0, 15, 1, 114, 132, 3);
    for (int g = -4; g <= 10; g += 2) scale.numeral(c, g + 5, 98, std::to_string(g), 20);
    c.text({pivot.x + 6, pivot.y - 46}, "ACCELLERATION", 12);
    c.text({pivot.x + 6, pivot.y + 48}, "g UNITS", 13);
    c.pivot_boss(pivot, 10);
    c.knob(pt(PushKnob), 21, 0.6);
    c.text({pt(PushKnob).x + 2, pt(PushKnob).y - 28}, "PUSH", 10);
}

// A half arrowhead at the outer end of the pointer, on one side of its axis; the maximum and
// minimum pointers carry opposite halves, which meet in one arrowhead at the same index.
void half_arrowhead(Canvas& c, Pt pivot_inside, double side) {
    const double tip = c.width() - 0.8;
    const double y = pivot_inside.y;
    c.polygon({{tip, y}, {tip - 24, y}, {tip - 24, y + side * 9}}, colour::marking);
    c.line({tip - 24, y + side * 1.2}, {tip - 40, y + side * 1.2}, 2.4, colour::marking);
}

void limit_mark(Canvas& c) {
    const double tip = c.width() - 0.8;
    const double y = MarkPivotInside.y;
    c.polygon({{tip, y}, {tip - 16, y - 7}, {tip - 16, y + 7}}, colour::red);
}

}  // namespace

ART_GAUGE(Vt482_Ind_GMet) {
    g.picture(FaceBitmap, 294, 307, Depth::Bits24, face);
    g.picture(NeedleBitmap, 116, 23, Depth::Bits24, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside), .root_width = 6, .tip_width = 2.5, .tail = 0, .hub = 9,
                        .colour = Rgb{245, 245, 245}});
    });
    g.picture(MaxPointerBitmap, 140, 29, Depth::Bits24,
              [](Canvas& c) { half_arrowhead(c, pt(MaxPointerPivotInside), 1); });
    g.picture(MinPointerBitmap, 140, 29, Depth::Bits24,
              [](Canvas& c) { half_arrowhead(c, pt(MinPointerPivotInside), -1); });
    for (std::uint32_t id : {MarkMinus4Bitmap, MarkMinus2Bitmap, MarkPlus5Bitmap, MarkPlus8Bitmap})
        g.picture(id, 140, 23, Depth::Bits8, limit_mark);
}
