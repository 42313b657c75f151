// The autopilot panel's pictures, drawn from the rows the modules read: push-button faces (the
// annunciator lamps' lens and caption, set in a bevelled frame) and the selected-value displays'
// dark glass with its shutter.
#pragma once

#include "../lamps/lamp_art.h"

#include <cstdio>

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

// The glass of a display, inside its bevelled frame: the host sets the figure within it.
inline constexpr host::render::Room DisplayGlass{6, 5, 144, 43};

// A display's face: the glass in its frame, and on it the unlit cells of the display's test
// figure, set where the host sets the lit figure.
inline void display_face(art::Canvas& c, const Vt482_AP::Display& d) {
    namespace hr = host::render;
    const double w = c.width(), h = c.height();
    c.fill({104, 106, 108});
    bevel(c, 3);
    const hr::Room g = DisplayGlass;
    c.rect(g.x0 - 1, g.y0 - 1, g.width() + 2, g.height() + 2, {44, 46, 48});
    c.rect(g.x0, g.y0, g.width(), g.height(), art::colour::glass);
    char sample[64];
    const frame::Format& f = d.format;
    std::snprintf(sample, sizeof sample, "%.*s%.0f%.*s", int(f.before_length), f.literal, d.test_figure,
                  int(f.after_length), f.literal + f.before_length);
    const frame::Point at = Vt482_AP::FigurePosition;
    const hr::Room box{double(at.x), double(at.y), double(at.x + Vt482_AP::FigureWidth),
                       double(at.y + Vt482_AP::FigureHeight)};
    art::segment_field(c, hr::segment_room(box, {0, 0, w, h}, {g}), sample, Vt482_AP::FigureFont,
                       Vt482_AP::FigureWeight);
}

// A display's face and its shutter: state 0 the face itself, state 1 all black, the
// see-through colour through which the figure shows.
inline void display(art::Gauge& g, const Vt482_AP::Display& d) {
    auto face = [&d](art::Canvas& c) { display_face(c, d); };
    g.picture(Vt482_AP::DisplayFaceBitmap, 150, 48, art::Depth::Bits24, face);
    g.picture(d.shutter_bitmap, 150, 48, art::Depth::Bits24, face);
    g.picture(d.shutter_bitmap + 1, 150, 48, art::Depth::Bits24, [](art::Canvas&) {});
}

}  // namespace autopilot_art
