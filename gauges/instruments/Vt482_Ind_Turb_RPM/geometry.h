// Turbine RPM gauge: where its two needles turn and what their scales reach, shared by the
// needle records, the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_Turb_RPM {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;
inline constexpr std::uint32_t UnitsNeedleBitmap = 0x1200;

inline constexpr frame::Point Pivot{129, 129};
inline constexpr frame::Point NeedlePivotInside{9, 6};

// Percent: 0 at the top clockwise to 100 at the left, and the red mark just above 100.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {0, 129, 36}, {100, 32, 127}, {100.5, 31, 116},
};

// The small units dial in the upper left: nearly a whole turn clockwise, 0 to 9.
inline constexpr frame::Point UnitsPivot{93, 78};
inline constexpr frame::Point UnitsNeedlePivotInside{13, 5};
inline constexpr frame::ScalePoint UnitsScale[] = {
    {0, 94, 52}, {9, 78, 56},
};

}  // namespace Vt482_Ind_Turb_RPM
