// Rendering a picture, reducing it to a palette and laying it out as a BMP file.
#include "artgen.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace art {

namespace {

// Packs a colour into one number, 0xRRGGBB, so that different colours have different keys. In an
// ordered map this sorts by red, then green, then blue.
std::uint32_t key(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

constexpr Rgb black{0, 0, 0};

}  // namespace

Image flatten(cairo_surface_t* surface) {
    // cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    Image img;
    img.width = cairo_image_surface_get_width(surface);
    img.height = cairo_image_surface_get_height(surface);
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < img.height; ++y) {
        // Rows are found by the stride, which can be larger than width * 4. ARGB32 pixels are
        // 32-bit values in the machine's byte order, so they are read whole and split by shifts.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < img.width; ++x) {
            const std::uint32_t p = row[x];  // premultiplied 0xAARRGGBB
            const int a = static_cast<int>(p >> 24);
            Rgb out = black;
            // The window colour is tested first, on the raw pixel, because the brightness floor
            // below would raise (1, 1, 1) to 16. A partly covered window pixel does not match and
            // is treated like other drawn pixels.
            if (a == 255 && (p & 0xFFFFFF) == 0x010101) {
                out = colour::window;
            } else if (a >= 128) {
                // The channel is already multiplied by alpha, so just the backdrop's share is
                // added, rounded to nearest. White at alpha 128 arrives as 128 and becomes 128 +
                // (127 * 24 + 127) / 255 = 140.
                auto over = [a](int premultiplied, int backdrop) {
                    return premultiplied + ((255 - a) * backdrop + 127) / 255;
                };
                int r = over(static_cast<int>((p >> 16) & 0xFF), edge_backdrop.r);
                int g = over(static_cast<int>((p >> 8) & 0xFF), edge_backdrop.g);
                int b = over(static_cast<int>(p & 0xFF), edge_backdrop.b);
                const bool window = a == 255 && Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                                    static_cast<std::uint8_t>(b)} == colour::window;
                // A pixel that is too dark becomes neutral grey, losing its hue: an opaque (10, 5,
                // 0) turns into (16, 16, 16). This also keeps black that was drawn on purpose
                // apart from the see-through colour.
                if (!window && std::max({r, g, b}) < min_visible) r = g = b = min_visible;
                out = {static_cast<std::uint8_t>(std::min(r, 255)), static_cast<std::uint8_t>(std::min(g, 255)),
                       static_cast<std::uint8_t>(std::min(b, 255))};
            }
            img.at(x, y) = out;
        }
    }
    return img;
}

Image render(const PictureDef& def) {
    // A new ARGB32 surface starts fully transparent, and that is how flatten() recognises pixels
    // that nothing was drawn on.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, def.width, def.height);
    cairo_t* cr = cairo_create(surface);
    // Fixed font options so that the output does not depend on the machine's settings.
    cairo_font_options_t* fo = cairo_font_options_create();
    // Grey anti-aliasing gives letter edges one coverage value, where subpixel rendering would
    // tint them and add colours to the palette.
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    // Unrounded metrics let Canvas::text centre by fractions of a pixel.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    // Pixel (x, y) covers [x, x+1); its centre is where the toolkit's whole-pixel points land.
    cairo_translate(cr, 0.5, 0.5);
    Canvas canvas(cr, def.width, def.height);
    def.draw(canvas);
    // A cairo context keeps its first error and ignores later drawing, so one check after the
    // drawing function covers its calls on this context.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    Image img = flatten(surface);
    cairo_surface_destroy(surface);
    return img;
}

