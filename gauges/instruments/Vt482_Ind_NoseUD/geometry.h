// Pitch indicator: where its needle turns and what its scale reaches, shared by the needle
// record, the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_NoseUD {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;

inline constexpr frame::Point Pivot{155, 163};
inline constexpr frame::Point NeedlePivotInside{66, 27};

// Degrees of pitch, nose up negative. Kept in the order the dial was laid out, not by value:
// level, then nose up, then nose down.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {0, 61, 164}, {-45, 76, 95}, {-90, 151, 64}, {45, 86, 222}, {90, 149, 252},
};

}  // namespace Vt482_Ind_NoseUD
