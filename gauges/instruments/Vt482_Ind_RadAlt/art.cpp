// Radar altimeter artwork: a nonlinear 0 to 1500 ft scale clockwise from the top (expanded
// below 100 ft), the annunciator window under the top of the dial, the SET knob at the lower
// left and the RES button at the lower right; needle, red and yellow bugs, annunciator faces.
#include "art/art.h"
#include "geometry.h"

#include <cstdint>

using namespace art;
using namespace Vt482_Ind_RadAlt;

namespace {

const Scale scale(Pivot, HeightScale);
const Pt pivot = pt(Pivot);

void face(Canvas& c) {
    c.instrument(pivot, 124, 141);
    scale.marks(c, 0, 100, 10, 108, 118, 1.5);
    scale.marks(c, 0, 100, 50, 100, 118, 3);
    scale.marks(c, 150, 500, 50, 108, 118, 1.5);
    scale.marks(c, 100, 500, 100, 100, 118, 3);
    scale.marks(c, 600, 1000, 100, 104, 118, 2.5);
    scale.marks(c, 1100, 1500, 100, 108, 118, 1.5);
    scale.mark(c, 1500, 98, 118, 3.5);
    struct Figure {
        double value;
        const char* text;
    };
    for (Figure f : {Figure{0, "0"}, {50, "50"}, {100, "100"}, {300, "300"}, {500, "500"}, {800, "800"},
                     {1000, "1000"}, {1500, "1500"}})
        scale.numeral(c, f.value, 86, f.text, f.value >= 1000 ? 13 : 15);
    // The annunciator's bezel, right around its 40 x 21 window.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, AnnunciatorWindow.x - 3, AnnunciatorWindow.y - 3, 46, 27);
    cairo_set_source_rgb(cr, 10 / 255.0, 10 / 255.0, 10 / 255.0);
    cairo_fill(cr);
    c.lines({pivot.x + 2, pivot.y + 40}, {"RADAR ALT", "FEET"}, 11);
    c.pivot_boss(pivot, 8);

    c.knob({35, 267}, 21, 0.62);
    c.text({35, 230}, "SET", 10);
    cairo_new_path(cr);
    cairo_rectangle(cr, 239, 253, 38, 34);
    cairo_set_source_rgb(cr, 30 / 255.0, 30 / 255.0, 30 / 255.0);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 242, 256, 32, 28);
    cairo_set_source_rgb(cr, 80 / 255.0, 82 / 255.0, 84 / 255.0);
    cairo_fill(cr);
    c.text({258, 270}, "RES", 11);
}

// A triangular bug at the outer end of its arm, pointing in at the scale, on the arm's axis.
void bug(Canvas& c, double axis_y, Rgb colour) {
    const double w = c.width();
    c.polygon({{w - 13, axis_y}, {w - 1, axis_y - 7}, {w - 1, axis_y + 7}}, colour);
}

struct Window {
    Rgb background;
    Rgb caption;
    const char* text;
};

void window(Canvas& c, Window w) {
    c.fill(Rgb{20, 20, 20});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 1, 1, c.width() - 2, c.height() - 2);
    cairo_set_source_rgb(cr, w.background.r / 255.0, w.background.g / 255.0, w.background.b / 255.0);
    cairo_fill(cr);
    c.text({c.width() / 2.0, c.height() / 2.0}, w.text, 11, w.caption);
}

}  // namespace

ART_GAUGE(Vt482_Ind_RadAlt) {
    g.picture(FaceBitmap, 293, 308, Depth::Bits8, face);
    g.picture(NeedleBitmap, 104, 11, Depth::Bits8, [](Canvas& c) {
        draw_needle(c,
                    {.pivot = pt(NeedlePivotInside), .root_width = 4.5, .tip_width = 2, .tail_width = 6, .cap = 3});
    });
    g.picture(DhBugBitmap, 130, 29, Depth::Bits24, [](Canvas& c) { bug(c, DhBugPivotInside.y, colour::red); });
    g.picture(UpperBugBitmap, 130, 29, Depth::Bits24,
              [](Canvas& c) { bug(c, UpperBugPivotInside.y, Rgb{255, 221, 0}); });
    const Window windows[] = {
        {{96, 98, 100}, {230, 230, 230}, "OFF"},  // unpowered
        {{0, 190, 60}, {20, 20, 20}, "DH"},       // above DH + 100
        {{220, 20, 20}, {20, 20, 20}, "DH"},      // below DH
        {{255, 140, 0}, {20, 20, 20}, "OUT"},     // above 1500 ft
        {{255, 221, 0}, {20, 20, 20}, "DH"},      // between DH and DH + 100
    };
    for (std::uint32_t k = 0; k < 5; ++k)
        g.picture(AnnunciatorBitmap + k, 40, 21, Depth::Bits24, [w = windows[k]](Canvas& c) { window(c, w); });
}
