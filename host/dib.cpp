#include "host/dib.h"

#include <cstdint>
#include <cstring>

namespace host {
namespace {

std::uint32_t u32_at(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t u16_at(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::optional<BitmapInfo> parse_dib(const std::uint8_t* data, std::size_t size, bool with_pixels) {
    if (size < 40 || u32_at(data) < 40) return std::nullopt;
    const std::uint32_t header_size = u32_at(data);
    const std::int32_t width = static_cast<std::int32_t>(u32_at(data + 4));
    const std::int32_t raw_height = static_cast<std::int32_t>(u32_at(data + 8));
    const int depth = u16_at(data + 14);
    const std::uint32_t compression = u32_at(data + 16);
    std::uint32_t colours = u32_at(data + 32);
    if (width <= 0 || raw_height == 0 || raw_height == INT32_MIN || compression != 0 || (depth != 24 && depth != 8))
        return std::nullopt;
    const bool bottom_up = raw_height > 0;
    const std::int32_t height = bottom_up ? raw_height : -raw_height;
    if (depth == 8 && colours == 0) colours = 256;
    if (depth == 24) colours = 0;
    // Where the rows lie, reckoned in 64 bits so that no header can wrap it round into the file.
    const std::uint64_t wide_rows = std::uint64_t{header_size} + std::uint64_t{colours} * 4;
    const std::uint64_t wide_stride = (std::uint64_t(width) * depth / 8 + 3) & ~std::uint64_t{3};
    if (colours > 256 || wide_rows + wide_stride * std::uint64_t(height) > size) return std::nullopt;
    const std::size_t palette = header_size;
    const std::size_t rows = static_cast<std::size_t>(wide_rows);
    const std::size_t stride = static_cast<std::size_t>(wide_stride);

    BitmapInfo info;
    info.width = width;
    info.height = height;
    info.depth = depth;
    if (!with_pixels) return info;
    if (depth == 24) {
        // The rows copied as they are, top row first, into memory that is not cleared first.
        info.bgr.reserve(std::size_t(width) * height * 3);
        for (std::int32_t y = 0; y < height; ++y) {
            const std::uint8_t* row = data + rows + stride * (bottom_up ? height - 1 - y : y);
            info.bgr.insert(info.bgr.end(), row, row + std::size_t(width) * 3);
        }
        return info;
    }
    info.bgr.resize(std::size_t(width) * height * 3);
    // Each of the 256 indices' colour, an index outside the palette taking its first colour.
    std::uint32_t colour_of[256] = {};
    for (std::uint32_t k = 0; k < 256; ++k) {
        const std::uint8_t* c = data + palette + std::size_t(k < colours ? k : 0) * 4;
        colour_of[k] = c[0] | c[1] << 8 | std::uint32_t{c[2]} << 16;
    }
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = data + rows + stride * (bottom_up ? height - 1 - y : y);
        std::uint8_t* out = info.bgr.data() + std::size_t(y) * width * 3;
        // Each pixel written as four bytes, the fourth overwritten by the next pixel, but for
        // the picture's very last.
        const std::int32_t whole = y + 1 < height ? width : width - 1;
        std::int32_t x = 0;
        for (; x + 4 <= whole; x += 4, out += 12) {
            std::memcpy(out, &colour_of[row[x]], 4);
            std::memcpy(out + 3, &colour_of[row[x + 1]], 4);
            std::memcpy(out + 6, &colour_of[row[x + 2]], 4);
            std::memcpy(out + 9, &colour_of[row[x + 3]], 4);
        }
        for (; x < whole; ++x, out += 3) std::memcpy(out, &colour_of[row[x]], 4);
        for (; x < width; ++x, out += 3) std::memcpy(out, &colour_of[row[x]], 3);
    }
    return info;
}

std::optional<BitmapInfo> parse_bmp_file(const std::uint8_t* data, std::size_t size, bool with_pixels) {
    if (size < 14 + 40 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
    return parse_dib(data + 14, size - 14, with_pixels);
}

// Without pixels the parser reads no byte past the info header: the length alone stands for
// the rest of the file.
std::optional<BitmapInfo> parse_bmp_header(const std::uint8_t* header, std::size_t file_size) {
    if (file_size < BmpHeaderSize || header[0] != 'B' || header[1] != 'M') return std::nullopt;
    return parse_dib(header + 14, file_size - 14, false);
}

}  // namespace host
