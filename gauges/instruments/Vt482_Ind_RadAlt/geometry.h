// Radar altimeter: its pictures, where the needle and the two bugs turn and what their scales
// reach, and the annunciator window; shared by the records, the pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_RadAlt {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;
inline constexpr std::uint32_t DhBugBitmap = 0x1200;
inline constexpr std::uint32_t UpperBugBitmap = 0x1400;
// Pictures 0 OFF, 1 DH green, 2 DH red, 3 OUT, 4 DH yellow.
inline constexpr std::uint32_t AnnunciatorBitmap = 0x1300;

// The needle and both bugs turn about the dial's centre.
inline constexpr frame::Point Pivot{148, 151};
inline constexpr frame::Point NeedlePivotInside{5, 5};
inline constexpr frame::Point DhBugPivotInside{4, 19};
inline constexpr frame::Point UpperBugPivotInside{4, 11};

// Feet above the ground, clockwise from the top, expanded below 100 ft. The bugs ride just
// inside and outside the scale, so each has points of its own.
inline constexpr frame::ScalePoint HeightScale[] = {
    {0, 147, 43}, {100, 255, 151}, {500, 148, 256}, {800, 63, 217}, {1000, 40, 151}, {1500, 72, 75},
};
inline constexpr frame::ScalePoint DhBugScale[] = {
    {0, 148, 42}, {100, 256, 151}, {500, 148, 255}, {800, 61, 217}, {1000, 40, 151}, {1500, 70, 73},
};
inline constexpr frame::ScalePoint UpperBugScale[] = {
    {0, 149, 45}, {100, 253, 152}, {500, 148, 252}, {800, 60, 219}, {1000, 41, 152}, {1500, 74, 77},
};

// Top-left of the annunciator window, under the top of the dial.
inline constexpr frame::Point AnnunciatorWindow{90, 51};

}  // namespace Vt482_Ind_RadAlt
