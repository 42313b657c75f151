// Fuel quantity indicator artwork: the centre-tank dial 0 to 800 kg (figures every 200, ticks
// every 100, the 700 tick between the needle's 600 and 800 points), captions, the readout
// window, the TEST knob and the selector knob; needle, legends, glass and selector pointer.
#include "art/art.h"
#include "geometry.h"

#include <string>

using namespace art;
using namespace Vt482_Ind_FQ_Kg;

namespace {

const Scale scale(Pivot, NeedleScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 128, 142);
    scale.marks(c, 0, 800, 50, 106, 116, 1.5);
    scale.marks(c, 0, 800, 100, 98, 116, 3);
    for (int v = 0; v <= 600; v += 200) scale.numeral(c, v, 84, std::to_string(v / 100), 20);
    c.text({pivot.x, pivot.y - 56}, "FUEL", 15);
    c.text({pivot.x, pivot.y - 38}, "CENTER", 10);
    c.text({pivot.x, pivot.y + 22}, "Kg X 100", 11);
    c.text({pivot.x - 20, GlassAt.y - 10}, "TOTAL Kg", 10);
    c.pivot_boss(pivot, 8);
    // The readout's window under its glass, and in it the unlit cells the host lights: set in
    // the text box within the window and within the glass's clear centre.
    c.rect(GlassAt.x - 2, GlassAt.y - 2, GlassSize.x + 4, GlassSize.y + 4, Rgb{80, 82, 84});
    c.rect(GlassAt.x, GlassAt.y, GlassSize.x, GlassSize.y, colour::glass);
    namespace hr = host::render;
    const hr::Room box{double(ReadoutAt.x), double(ReadoutAt.y), double(ReadoutAt.x + ReadoutBox.x),
                       double(ReadoutAt.y + ReadoutBox.y)};
    const hr::Room window{double(GlassAt.x), double(GlassAt.y), double(GlassAt.x + GlassSize.x),
                          double(GlassAt.y + GlassSize.y)};
    const hr::Room room =
        hr::segment_room(box, {0, 0, double(FaceSize.x), double(FaceSize.y)}, {window, hr::inset(window, GlassFrame)});
    segment_field(c, room, ReadoutField, ReadoutFont, ReadoutWeight);
    // The legend's window.
    c.rect(LegendAt.x - 2, LegendAt.y - 2, 68, 24, Rgb{80, 82, 84});
    c.rect(LegendAt.x, LegendAt.y, 64, 20, Rgb{16, 16, 16});
    c.knob({38, 264}, 18, 0.6);
    c.text({38, 238}, "TEST", 9);
    c.knob(pt(SelectorPivot), 20, 0.55);
}

void legend(Canvas& c, const char* caption, bool red) {
    if (!*caption) return;  // the blank picture leaves the window as the face shows it
    c.fill(Rgb{16, 16, 16});
    c.text({c.width() / 2.0, c.height() / 2.0}, caption, 12, red ? colour::red : colour::marking);
}

}  // namespace

ART_GAUGE(Vt482_Ind_FQ_Kg) {
    g.picture(FaceBitmap, FaceSize.x, FaceSize.y, Depth::Bits8, face);
    g.picture(NeedleBitmap, 104, 11, Depth::Bits8, [](Canvas& c) {
        draw_needle(c, {.pivot = pt(NeedlePivotInside), .root_width = 5, .tip_width = 2, .tail = 6,
                        .colour = Rgb{240, 240, 240}});
    });
    for (std::uint32_t k = 0; k < 9; ++k) {
        const char* caption = LegendCaptions[k];
        const bool red = k == 1 || k == 8;
        g.picture(LegendBitmap + k, 64, 20, Depth::Bits24, [caption, red](Canvas& c) { legend(c, caption, red); });
    }
    g.picture(GlassBitmap, GlassSize.x, GlassSize.y, Depth::Bits24, [](Canvas& c) { c.fill(Rgb{58, 36, 24}); });
    g.picture(GlassBitmap + 1, GlassSize.x, GlassSize.y, Depth::Bits24, [](Canvas& c) {
        const Rgb frame{96, 98, 100};
        const int w = GlassSize.x, h = GlassSize.y, f = GlassFrame;
        c.rect(0, 0, w, f, frame);
        c.rect(0, h - f, w, f, frame);
        c.rect(0, 0, f, h, frame);
        c.rect(w - f, 0, f, h, frame);
    });
    g.picture(SelectorBitmap, 30, 13, Depth::Bits24, [](Canvas& c) {
        c.rect(0, 1, 30, 11, Rgb{150, 152, 154});
        c.text({15, 6.5}, "SEL", 8, Rgb{20, 20, 20});
    });
}
