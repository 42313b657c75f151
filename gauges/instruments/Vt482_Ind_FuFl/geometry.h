// Fuel-flow gauge: where its needle turns and what its scale reaches, shared by the needle
// record, the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_FuFl {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;

inline constexpr frame::Point Pivot{131, 131};
inline constexpr frame::Point NeedlePivotInside{8, 6};

// Kilograms per minute: three quarters of a turn clockwise, 0 at the bottom to 45 at the right.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {0, 131, 238}, {45, 230, 131},
};

}  // namespace Vt482_Ind_FuFl
