// SALVO JETTISON button: its pictures and its four click areas, shared by its records, its
// pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Sw_SalvJet {

inline constexpr std::uint32_t PlateBitmap = 0x100;
inline constexpr std::uint32_t ButtonBitmap = 0x1100;  // 0x1100 unlit (the plate again), 0x1101 lit
inline constexpr int Width = 82, Height = 134;

struct Box {
    std::int32_t x, y, width, height;
};

inline constexpr Box ButtonBox{23, 66, 37, 42};
inline constexpr Box CaptionRightBox{44, 24, 32, 23};
inline constexpr Box CaptionLeftBox{13, 25, 22, 23};
inline constexpr Box ScrewBox{54, 2, 15, 16};

}  // namespace Vt482_Sw_SalvJet
