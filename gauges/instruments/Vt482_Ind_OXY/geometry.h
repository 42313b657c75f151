// Oxygen gauge: where its needle turns and what its scale reaches, shared by the needle record,
// the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_OXY {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;

inline constexpr frame::Point Pivot{150, 182};
inline constexpr frame::Point NeedlePivotInside{4, 13};

// 0 at the left, 2 at the top, the unnumbered end mark 4 at the right.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {0, 70, 186}, {1, 96, 127}, {4, 229, 187},
};

}  // namespace Vt482_Ind_OXY
