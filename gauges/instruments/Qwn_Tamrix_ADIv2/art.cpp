// Attitude director indicator artwork: the face (dark bezel around a grey sphere, the deviation
// dots at the left and the top, the ball's slot and its centre triangle at the bottom), the
// pitch tape, the bezel window with the aircraft symbol, the command bars, the deviation
// pointers and the ball.
//
// The tape's sky is pure black, so the face's grey sphere shows above the horizon. The bezel
// picture is drawn without smoothing: its window must be exactly the near-black the host reads
// as the window, and its edges exactly bezel.
#include "art/art.h"
#include "geometry.h"

#include <cmath>
#include <string>

using namespace art;
using namespace Qwn_Tamrix_ADIv2;

namespace {

constexpr Rgb sphere{110, 114, 120};
constexpr Rgb ground{58, 58, 60};
constexpr Rgb bezel_dark{44, 45, 47};
constexpr Rgb pale_yellow{255, 240, 150};
constexpr Rgb edge_grey{90, 90, 90};
constexpr double BezelInner = 97;  // the window's bezel ring ends here; the face's marks lie beyond

void face(Canvas& c) {
    const Pt centre = pt(WindowCentre);
    c.fill(colour::plate);
    c.disc(centre, 143, Rgb{30, 30, 32});
    c.disc(centre, 140, bezel_dark);
    c.disc(centre, BezelInner + 1, sphere);
    // Vertical deviation dots down the left side, centred on the pointer's rest.
    const double vy = VerticalDevRest.y + 5.5;
    for (int k = -3; k <= 3; ++k)
        if (k != 0) c.disc({46, vy + k * 18}, 2.6, colour::marking);
    c.line({41, vy}, {51, vy}, 2.5, colour::marking);
    // Lateral deviation dots across the top.
    const double lx = LateralDevRest.x + 10;
    for (int k = -3; k <= 3; ++k)
        if (k != 0) c.disc({lx + k * 15, 54}, 2.4, colour::marking);
    // The ball's slot under the bezel, with its centre triangle and the two centring lines.
    const Pt ball = pt(BallPivot);
    c.arc(ball, 114, 74, 106, 19, Rgb{18, 18, 18});
    c.polygon({{ball.x - 2, ball.y + 126}, {ball.x - 8, ball.y + 136}, {ball.x + 4, ball.y + 136}}, colour::marking);
    for (double a : {85.2, 94.8}) c.mark(ball, a, 104, 124, 1.5, colour::marking);
}

// Black sky (see-through to the sphere), dark grey ground, the horizon at its row; a centre line
// with ticks every 5 degrees and figures every 10 degrees above and below.
void tape(Canvas& c) {
    const double h = TapeHorizonRow;
    const double mid = TapeWidth / 2.0;
    c.rect(-1, h, TapeWidth + 2, TapeHeight - h + 1, ground);
    c.line({-1, h}, {TapeWidth + 1, h}, 2.5, colour::marking);
    c.line({mid, 0}, {mid, TapeHeight}, 1.5, colour::marking);
    for (int deg = 5; deg <= 85; deg += 5) {
        const double half = deg % 10 == 0 ? 22 : 11;
        for (int side : {-1, 1}) {
            const double y = h + side * deg * TapePixelsPerDegree;
            c.line({mid - half, y}, {mid + half, y}, 1.6, colour::marking);
            if (deg % 10 == 0 && deg <= 80) {
                c.text({mid - half - 14, y}, std::to_string(deg), 10);
                c.text({mid + half + 14, y}, std::to_string(deg), 10);
            }
        }
    }
}

// The bezel ring around the window, the window in exact near-black, the white aircraft symbol
// across its middle; pure black outside the ring.
void bezel(Canvas& c) {
    cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
    const Pt centre = pt(WindowCentre);
    c.disc(centre, BezelInner, Rgb{64, 66, 68});
    c.disc(centre, WindowRadius, colour::window);
    const Rgb white{245, 245, 245};
    const double y = centre.y;
    c.rect(centre.x - 56, y - 2, 34, 5, white);
    c.rect(centre.x - 24, y - 2, 5, 12, white);
    c.rect(centre.x + 22, y - 2, 34, 5, white);
    c.rect(centre.x + 19, y - 2, 5, 12, white);
    c.rect(centre.x - 2, y - 2, 5, 5, white);
}

// A command bar: pale yellow inside a dark grey edge.
void bar(Canvas& c) {
    c.rect(-0.5, -0.5, c.width(), c.height(), edge_grey);
    c.rect(0.5, 0.5, c.width() - 2, c.height() - 2, pale_yellow);
}

}  // namespace

ART_GAUGE(Qwn_Tamrix_ADIv2) {
    g.picture(FaceBitmap, FaceWidth, FaceHeight, Depth::Bits8, face);
    g.picture(TapeBitmap, TapeWidth, TapeHeight, Depth::Bits8, tape);
    g.picture(BezelBitmap, FaceWidth, FaceHeight, Depth::Bits8, bezel);
    g.picture(VerticalDevBitmap, 15, 11, Depth::Bits8,
              [](Canvas& c) { c.polygon({{0, 5}, {14, 0}, {14, 10}}, Rgb{200, 200, 200}); });
    g.picture(LateralDevBitmap, 20, 20, Depth::Bits8, [](Canvas& c) {
        c.polygon({{9.5, 0}, {15, 12}, {4, 12}}, Rgb{170, 170, 170});
        c.rect(8, 12, 3, 7, Rgb{170, 170, 170});
    });
    g.picture(BallBitmap, 16, 16, Depth::Bits8, [](Canvas& c) {
        c.disc({7.5, 7.5}, 7.4, Rgb{150, 150, 150});
        c.disc({6.5, 6.5}, 5, Rgb{225, 225, 225});
    });
    g.picture(BankBarBitmap, 6, 112, Depth::Bits8, [](Canvas& c) { bar(c); });
    g.picture(PitchBarBitmap, 112, 6, Depth::Bits8, [](Canvas& c) { bar(c); });
}
