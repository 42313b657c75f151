// SALVO JETTISON button: a striped plate with its caption and screws over a large red-orange
// button, unlit, or lit dark red with a bright red spot.
#include "../stripes_art.h"
#include "geometry.h"

using namespace Vt482_Sw_SalvJet;

namespace {

void plate(art::Canvas& c, bool lit) {
    c.rect(0, 0, 6, Height, {1, 1, 1});
    c.rect(Width - 6, 0, 6, Height, {1, 1, 1});
    stripes_art::stripes(c, 6, 0, Width - 12, Height, 8);
    c.rect(10, 22, Width - 20, 30, {12, 12, 12});
    c.lines({Width / 2.0, 37}, {"SALVO", "JETTISON"}, 9);
    stripes_art::screw(c, {13, 10}, 4);
    stripes_art::screw(c, {61, 10}, 4);
    const art::Pt centre{ButtonBox.x + ButtonBox.width / 2.0, ButtonBox.y + ButtonBox.height / 2.0};
    c.disc(centre, 25, {40, 40, 40});
    if (lit) {
        c.disc(centre, 21, {120, 10, 10});
        c.disc(centre, 8, {255, 40, 30});
    } else {
        c.disc(centre, 21, {230, 70, 30});
    }
}

}  // namespace

ART_GAUGE(Vt482_Sw_SalvJet) {
    g.picture(PlateBitmap, Width, Height, art::Depth::Bits24, [](art::Canvas& c) { plate(c, false); });
    g.picture(ButtonBitmap, Width, Height, art::Depth::Bits24, [](art::Canvas& c) { plate(c, false); });
    g.picture(ButtonBitmap + 1, Width, Height, art::Depth::Bits24, [](art::Canvas& c) { plate(c, true); });
}