namespace {

// The cube fills entries 0 to 215 at index 36r + 6g + b, so (0, 204, 51) is entry 25. The 40 greys
// that follow make up exactly 256.
std::vector<Rgb> fixed_palette() {
    std::vector<Rgb> pal;
    pal.reserve(256);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                pal.push_back({static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                               static_cast<std::uint8_t>(b * 51)});
    // Grey ramp between the cube's greys, for the anti-aliased white-on-dark markings.
    for (int i = 0; i < 40; ++i) {
        // The ramp runs from 16 to 246 in steps of about 6. A value the cube already holds moves
        // up by one: i = 6 gives 51 and is stored as 52, so no entry is wasted on a duplicate.
        int v = 16 + (i * 230 + 19) / 39;
        if (v % 51 == 0) ++v;
        pal.push_back({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)});
    }
    return pal;  // index 0 is the cube's black
}

// Squared difference with green weighted most and blue least. The largest result, 9 * 255 * 255 =
// 585225, fits an int, and no root is needed to compare distances.
int distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

Indexed quantize(const Image& image) {
    Indexed out;
    out.indices.resize(image.pixels.size());
    std::map<std::uint32_t, Rgb> distinct;
    for (Rgb c : image.pixels) distinct.emplace(key(c), c);
    // Black has entry 0 to itself, so it is taken out of the count and 255 entries remain for the
    // other colours.
    distinct.erase(key(black));

    std::unordered_map<std::uint32_t, std::uint8_t> index_of;
    if (distinct.size() <= 255) {
        out.palette.push_back(black);
        // The map's key order fixes the palette order, so it depends on the colours present and
        // not on where they occur in the picture.
        for (auto& [k, c] : distinct) {
            index_of[k] = static_cast<std::uint8_t>(out.palette.size());
            out.palette.push_back(c);
        }
        // encode_bmp writes 256 entries whatever the number of colours. No pixel refers to the
        // black padding.
        out.palette.resize(256, black);
    } else {
        out.palette = fixed_palette();
        for (auto& [k, c] : distinct) {
            // The search starts at entry 1 so that a drawn colour cannot land on black and become
            // see-through. On a tie the lower index stays. The darkest grey from flatten(), (16,
            // 16, 16), finds its exact match at entry 216.
            int best = 1, best_d = distance(c, out.palette[1]);
            for (int i = 2; i < 256; ++i) {
                const int d = distance(c, out.palette[i]);
                if (d < best_d) best = i, best_d = d;
            }
            index_of[k] = static_cast<std::uint8_t>(best);
        }
    }
    // Set after both branches, so that see-through pixels reach entry 0 with either palette and
    // at() below finds a key for each pixel.
    index_of[key(black)] = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) out.indices[i] = index_of.at(key(image.pixels[i]));
    return out;
}

namespace {

// BMP numbers are little-endian. Writing them byte by byte makes the result independent of the
// machine's byte order and alignment.
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t get16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

constexpr std::size_t file_header_size = 14;
constexpr std::size_t info_header_size = 40;
constexpr std::uint32_t pixels_per_metre = 2835;  // 72 dpi

// Rounds the row's bits up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, or 15 bytes,
// and take 16; at 8 bits they take 8.
std::size_t row_stride(int width, int bits) { return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4; }

}  // namespace

