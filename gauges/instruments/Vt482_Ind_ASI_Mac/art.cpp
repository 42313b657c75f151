// Airspeed and Mach indicator artwork: knots in hundreds clockwise from the top on a scale
// expanded at low speed, the MACH NO and TAS KNOTS window frames in the centre, the SET knob at
// the lower right; the white needle, the red limit pointer, the two fixed marks and the two
// windows (dark, and the unlit segment field the lit figures are set over).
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

// A window's unlit field: glass, and on it the cells of the readout's widest figure, set where
// the host sets the lit figure (the text box within the window).
void unlit_field(Canvas& c, frame::Point window, frame::Point text_at, frame::Point text_box, const char* sample) {
    c.fill(colour::glass);
    namespace hr = host::render;
    const hr::Room box{double(text_at.x), double(text_at.y), double(text_at.x + text_box.x), double(text_at.y + text_box.y)};
    const hr::Room face{0, 0, double(FaceSize.x), double(FaceSize.y)};
    const hr::Room glass{double(window.x), double(window.y), double(window.x + WindowSize.x),
                         double(window.y + WindowSize.y)};
    const hr::Room room = hr::segment_room(box, face, {glass});
    cairo_translate(c.cr(), -window.x, -window.y);
    segment_field(c, room, sample, ReadoutFont, ReadoutWeight);
}

void dark_window(Canvas& c) { c.fill(Rgb{20, 20, 20}); }

}  // namespace

ART_GAUGE(Vt482_Ind_ASI_Mac) {
    g.picture(FaceBitmap, FaceSize.x, FaceSize.y, Depth::Bits24, face);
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
    g.picture(MachWindowBitmap, WindowSize.x, WindowSize.y, Depth::Bits24, dark_window);
    g.picture(MachWindowBitmap + 1, WindowSize.x, WindowSize.y, Depth::Bits24,
              [](Canvas& c) { unlit_field(c, MachWindow, MachTextAt, MachTextBox, MachField); });
    g.picture(TasWindowBitmap, WindowSize.x, WindowSize.y, Depth::Bits24, dark_window);
    g.picture(TasWindowBitmap + 1, WindowSize.x, WindowSize.y, Depth::Bits24,
              [](Canvas& c) { unlit_field(c, TasWindow, TasTextAt, TasTextBox, TasField); });
}
