// Drum-pointer altimeter: its pictures, where the pointer turns and what its scale reaches, the
// drum windows and the ranges the drum strips are laid out for, the standby flag and the mb / Hg
// switch; shared by the records, the pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_ALT_mb {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t PointerBitmap = 0x1100;
// Each drum strip is followed by its visible area (id + 1).
inline constexpr std::uint32_t ThousandsDrumBitmap = 0x1200;
inline constexpr std::uint32_t HundredsDrumBitmap = 0x1400;
inline constexpr std::uint32_t TenThousandsDrumBitmap = 0x1600;
// Picture 0 the red flag, picture 1 the dark window.
inline constexpr std::uint32_t StandbyFlagBitmap = 0x1800;

inline constexpr frame::Point Pivot{150, 150};
inline constexpr frame::Point PointerPivotInside{45, 16};

// One turn per 1000 ft, clockwise through 500 at the bottom.
inline constexpr frame::ScalePoint PointerScale[] = {
    {0, 148, 34},
    {500, 148, 269},
    {1000, 148, 36},
};

// Top-left of each drum's window. The drums move only up and down, over the vertical range from
// 0 to the end given here: the strips are drawn so that the end of the range shows their bottom.
inline constexpr frame::Point HundredsDrumWindow{104, 127};
inline constexpr frame::Point ThousandsDrumWindow{73, 145};
inline constexpr frame::Point TenThousandsDrumWindow{44, 145};
inline constexpr double HundredsDrumRangeEnd = 999;
inline constexpr double DigitDrumRangeEnd = 9.9;  // thousands and ten-thousands

inline constexpr frame::Point StandbyFlag{62, 92};

// The mb / Hg switch's plate, at the upper right: top-left and size. The whole plate takes the
// click.
inline constexpr frame::Point UnitSwitch{254, 21};
inline constexpr frame::Point UnitSwitchSize{22, 37};

}  // namespace Vt482_Ind_ALT_mb
