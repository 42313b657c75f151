// Self-check of the generator: BMP layout, see-through handling, palette reduction, and every
// registered gauge's pictures as they would be written.
#include "artgen.h"

#include <cstdio>
#include <set>
#include <string>

using namespace art;

namespace {

// Shared by all the checks; main turns a count above zero into exit status 1.
int failures = 0;

// Counts and prints a failure but does not stop, so one run can report several. Code after a check
// therefore still runs when that check has failed.
void check(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    }
}

// Puts four bytes together, lowest first, whatever the host's byte order. The top byte is widened
// before its shift, because as a promoted int a value of 128 or more would run into the sign bit.
// The caller keeps at + 3 inside the vector.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint32_t u16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

// Each channel is cut to a byte, so the colours repeat when k grows by 256 and a larger count adds
// no new ones. None of them is black: red is 0 only where k is a multiple of 256, and green is 1
// there.
Image pattern(int w, int h, int colours) {
    Image img{w, h, std::vector<Rgb>(static_cast<std::size_t>(w) * h)};
    for (int i = 0; i < w * h; ++i) {
        const int k = i % colours;
        img.pixels[i] = {static_cast<std::uint8_t>(k * 37), static_cast<std::uint8_t>(k * 11 + 1),
                         static_cast<std::uint8_t>(255 - k)};
    }
    // The picture's single black pixel, which bmp_layout relies on when it looks for drawn pixels
    // that turned black.
    img.pixels[0] = {0, 0, 0};
    return img;
}

// Header fields, sizes and round trip for odd widths (row padding) of both depths.
void bmp_layout() {
    struct Case {
        int w, h;
        Depth depth;
        int colours;
        std::size_t stride;
    };
    // The strides are written out by hand, which tests the rounding up to four bytes
    // independently: 3 pixels of 24 bits take 9 bytes, stored as 12, and 141 pixels of 8 bits are
    // stored as 144.
    const Case cases[] = {
        {1, 1, Depth::Bits24, 1, 4},    {3, 2, Depth::Bits24, 6, 12},  {4, 3, Depth::Bits24, 12, 12},
        {5, 3, Depth::Bits8, 15, 8},    {8, 2, Depth::Bits8, 16, 8},   {7, 61, Depth::Bits8, 400, 8},
        {141, 23, Depth::Bits8, 9, 144},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + "x" +
                                 std::to_string(static_cast<int>(c.depth));
        const Image img = pattern(c.w, c.h, c.colours);
        const auto b = encode_bmp(img, c.depth);
        // An 8-bit file has 256 palette entries of four bytes between the 54 header bytes and the
        // pixels, so 5x3 comes to 54 + 1024 + 8 * 3 = 1102 bytes.
        const std::size_t palette = c.depth == Depth::Bits8 ? 1024 : 0;
        check(b[0] == 'B' && b[1] == 'M', name + " signature");
        check(u32(b, 2) == b.size(), name + " file size field");
        check(b.size() == 54 + palette + c.stride * c.h, name + " file size");
        check(u32(b, 10) == 54 + palette, name + " pixel offset");
        check(u32(b, 14) == 40 && u32(b, 18) == static_cast<std::uint32_t>(c.w) &&
                  u32(b, 22) == static_cast<std::uint32_t>(c.h),
              name + " info header size and dimensions");
        check(u16(b, 26) == 1 && u16(b, 28) == static_cast<std::uint32_t>(c.depth) && u32(b, 30) == 0,
              name + " planes, depth, compression");
        check(u32(b, 34) == c.stride * c.h, name + " image size");
        check(u32(b, 46) == (c.depth == Depth::Bits8 ? 256u : 0u), name + " colours used");
        // Bottom-up: the first stored row is the picture's last row.
        Image back;
        int bits = 0;
        check(decode_bmp(b, back, bits) && bits == static_cast<int>(c.depth), name + " decodes");
        if (c.depth == Depth::Bits24) {
            const Rgb last_row_first = img.at(0, c.h - 1);
            const std::size_t o = 54;
            check(b[o] == last_row_first.b && b[o + 1] == last_row_first.g && b[o + 2] == last_row_first.r,
                  name + " bottom-up, blue first");
            check(back.pixels == img.pixels, name + " 24-bit round trip is exact");
        } else if (c.colours <= 256) {
            // The 7x61 case is not held to this: its 427 pixels contain 256 pattern colours and
            // black, 257 in all, one more than a palette has.
            check(back.pixels == img.pixels, name + " 8-bit with few colours is exact");
        }
        check(back.pixels[0] == Rgb{}, name + " black stays black");
        // Starts at 1 because pixel 0 is meant to be black, and stops at the first hit to report
        // once per picture.
        for (std::size_t i = 1; i < back.pixels.size(); ++i)
            if (back.pixels[i] == Rgb{}) {
                check(false, name + " drawn pixel became black");
                break;
            }
    }
}

