// Airspeed and Mach indicator artwork: knots in hundreds clockwise from the top on a scale
// expanded at low speed, the MACH NO and TAS KNOTS window frames in the centre, the SET knob at
// the lower right; the white needle, the red limit pointer, the two fixed marks and the two
// windows (dark, and the unlit segment field the lit figures are drawn over).
#include "art/art.h"
#include "geometry.h"

#include <cstdint>

using namespace art;
using namespace Vt482_Ind_ASI_Mac;

namespace {

const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 129, 143);
    scale.marks(c, 0, 100, 10, 112, 124, 1.5);
    scale.marks(c, 100, 200, 10, 114, 124, 1.5);
    scale.marks(c, 200, 600, 20, 114, 124, 1.5);
    scale.marks(c, 0, 200, 50, 104, 124, 3);
    scale.marks(c, 200, 600, 100, 104, 124, 3);
    struct Figure {
        double value;
        const char* text;
    };
    for (Figure f : {Figure{50, ".5"}, {100, "1"}, {150, "1.5"}, {200, "2"}, {300, "3"}, {400, "4"}, {500, "5"},
                     {600, "6"}})
        scale.numeral(c, f.value, 93, f.text, 17);
    c.text({pivot.x, 75}, "KNOTS X 100", 8);

    // Frames just around the two 60 x 24 window pictures.
    for (frame::Point w : {MachWindow, TasWindow}) {
        c.rect(w.x - 3, w.y - 3, 66, 30, Rgb{96, 98, 100});
        c.rect(w.x - 1, w.y - 1, 62, 26, Rgb{12, 12, 12});
    }
    c.text({pivot.x, 86}, "MACH NO", 8);
    c.text({pivot.x, 207}, "TAS KNOTS", 8);
    c.pivot_boss(pivot, 10);

    c.knob({259, 264}, 22, 0.45, Rgb{110, 112, 114}, Rgb{150, 152, 154});
    c.text({259, 233}, "SET", 9);
}

// Four seven-segment digits, every segment unlit.
void segment_field(Canvas& c) {
    c.fill(Rgb{14, 14, 14});
    const Rgb unlit{58, 26, 20};
    const double dw = 11, dh = 18, t = 2.2, top = 3;
    for (int d = 0; d < 4; ++d) {
        const double x = 6 + d * 13;
        c.rect(x + t, top, dw - 2 * t, t, unlit);                       // a
        c.rect(x + dw - t, top + t, t, dh / 2 - 1.5 * t, unlit);        // b
        c.rect(x + dw - t, top + dh / 2 + t / 2, t, dh / 2 - 1.5 * t, unlit);  // c
        c.rect(x + t, top + dh - t, dw - 2 * t, t, unlit);              // d
        c.rect(x, top + dh / 2 + t / 2, t, dh / 2 - 1.5 * t, unlit);    // e
        c.rect(x, top + t, t, dh / 2 - 1.5 * t, unlit);                 // f
        c.rect(x + t, top + dh / 2 - t / 2, dw - 2 * t, t, unlit);      // g
        c.rect(x + dw + 0.3, top + dh - t, 1.6, t, unlit);              // point
    }
}

void dark_window(Canvas& c) { c.fill(Rgb{20, 20, 20}); }

}  // namespace

ART_GAUGE(Vt482_Ind_ASI_Mac) {
    g.picture(FaceBitmap, 292, 296, Depth::Bits24, face);
    g.picture(NeedleBitmap, 158, 25, Depth::Bits24, [](Canvas& c) {
        // Tail block behind the pivot, blade, a ladder of bars midway, a long pointed head.
        draw_needle(c, {.pivot = pt(NeedlePivotInside),
                        .root_width = 5,
                        .tip_width = 3,
                        .tail_width = 12,
                        .hub = 8,
                        .cap = 3,
                        .head_length = 34,
                        .head_width = 8,
                        .colour = Rgb{240, 240, 240}});
        for (int i = 0; i < 4; ++i) c.line({78.0 + i * 6, 9}, {78.0 + i * 6, 17}, 2, Rgb{240, 240, 240});
    });
    g.picture(RedPointerBitmap, 117, 5, Depth::Bits8, [](Canvas& c) {
        const Pt p = pt(RedPointerPivotInside);
        c.line(p, {88, p.y}, 1.6, Rgb{120, 120, 120});
        c.line({88, p.y}, {117, p.y}, 3, colour::red);
    });
    g.picture(TriangleMarkBitmap, 150, 15, Depth::Bits24,
              [](Canvas& c) { c.polygon({{136, 8}, {149.5, 1}, {149.5, 15}}, colour::marking); });
    g.picture(BarMarkBitmap, 150, 5, Depth::Bits24, [](Canvas& c) { c.rect(134, 1, 16, 3, colour::marking); });
    for (std::uint32_t base : {MachWindowBitmap, TasWindowBitmap}) {
        g.picture(base, 60, 24, Depth::Bits24, dark_window);
        g.picture(base + 1, 60, 24, Depth::Bits24, segment_field);
    }
}
