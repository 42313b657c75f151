// Angle-of-attack indicator: its pictures, the needle's pivot and scale and the ON/OFF window,
// shared by the records, the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_AOA {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;
inline constexpr std::uint32_t WindowBitmap = 0x1200;  // OFF, then ON at 0x1201

inline constexpr frame::Point Pivot{145, 154};
inline constexpr frame::Point NeedlePivotInside{11, 12};
inline constexpr frame::Point WindowAt{180, 142};

// Clockwise from the upper left (0) through the right (0.5 and 0.6, the white band) to the lower
// left (1.0); the face figure under the needle reads one minus the value.
inline constexpr frame::ScalePoint NeedleScale[] = {{0, 66, 78}, {0.5, 264, 119}, {0.6, 263, 187}, {1.0, 92, 259}};

// Where the needle rests while the avionics master is off.
inline constexpr double ParkedValue = 0.82;

}  // namespace Vt482_Ind_AOA