// Pixels of a drawing: uncovered and mostly uncovered ones see-through, others visible.
void flatten_rules() {
    struct Case {
        std::uint32_t argb;  // premultiplied
        bool see_through;
    };
    // Alpha 0x7F and 0x80 pin the limit between see-through and visible. Opaque black has to come
    // out lighter than it went in, as black in the result means see-through.
    const Case cases[] = {
        {0x00000000, true},  {0x7FFFFFFF, true},  {0x80808080, false},
        {0xFF000000, false}, {0xFF030303, false}, {0xFFCCCCCC, false},
    };
    for (const Case& c : cases) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        // Cairo wants a flush before its pixels are touched directly and a mark_dirty afterwards.
        // An ARGB32 pixel is one native-endian word with alpha on top, so it can be stored whole.
        cairo_surface_flush(s);
        *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)) = c.argb;
        cairo_surface_mark_dirty(s);
        const Image img = flatten(s);
        cairo_surface_destroy(s);
        const Rgb p = img.pixels[0];
        char name[32];
        std::snprintf(name, sizeof name, "flatten %08X", c.argb);
        if (c.see_through)
            check(p == Rgb{}, std::string(name) + " is see-through");
        else
            check(std::max({p.r, p.g, p.b}) >= min_visible, std::string(name) + " stays visible");
    }
    // A window's see-through region keeps its exact colour where it is fully covered only.
    for (std::uint32_t argb : {0xFF010101u, 0xC0010101u}) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_surface_flush(s);
        *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)) = argb;
        cairo_surface_mark_dirty(s);
        const Image img = flatten(s);
        cairo_surface_destroy(s);
        // Compares two truths, so it fails both when the opaque pixel loses the window colour and
        // when the one with alpha 0xC0 gets it.
        check((img.pixels[0] == colour::window) == (argb >> 24 == 0xFF), "window colour only where fully covered");
    }
}

// With more than 256 colours only pure black may take the black palette entry.
void quantize_rules() {
    Image img = pattern(64, 16, 900);
    // Two dark colours close to black, which the last loop would catch if they were given entry 0.
    // With black and the 256 pattern colours they make 259, too many for one palette.
    img.pixels[5] = {16, 16, 16};
    img.pixels[6] = {20, 0, 0};
    const Indexed q = quantize(img);
    check(q.palette.size() == 256 && q.palette[0] == Rgb{}, "palette of 256 with black first");
    std::set<std::uint32_t> entries;
    for (Rgb c : q.palette) entries.insert((c.r << 16) | (c.g << 8) | c.b);
    check(entries.size() == 256, "fixed palette has no repeated entries");
    for (std::size_t i = 0; i < img.pixels.size(); ++i)
        check((q.indices[i] == 0) == (img.pixels[i] == Rgb{}), "pixel " + std::to_string(i) + " black iff black");
}

// Every gauge: pictures render at their size and depth and come back from their file as
// written; the head-up display draws on see-through black and uses the window colour only in
// its windows.
void gauges_render() {
    // A gauge that never registered would merely be absent from the loop below, so the count is
    // what reveals it.
    check(gauges().size() >= 78, "every gauge registered");
    for (auto& [name, fn] : gauges()) {
        // A fresh Gauge for each entry, so picture ids must differ only within one gauge.
        // Gauge::picture throws on a repeated id or an empty size, and nothing here catches that.
        Gauge g;
        fn(g);
        check(!g.pictures().empty(), name + " has pictures");
        for (const PictureDef& p : g.pictures()) {
            const std::string what = name + " " + std::to_string(p.id);
            const Image img = render(p);
            const auto b = encode_bmp(img, p.depth);
            Image back;
            int bits = 0;
            check(decode_bmp(b, back, bits), what + " decodes");
            check(back.width == p.width && back.height == p.height && bits == static_cast<int>(p.depth),
                  what + " size and depth");
            // Only 24-bit pictures are compared exactly, since reduction to a palette may change
            // colours.
            if (p.depth == Depth::Bits24) check(back.pixels == img.pixels, what + " comes back as drawn");
            if (name != "Hud_verde") continue;
            std::size_t black = 0, window = 0;
            for (Rgb c : back.pixels) {
                black += c == Rgb{};
                window += c == colour::window;
            }
            const bool is_window = p.id == 0x1201 || p.id == 0x2601 || p.id == 0x2801;
            check(is_window ? window > 0 : window == 0, what + " window colour only in windows");
            if (p.id == 0x100) check(black > back.pixels.size() / 2, what + " face is see-through");
        }
    }
}

}  // namespace

// The four groups are independent, and a failure in one does not keep the next from running.
int main() {
    bmp_layout();
    flatten_rules();
    quantize_rules();
    gauges_render();
    if (failures) {
        std::fprintf(stderr, "%d failure(s)\n", failures);
        return 1;
    }
    std::puts("artgen self-check passed");
    return 0;
}
