// A lamp as its records and its pictures both see it: the ids of its plate and icon, where the
// icon sits, its own source token, and one face per state under its caption. Plain data, so that
// the module (built for the simulator) and its pictures (drawn on the build machine) read the
// same row and cannot disagree on an id, a caption or the number of states.
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "frame/tokens.h"

namespace annunciator {

// How a lamp face looks: unlit, or lit in one colour. `None` ends a lamp's list of states.
enum class Face : std::uint8_t { None, Unlit, White, Green, Yellow, Orange, Red };

// One picture: its face and, where it differs from the lamp's caption, its own caption, in one
// row or two.
struct Picture {
    Face face = Face::None;
    const char* caption = nullptr;  // the lamp's caption where null
    const char* second_row = nullptr;

    constexpr Picture() = default;
    constexpr Picture(Face f, const char* own_caption = nullptr, const char* second = nullptr)
        : face(f), caption(own_caption), second_row(second) {}
};

inline constexpr std::uint32_t MaxStates = 5;

// A lamp: the plate (the root picture, which shows state 0's face), and state k at icon base + k.
struct Lamp {
    std::uint32_t plate_id;
    std::uint32_t icon_base;
    std::uint32_t token;  // the icon's own source token, 0 where it has none
    const char* caption;
    Picture states[MaxStates];
    frame::Point icon_at = {0, 0};
    std::int32_t width = 150;
    std::int32_t height = 48;

    constexpr std::uint32_t state_count() const {
        std::uint32_t n = 0;
        while (n < MaxStates && states[n].face != Face::None) ++n;
        return n;
    }
};

// A click area in gauge pixels.
struct Box {
    std::int32_t x, y, width, height;
};

}  // namespace annunciator
