// Ambient information display: where its texts, wind arrow and shutter stand, and the arrow's
// scale, shared by its records, its pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_Amb_Inf {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t ShutterBitmap = 0x1100;  // 0x1100 closed (the face again), 0x1101 open
inline constexpr std::uint32_t ArrowBitmap = 0x1200;
inline constexpr int Width = 317, Height = 126;

// Each unit pair shares one box; one of the two is shown.
inline constexpr frame::Point TemperatureAt{90, 16};
inline constexpr frame::Point WindSpeedAt{28, 51};
inline constexpr frame::Point WindDirectionAt{202, 51};
inline constexpr frame::Point PressureAt{50, 86};
inline constexpr int TextHeight = 34;
inline constexpr int TemperatureWidth = 229, WindSpeedWidth = 291, WindDirectionWidth = 117, PressureWidth = 269;

// The arrow turns about a point on the pressure line; 0 points up, 180 down, and 359 just
// left of up, so the scale runs one clockwise turn.
inline constexpr frame::Point ArrowPivot{256, 97};
inline constexpr frame::Point ArrowPivotInside{5, 7};
inline constexpr int ArrowSize = 14;
inline constexpr frame::ScalePoint ArrowScale[] = {{0.0, 256, 86}, {180.0, 256, 113}, {359.0, 254, 83}};

}  // namespace Vt482_Ind_Amb_Inf
