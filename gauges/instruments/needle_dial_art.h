// What the needle dials' pictures share.
#pragma once

#include "art/art.h"

namespace dial_art {

// The needle of the voltmeter and of the load ammeter: a light pointer over a dark grey hub disc
// with a small cap.
inline void hub_needle(art::Canvas& c, art::Pt pivot_inside) {
    art::draw_needle(c, {.pivot = pivot_inside, .root_width = 6, .tip_width = 2, .tail_width = 8, .hub = 19, .cap = 4});
}

}  // namespace dial_art
