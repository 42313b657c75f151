// ELT MASTER lever: the striped plate with its captions, and the guard bar low (OFF) or high
// (ON) with its pivot mounts, on the see-through black.
#include "../stripes_art.h"
#include "geometry.h"

using namespace Vt482_Sw_EltMast;

namespace {

void plate(art::Canvas& c) {
    stripes_art::stripes(c, 0, 0, Width, Height, 14);
    c.rect(40, 4, Width - 80, 20, {12, 12, 12});
    c.text({Width / 2.0, 14}, "ELT MASTER ON", 13);
    c.rect(40, Height - 24, Width - 80, 20, {12, 12, 12});
    c.text({Width / 2.0, Height - 14.0}, "ELT MASTER OFF", 13);
    for (double x : {7.0, Width - 8.0})
        for (double y : {7.0, Height - 8.0}) stripes_art::screw(c, {x, y});
}

// The bar across the lever box, at the top or the bottom, the mounts on its other side.
void lever(art::Canvas& c, bool on) {
    const double x = LeverBoxAt.x, w = LeverBoxWidth;
    const double bar_y = on ? LeverBoxAt.y + 4 : LeverBoxAt.y + LeverBoxHeight - 24;
    const double mount_y = on ? bar_y + 20 : bar_y - 28;
    for (double mx : {x + 40, x + w - 60}) {
        c.rect(mx, mount_y, 20, 28, {96, 96, 96});
        c.disc({mx + 10, on ? mount_y + 20 : mount_y + 8}, 5, {160, 160, 160});
    }
    c.rect(x + 6, bar_y, w - 12, 20, {150, 150, 150});
    c.rect(x + 6, bar_y, w - 12, 4, {200, 200, 200});
    c.rect(x + 6, bar_y + 16, w - 12, 4, {100, 100, 100});
}

}  // namespace

ART_GAUGE(Vt482_Sw_EltMast) {
    g.picture(PlateBitmap, Width, Height, art::Depth::Bits24, plate);
    g.picture(LeverBitmap, Width, Height, art::Depth::Bits8, [](art::Canvas& c) { lever(c, false); });
    g.picture(LeverBitmap + 1, Width, Height, art::Depth::Bits8, [](art::Canvas& c) { lever(c, true); });
}
