// The autopilot panel's pictures, drawn from the rows the modules read: push-button faces (the
// annunciator lamps' lens and caption, set in a bevelled frame) and the selected-value displays'
// dark glass with its shutter.
#pragma once

#include "../lamps/lamp_art.h"
#include "displays.h"
#include "push_buttons.h"

namespace autopilot_art {

// A raised frame `width` pixels wide round the picture: lit from the top left.
inline void bevel(art::Canvas& c, double width) {
    const double w = c.width(), h = c.height();
    c.polygon({{0, 0}, {w, 0}, {w - width, width}, {width, width}, {width, h - width}, {0, h}}, {150, 152, 154});
    c.polygon({{w, h}, {0, h}, {width, h - width}, {w - width, h - width}, {w - width, width}, {w, 0}}, {62, 64, 66});
}

inline lamp_art::Face face(char letter) {
    switch (letter) {
        case 'W': return lamp_art::Face::White;
        case 'R': return lamp_art::Face::Red;
        default: return lamp_art::Face::Unlit;
    }
}

// A push-button's plate and its states, one picture each, all 150x48 at 24 bits.
inline void push_button(art::Gauge& g, const Vt482_AP::PushButton& b) {
    auto picture = [&](std::uint32_t id, std::uint32_t state) {
        const lamp_art::Picture p{face(b.faces[state]), b.captions[state]};
        g.picture(id, 150, 48, art::Depth::Bits24, [p](art::Canvas& c) {
            lamp_art::draw_face(c, p);
            bevel(c, 3);
        });
    };
    picture(Vt482_AP::FaceBitmap, 0);
    for (std::uint32_t k = 0; k < Vt482_AP::state_count(b); ++k) picture(Vt482_AP::IconBitmap + k, k);
}

inline void display_face(art::Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fill({104, 106, 108});
    bevel(c, 3);
    c.rect(7, 6, w - 14, h - 12, {44, 46, 48});
    c.rect(8, 7, w - 16, h - 14, {14, 16, 18});
    c.line({9, 8.5}, {w - 9, 8.5}, 1, {34, 36, 40});
}

// A display's face and its shutter: state 0 the face itself, state 1 all black, the
// see-through colour through which the figure shows.
inline void display(art::Gauge& g, const Vt482_AP::Display& d) {
    g.picture(Vt482_AP::DisplayFaceBitmap, 150, 48, art::Depth::Bits24, display_face);
    g.picture(d.shutter_bitmap, 150, 48, art::Depth::Bits24, display_face);
    g.picture(d.shutter_bitmap + 1, 150, 48, art::Depth::Bits24, [](art::Canvas&) {});
}

}  // namespace autopilot_art