// File header (14 bytes): "BM", file size, two reserved words, offset of the pixel rows.
// Info header (40 bytes): its size, width, height (positive: rows stored bottom-up), planes 1,
// bits per pixel, compression 0, size of the rows, resolution x and y, colours used, colours
// important. An 8-bit file then has 256 palette entries of blue, green, red, 0. Each row is
// padded to a multiple of 4 bytes; 24-bit pixels are stored blue, green, red.
std::vector<std::uint8_t> encode_bmp(const Image& image, Depth depth) {
    const int bits = static_cast<int>(depth);
    const std::size_t palette_bytes = depth == Depth::Bits8 ? 256 * 4 : 0;
    const std::size_t stride = row_stride(image.width, bits);
    // The pixel rows start at byte 54 in a 24-bit file and at 14 + 40 + 1024 = 1078 in an 8-bit
    // one.
    const std::size_t offset = file_header_size + info_header_size + palette_bytes;
    const std::size_t size = offset + stride * image.height;
    // Starting from zeros supplies the reserved words, the fourth byte of the palette entries and
    // the row padding, which are not written below.
    std::vector<std::uint8_t> b(size, 0);

    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(size));
    put32(b, 10, static_cast<std::uint32_t>(offset));

    const std::size_t h = file_header_size;
    put32(b, h + 0, info_header_size);
    put32(b, h + 4, static_cast<std::uint32_t>(image.width));
    put32(b, h + 8, static_cast<std::uint32_t>(image.height));
    put16(b, h + 12, 1);
    put16(b, h + 14, static_cast<std::uint32_t>(bits));
    put32(b, h + 16, 0);
    put32(b, h + 20, static_cast<std::uint32_t>(stride * image.height));
    put32(b, h + 24, pixels_per_metre);
    put32(b, h + 28, pixels_per_metre);
    put32(b, h + 32, depth == Depth::Bits8 ? 256 : 0);
    put32(b, h + 36, 0);

    if (depth == Depth::Bits8) {
        const Indexed q = quantize(image);
        const std::size_t p = file_header_size + info_header_size;
        for (std::size_t i = 0; i < 256; ++i) {
            b[p + 4 * i + 0] = q.palette[i].b;
            b[p + 4 * i + 1] = q.palette[i].g;
            b[p + 4 * i + 2] = q.palette[i].r;
        }
        for (int y = 0; y < image.height; ++y) {
            // The image has its top row first and the file its bottom row first, so y = 0 goes
            // into the last row.
            const std::size_t row = offset + stride * (image.height - 1 - y);
            for (int x = 0; x < image.width; ++x) b[row + x] = q.indices[static_cast<std::size_t>(y) * image.width + x];
        }
    } else {
        for (int y = 0; y < image.height; ++y) {
            const std::size_t row = offset + stride * (image.height - 1 - y);
            for (int x = 0; x < image.width; ++x) {
                const Rgb c = image.at(x, y);
                b[row + 3 * x + 0] = c.b;
                b[row + 3 * x + 1] = c.g;
                b[row + 3 * x + 2] = c.r;
            }
        }
    }
    return b;
}

bool decode_bmp(const std::vector<std::uint8_t>& b, Image& out, int& bits) {
    // The length is checked first because the header reads below use fixed positions within these
    // 54 bytes.
    if (b.size() < file_header_size + info_header_size || b[0] != 'B' || b[1] != 'M') return false;
    if (get32(b, 2) != b.size() || get32(b, 14) != info_header_size) return false;
    const int width = static_cast<int>(get32(b, 18));
    const int height = static_cast<int>(get32(b, 22));
    bits = static_cast<int>(get16(b, 28));
    // A top-down file stores its height as a negative number, which the cast to int brings out, so
    // it is refused here.
    if (width <= 0 || height <= 0 || get16(b, 26) != 1 || get32(b, 30) != 0) return false;
    if (bits != 8 && bits != 24) return false;
    const std::size_t colours = bits == 8 ? get32(b, 46) : 0;
    if (bits == 8 && (colours == 0 || colours > 256)) return false;
    const std::size_t offset = get32(b, 10);
    const std::size_t stride = row_stride(width, bits);
    if (offset != file_header_size + info_header_size + 4 * colours) return false;
    // The sizes must match exactly, not just be large enough. This keeps the row reads below
    // inside the buffer.
    if (offset + stride * height != b.size() || get32(b, 34) != stride * height) return false;

    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * height, Rgb{});
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            if (bits == 24) {
                out.at(x, y) = {b[row + 3 * x + 2], b[row + 3 * x + 1], b[row + 3 * x]};
            } else {
                const std::size_t i = b[row + x];
                // An index past the stored palette would read pixel data as a colour. By then out
                // is partly filled and bits is set, so the caller must not use them after a false
                // result.
                if (i >= colours) return false;
                const std::size_t p = file_header_size + info_header_size + 4 * i;
                out.at(x, y) = {b[p + 2], b[p + 1], b[p]};
            }
        }
    }
    return true;
}

}  // namespace art
