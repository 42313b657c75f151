// Reading device-independent bitmaps: the resource form (info header, palette, rows) and the
// file form (the same behind a 14-byte file header).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/library.h"

namespace host {

std::optional<BitmapInfo> parse_dib(const std::uint8_t* data, std::size_t size, bool with_pixels);
std::optional<BitmapInfo> parse_bmp_file(const std::uint8_t* data, std::size_t size, bool with_pixels);

// What parse_bmp_file gives without pixels, from the file's first BmpHeaderSize bytes and its
// length: the pixels need not be read to know a bitmap's size and depth.
constexpr std::size_t BmpHeaderSize = 14 + 40;
std::optional<BitmapInfo> parse_bmp_header(const std::uint8_t* header, std::size_t file_size);

}  // namespace host
