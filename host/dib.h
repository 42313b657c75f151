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

}  // namespace host
