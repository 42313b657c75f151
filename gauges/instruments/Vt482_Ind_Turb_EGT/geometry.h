// Exhaust gas temperature gauge: where its needle turns and what its scale reaches, shared by
// the needle record, the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_Turb_EGT {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;

inline constexpr frame::Point Pivot{129, 129};
inline constexpr frame::Point NeedlePivotInside{28, 6};

// Degrees Celsius, 0 at lower right clockwise to 1000 at the right.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {0, 197, 180}, {400, 106, 203}, {700, 130, 43}, {800, 173, 57}, {1000, 196, 77},
};

}  // namespace Vt482_Ind_Turb_EGT
