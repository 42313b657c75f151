// Lamp faces for the annunciator lamps' art.cpp files: a lens in a dark frame with its caption
// in capitals, unlit (dark grey lens, dim caption) or lit in one colour (the lens glows in the
// colour, the caption stands dark on it).
#pragma once

#include "art/art.h"
#include "gauges/lamps/lamp_row.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace lamp_art {

using annunciator::Face;

struct Look {
    art::Rgb lens;
    art::Rgb glow;  // the lens' brighter centre
    art::Rgb caption;
};

inline Look look(Face face) {
    switch (face) {
        case Face::White: return {{200, 200, 190}, {250, 250, 240}, {40, 40, 40}};
        case Face::Green: return {{0, 150, 40}, {60, 230, 90}, {20, 40, 20}};
        case Face::Yellow: return {{210, 160, 0}, {255, 215, 40}, {50, 40, 20}};
        case Face::Orange: return {{210, 96, 0}, {255, 129, 8}, {50, 24, 4}};
        case Face::Red: return {{190, 20, 20}, {255, 60, 50}, {250, 235, 230}};
        case Face::Unlit:
        case Face::None: break;
    }
    return {{52, 54, 56}, {64, 66, 68}, {112, 114, 116}};
}

// One picture of a lamp: its face and its caption, in one row or two.
struct Picture {
    Face face;
    std::string_view caption;
    std::string_view second_row = {};
};

// One lamp face filling the picture: a frame, the lens, then the caption centred on it.
inline void draw_face(art::Canvas& c, const Picture& p) {
    const Look l = look(p.face);
    const double w = c.width(), h = c.height();
    const double inset = 3;
    c.fill({30, 31, 32});
    cairo_t* cr = c.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 2, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgb(glow, 0, l.glow.r / 255.0, l.glow.g / 255.0, l.glow.b / 255.0);
    cairo_pattern_add_color_stop_rgb(glow, 1, l.lens.r / 255.0, l.lens.g / 255.0, l.lens.b / 255.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    c.line({inset, inset + 0.5}, {w - inset, inset + 0.5}, 1, {90, 92, 94});

    // The caption as large as the lens allows, by height and by its longest row.
    const bool two_rows = !p.second_row.empty();
    const double longest = static_cast<double>(std::max(p.caption.size(), p.second_row.size()));
    const double by_height = two_rows ? (h - 2 * inset) / 2.9 : (h - 2 * inset) * 0.42;
    const double by_width = (w - 4 * inset) / (longest * 0.72);
    const double size = std::min(by_height, by_width);
    if (two_rows)
        c.lines({w / 2, h / 2}, {p.caption, p.second_row}, size, l.caption, 1.45);
    else
        c.text({w / 2, h / 2}, p.caption, size, l.caption);
}

// The pictures of one lamp, all 24-bit and of the lamp's size: the plate, which is the face of
// state 0, then state k at icon base + k.
inline void lamp(art::Gauge& g, const annunciator::Lamp& lamp) {
    auto picture = [&](std::uint32_t id, const annunciator::Picture& state) {
        const Picture p{state.face, state.caption ? state.caption : lamp.caption,
                        state.second_row ? std::string_view(state.second_row) : std::string_view()};
        g.picture(id, lamp.width, lamp.height, art::Depth::Bits24, [p](art::Canvas& c) { draw_face(c, p); });
    };
    picture(lamp.plate_id, lamp.states[0]);
    for (std::uint32_t k = 0; k < lamp.state_count(); ++k) picture(lamp.icon_base + k, lamp.states[k]);
}

}  // namespace lamp_art
