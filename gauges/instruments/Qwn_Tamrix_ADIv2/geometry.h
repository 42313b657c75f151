// Attitude director indicator: its pictures, where the tape, the sliders and the inclinometer
// ball stand and how far they move, the window in the bezel and the two arrow areas, shared by
// the records, the pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Qwn_Tamrix_ADIv2 {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t TapeBitmap = 0x1200;   // its second picture, the bezel, at 0x1201
inline constexpr std::uint32_t BezelBitmap = 0x1201;
inline constexpr std::uint32_t VerticalDevBitmap = 0x1400;
inline constexpr std::uint32_t LateralDevBitmap = 0x1600;
inline constexpr std::uint32_t BallBitmap = 0x1700;
inline constexpr std::uint32_t BankBarBitmap = 0x1800;
inline constexpr std::uint32_t PitchBarBitmap = 0x1900;

inline constexpr int FaceWidth = 293;
inline constexpr int FaceHeight = 314;
inline constexpr int TapeWidth = 256;
inline constexpr int TapeHeight = 447;
inline constexpr int TapeHorizonRow = 219;
inline constexpr double TapePixelsPerDegree = 2.45;

// The tape turns about this gauge point; the bezel's window is centred near it.
inline constexpr frame::Point TapeOrigin{149, 160};
inline constexpr frame::Point WindowCentre{147, 155};
inline constexpr double WindowRadius = 92.5;

// Scales as the records hold them, to 15 significant digits: 22/9, 3/7, -37/30, 28/15, 44/127.
inline constexpr double TapeYScale = 2.44444444444444;
inline constexpr double VerticalDevYScale = 0.428571428571429;
inline constexpr double BankBarXScale = -1.23333333333333;
inline constexpr double PitchBarYScale = 1.86666666666667;
inline constexpr double LateralDevXScale = 0.346456692913386;

inline constexpr frame::Point VerticalDevRest{24, 151};
inline constexpr frame::Point BankBarRest{146, 103};
inline constexpr frame::Point PitchBarRest{90, 154};
inline constexpr frame::Point LateralDevRest{141, 30};

// The ball runs on an arc of radius 106 about the pivot, 106 px left of the ball picture.
inline constexpr frame::Point BallPivot{149, 156};
inline constexpr frame::Point BallPivotInside{-106, 7};
inline constexpr frame::ScalePoint BallScale[] = {{0, 147, 269}, {-127, 122, 271}, {127, 167, 271}};

inline constexpr frame::Point IncreaseBoxAt{173, 30};
inline constexpr frame::Point IncreaseBoxSize{32, 23};
inline constexpr frame::Point DecreaseBoxAt{135, 28};
inline constexpr frame::Point DecreaseBoxSize{35, 25};

}  // namespace Qwn_Tamrix_ADIv2
