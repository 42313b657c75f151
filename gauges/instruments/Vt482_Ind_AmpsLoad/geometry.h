// Load ammeter: where its needle turns and what its scale reaches, shared by the needle record,
// the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_AmpsLoad {

inline constexpr std::uint32_t FaceBitmap = 0x1200;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;

inline constexpr frame::Point Pivot{119, 118};
inline constexpr frame::Point NeedlePivotInside{24, 24};

// Amperes: 0 at the top, discharge to the left down to -30, charge to the right up to 2.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {-30, 45, 194}, {0, 119, 18}, {2, 198, 196},
};

}  // namespace Vt482_Ind_AmpsLoad
