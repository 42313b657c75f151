// The yellow and black warning stripes of the switch plates.
#pragma once

#include "art/art.h"

namespace stripes_art {

inline constexpr art::Rgb Yellow{230, 190, 0};
inline constexpr art::Rgb Black{16, 16, 16};

// Diagonal stripes over the rectangle, `band` pixels wide.
inline void stripes(art::Canvas& c, double x, double y, double w, double h, double band = 12) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    c.rect(x, y, w, h, Black);
    for (double s = x - h; s < x + w + h; s += 2 * band)
        c.polygon({{s, y + h}, {s + band, y + h}, {s + band + h, y}, {s + h, y}}, Yellow);
    cairo_restore(cr);
}

inline void screw(art::Canvas& c, art::Pt at, double r = 4) {
    c.disc(at, r, art::colour::screw);
    c.line({at.x - r + 1, at.y - r + 1}, {at.x + r - 1, at.y + r - 1}, 1.2, {60, 60, 60});
}

}  // namespace stripes_art
