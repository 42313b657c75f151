// ELT MASTER lever: its pictures and the box its click answers in, shared by its records, its
// pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Sw_EltMast {

inline constexpr std::uint32_t PlateBitmap = 0x100;
inline constexpr std::uint32_t LeverBitmap = 0x1100;  // 0x1100 OFF, 0x1101 ON
inline constexpr int Width = 256, Height = 134;

// The lever and its mounts.
inline constexpr frame::Point LeverBoxAt{27, 30};
inline constexpr int LeverBoxWidth = 196, LeverBoxHeight = 77;

}  // namespace Vt482_Sw_EltMast
