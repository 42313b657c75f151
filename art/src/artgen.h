// Internals of the generator: the gauge registry, rendering a picture, palette reduction and
// the BMP byte layout.
#pragma once

#include "art/art.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace art {

// Gauges by name, filled by the Registrar objects of the art.cpp files.
const std::map<std::string, GaugeFn>& gauges();

// A rendered picture as 8-bit RGB, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Colour a drawn pixel's soft edge is blended over: the instrument face the needles move on.
inline constexpr Rgb edge_backdrop = colour::face;
// Every drawn pixel is at least this bright in its strongest channel, so that nothing drawn
// turns into (or next to) the see-through colour.
inline constexpr int min_visible = 16;

// Turns a cairo ARGB32 surface into RGB: pixels under half covered become pure black (see-through),
// the others are blended over edge_backdrop and kept clear of black; a fully covered pixel of
// the window colour stays exactly that.
Image flatten(cairo_surface_t* surface);

// Draws one picture.
Image render(const PictureDef& def);

// An 8-bit picture: palette of 256 entries (index 0 is pure black) and one index per pixel.
struct Indexed {
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices;  // top row first
};
// Exact colours when the picture has at most 256; otherwise a fixed 6x6x6 cube plus a 40-step
// grey ramp, nearest colour. Pure black maps to pure black and nothing else does.
Indexed quantize(const Image& image);

// Complete BMP file: file header, 40-byte info header, palette (8-bit), bottom-up rows.
std::vector<std::uint8_t> encode_bmp(const Image& image, Depth depth);

// Reads back a BMP written by encode_bmp (24- or 8-bit, uncompressed, bottom-up) into RGB.
// Returns false when the bytes are not such a file.
bool decode_bmp(const std::vector<std::uint8_t>& bytes, Image& out, int& bits);

}  // namespace art
