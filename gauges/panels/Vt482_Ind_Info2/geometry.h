// Navigation information display: where its texts, steering scale, marker and shutter stand,
// shared by its records, its pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_Info2 {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t ShutterBitmap = 0x1100;  // 0x1100 closed (the face again), 0x1101 open
inline constexpr std::uint32_t MarkerBitmap = 0x1200;
inline constexpr std::uint32_t ScaleBitmap = 0x1500;  // 0x1501: the centred form
inline constexpr int Width = 317, Height = 126;

inline constexpr frame::Point FlightTimeAt{64, 16};
inline constexpr frame::Point DistanceAt{32, 51};
inline constexpr frame::Point BearingAt{200, 51};
inline constexpr int TextHeight = 34;
inline constexpr int FlightTimeWidth = 255, DistanceWidth = 287, BearingWidth = 119;

inline constexpr frame::Point ScaleAt{43, 84};
inline constexpr int ScaleWidth = 230, ScaleHeight = 25;
inline constexpr frame::Point MarkerRest{153, 98};
inline constexpr int MarkerSize = 14;
inline constexpr double MarkerPixelsPerUnit = 19.4;  // the marker's slider scale
inline constexpr double MarkerLimit = 5.0;           // units either way

}  // namespace Vt482_Ind_Info2
