// Main-bus voltmeter: where its needle turns and what its scale reaches, shared by the needle
// record, the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_VoltMB {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;

inline constexpr frame::Point Pivot{118, 119};
inline constexpr frame::Point NeedlePivotInside{24, 24};

// Volts: 10 at lower left, 20 at the top, 30 at lower right.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {0, 49, 202}, {10, 48, 191}, {20, 120, 17}, {30, 197, 196},
};

}  // namespace Vt482_Ind_VoltMB
