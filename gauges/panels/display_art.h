// What the two information displays share in their pictures: the dark display glass in its
// bevelled frame with a screw at each corner, the shutter pictures, and the orange of their
// markings.
#pragma once

#include "art/art.h"

#include <cstdint>

namespace display_art {

inline constexpr art::Rgb Orange{255, 128, 0};
inline constexpr int Width = 317, Height = 126;
// The display glass, clear of the screws: the host sets every line within it.
inline constexpr host::render::Room Glass{13, 8, Width - 13, Height - 6};

inline void face(art::Canvas& c) {
    c.fill({44, 44, 44});
    const double w = c.width(), h = c.height();
    c.rect(0, 0, w, 4, {120, 120, 120});
    c.rect(0, 0, 4, h, {100, 100, 100});
    c.rect(0, h - 4, w, 4, {28, 28, 28});
    c.rect(w - 4, 0, 4, h, {36, 36, 36});
    const host::render::Room g = Glass;
    c.rect(g.x0 - 1, g.y0 - 1, g.width() + 2, g.height() + 2, {60, 60, 60});
    c.rect(g.x0, g.y0, g.width(), g.height(), art::colour::glass);
    for (double x : {7.0, w - 8}) {
        for (double y : {7.0, h - 8}) {
            c.disc({x, y}, 4, art::colour::screw);
            c.line({x - 3, y}, {x + 3, y}, 1.2, {60, 60, 60});
        }
    }
}

// The face, the shutter closed (the face again) and the shutter open (all see-through).
inline void face_and_shutter(art::Gauge& g, std::uint32_t face_id, std::uint32_t shutter_id) {
    g.picture(face_id, Width, Height, art::Depth::Bits8, face);
    g.picture(shutter_id, Width, Height, art::Depth::Bits8, face);
    g.picture(shutter_id + 1, Width, Height, art::Depth::Bits8, [](art::Canvas&) {});
}

}  // namespace display_art
