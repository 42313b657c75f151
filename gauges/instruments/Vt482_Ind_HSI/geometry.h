// Horizontal situation indicator: its pictures, where each pointer turns and what its scale
// reaches, the windows and the knobs; shared by the records, the pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_HSI {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t CardBitmap = 0x1100;
// Picture 0 the striped OFF flag, picture 1 the plain window.
inline constexpr std::uint32_t OffFlagBitmap = 0x1200;
// Picture 0 the caption DME 1, picture 1 DME 2.
inline constexpr std::uint32_t DmeSelectBitmap = 0x1400;
inline constexpr std::uint32_t CourseArrowBitmap = 0x1600;
inline constexpr std::uint32_t LubberOverlayBitmap = 0x1700;
inline constexpr std::uint32_t HeadingBugBitmap = 0x1800;
inline constexpr std::uint32_t DeviationBarBitmap = 0x2000;
inline constexpr std::uint32_t NavFlagBitmap = 0x2200;
inline constexpr std::uint32_t ShortPointerBitmap = 0x2400;
inline constexpr std::uint32_t HeadingKnobCapBitmap = 0x3000;
inline constexpr std::uint32_t CourseKnobCapBitmap = 0x3100;
inline constexpr std::uint32_t Bearing1PointerBitmap = 0x3300;
inline constexpr std::uint32_t Bearing2PointerBitmap = 0x3400;

// Top-left of the windows, each the size of its flag picture: MILES and HDG at the top,
// HEADING SET, the DME button and COURSE SET along the bottom.
inline constexpr frame::Point DmeWindow{8, 8};
inline constexpr frame::Point HeadingWindow{241, 8};
inline constexpr frame::Point HeadingSetWindow{71, 267};
inline constexpr frame::Point DmeSelectWindow{124, 267};
inline constexpr frame::Point CourseSetWindow{177, 267};

// Everything on the dial turns about its centre; every dial value is degrees clockwise from the
// top.
inline constexpr frame::Point Centre{148, 136};

// The card is drawn north up, so north is at the top when the value is 90.
inline constexpr frame::Point CardPivotInside{107, 108};
inline constexpr frame::ScalePoint CardScale[] = {
    {0, 148, 35}, {90, 247, 135}, {180, 148, 236}, {270, 49, 136}, {360, 148, 36},
};

// Drawn upright; its constant value 90 shows it as drawn.
inline constexpr frame::Point LubberOverlayPivotInside{129, 133};
inline constexpr frame::ScalePoint LubberOverlayScale[] = {{0, 148, 37}, {180, 148, 251}};

inline constexpr frame::Point HeadingBugPivotInside{2, 12};
inline constexpr frame::ScalePoint HeadingBugScale[] = {{0, 148, 26}, {180, 148, 253}, {360, 148, 19}};

// Both bearing pointers are the same shape about the same point.
inline constexpr frame::Point BearingPointerPivotInside{122, 9};
inline constexpr frame::ScalePoint Bearing1Scale[] = {{0, 148, 18}, {180, 148, 253}, {360, 148, 23}};
inline constexpr frame::ScalePoint Bearing2Scale[] = {{0, 148, 19}, {180, 148, 251}, {360, 148, 21}};

inline constexpr frame::Point NavFlagPivotInside{0, 11};
inline constexpr frame::ScalePoint NavFlagScale[] = {{0, 148, 19}, {180, 148, 254}, {360, 148, 22}};

inline constexpr frame::Point CourseArrowPivotInside{98, 44};
inline constexpr frame::ScalePoint CourseArrowScale[] = {{0, 148, 34}, {180, 148, 253}, {360, 148, 19}};

inline constexpr frame::Point ShortPointerPivotInside{2, 3};
inline constexpr frame::ScalePoint ShortPointerScale[] = {{0, 148, 21}, {180, 148, 252}, {360, 148, 21}};

// The heading knob at the lower left, the course knob at the lower right. Their caps turn once
// per 360 degrees of their setting, upright at 0.
inline constexpr frame::Point HeadingKnob{34, 273};
inline constexpr frame::Point HeadingKnobCapPivotInside{21, 3};
inline constexpr frame::ScalePoint HeadingKnobScale[] = {{0, 54, 272}, {180, 13, 274}, {360, 54, 272}};
inline constexpr frame::Point CourseKnob{263, 273};
inline constexpr frame::Point CourseKnobCapPivotInside{19, 3};
inline constexpr frame::ScalePoint CourseKnobScale[] = {{0, 282, 274}, {180, 242, 272}, {360, 282, 275}};

}  // namespace Vt482_Ind_HSI
