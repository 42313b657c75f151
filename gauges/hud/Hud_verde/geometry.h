// Head-up display: the facts its records, its pictures and its tests share. Gauge pixels, x to
// the right and y down; the display's centre is the aircraft reference mark.
#pragma once

#include "frame/geometry.h"

namespace Hud_verde {

inline constexpr int FaceWidth = 480;
inline constexpr int FaceHeight = 330;
inline constexpr frame::Point Centre{239, 174};

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t RoseBitmap = 0x1200;  // then its window, 0x1201
inline constexpr std::uint32_t MarkerBitmap = 0x1400;  // blank, then the letter H
inline constexpr std::uint32_t VsCaretBitmap = 0x1500;
inline constexpr std::uint32_t BankPointerBitmap = 0x1600;
inline constexpr std::uint32_t RateCaretBitmap = 0x1700;
inline constexpr std::uint32_t VerticalBarBitmap = 0x1800;
inline constexpr std::uint32_t HorizontalBarBitmap = 0x1900;
inline constexpr std::uint32_t RingBitmap = 0x2000;
inline constexpr std::uint32_t WindArrowBitmap = 0x2100;
inline constexpr std::uint32_t Bearing2Bitmap = 0x2200;
inline constexpr std::uint32_t Bearing1Bitmap = 0x2300;
inline constexpr std::uint32_t NavBearingBitmap = 0x2400;
inline constexpr std::uint32_t HeadingBugBitmap = 0x2500;
inline constexpr std::uint32_t LadderBitmap = 0x2600;  // then its window, 0x2601
inline constexpr std::uint32_t DiamondBitmap = 0x2800;  // then its window, 0x2801
inline constexpr std::uint32_t CrossBitmap = 0x3000;

// The rose and the ladder as textures, and the windows they are seen through.
inline constexpr int RoseSize = 320;
inline constexpr double RoseWindowDiameter = 300;
inline constexpr int LadderWidth = 260;
inline constexpr int LadderHeight = 560;
inline constexpr int LadderHorizonRow = 279;  // the horizon line is rows 279 and 280
inline constexpr double LadderPixelsPerDegree = 3;
inline constexpr double LadderWindowDiameter = 219;
inline constexpr int LadderWindowBottom = 238;  // the ladder's window is cut off flat here

// The pointers about the centre: 156 x 15 pictures pointing right from their pivot (0, 7).
inline constexpr int PointerLength = 156;
inline constexpr int PointerHeight = 15;
inline constexpr frame::Point PointerPivotInside{0, 7};
inline constexpr frame::ScalePoint BankScale[] = {{0, 239, 20}, {180, 239, 325}};
inline constexpr frame::ScalePoint Bearing2Scale[] = {{0, 239, 22}, {180, 239, 324}};
inline constexpr frame::ScalePoint Bearing1Scale[] = {{0, 239, 22}, {180, 239, 322}};
inline constexpr frame::ScalePoint NavBearingScale[] = {{0, 239, 22}, {180, 239, 324}};
inline constexpr frame::ScalePoint HeadingBugScale[] = {{0, 239, 22}, {180, 239, 324}};

// The wind arrow turns about the middle of its 61 x 7 picture.
inline constexpr frame::Point WindArrowPivot{45, 270};
inline constexpr frame::Point WindArrowPivotInside{30, 3};
inline constexpr frame::ScalePoint WindArrowScale[] = {{90, 75, 270}, {270, 15, 270}};

// The cross-hair window at the left, where the diamond moves and the cross slides.
inline constexpr frame::Point DiamondWindow{0, 39};
inline constexpr int DiamondWindowWidth = 81;
inline constexpr int DiamondWindowHeight = 101;
inline constexpr int CrossHairRow = 60;     // from the window's top
inline constexpr int CrossHairColumn = 40;  // from the window's left

// Rest points of the sliders and the marker's place.
inline constexpr frame::Point VsCaretRest{402, 172};
inline constexpr frame::Point RingRest{230, 241};
inline constexpr frame::Point HorizontalBarRest{200, 173};
inline constexpr frame::Point VerticalBarRest{238, 134};
inline constexpr frame::Point RateCaretRest{237, 262};
inline constexpr frame::Point CrossRest{37, 97};
inline constexpr frame::Point MarkerPosition{267, 8};

// The readouts the face draws boxes round, and the readouts their rooms yield to on their
// lines; every readout's box is this tall and reaches to ReadoutRight, past the face.
inline constexpr frame::Point AirspeedAt{36, 164};
inline constexpr frame::Point HeadingAt{225, 0};
inline constexpr frame::Point AltitudeAt{425, 164};
inline constexpr frame::Point Dme2At{335, 3};
inline constexpr int ReadoutHeight = 28;
inline constexpr int ReadoutRight = 482;
inline constexpr const char* ReadoutFont = "Quartz";
inline constexpr int ReadoutWeight = 900;

// The fixed scales of the face: the vertical-speed scale and the lower (rate) scale.
inline constexpr int VsScaleX = 409;
inline constexpr int VsScaleTop = 27;
inline constexpr int VsScaleBottom = 326;
inline constexpr int RateScaleLeft = 162;
inline constexpr int RateScaleRight = 318;
inline constexpr int RateScaleTop = 241;
inline constexpr int RateScaleBottom = 265;

}  // namespace Hud_verde
