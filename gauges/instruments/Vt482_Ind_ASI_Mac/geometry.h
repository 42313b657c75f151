// Airspeed and Mach indicator: its pictures, where its needle, pointer and marks turn and what
// their scales reach, and the two windows; shared by the records, the pictures and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_ASI_Mac {

inline constexpr std::uint32_t FaceBitmap = 0x1400;
inline constexpr std::uint32_t NeedleBitmap = 0x1500;
inline constexpr std::uint32_t RedPointerBitmap = 0x1600;
inline constexpr std::uint32_t TriangleMarkBitmap = 0x1700;
inline constexpr std::uint32_t BarMarkBitmap = 0x1800;
// Picture 0 a dark window, picture 1 the unlit segment field the figures are drawn over.
inline constexpr std::uint32_t MachWindowBitmap = 0x2200;
inline constexpr std::uint32_t TasWindowBitmap = 0x2300;

// Top-left of the MACH NO and TAS KNOTS windows, 60 x 24 each.
inline constexpr frame::Point MachWindow{116, 95};
inline constexpr frame::Point TasWindow{116, 172};
inline constexpr frame::Point WindowSize{60, 24};
inline constexpr frame::Point FaceSize{292, 296};

// The two readouts' text boxes (each reaching far past its window, which the text keeps to),
// and their face: the unlit field of each window holds the cells of its widest figure.
inline constexpr frame::Point MachTextAt{123, 97};
inline constexpr frame::Point MachTextBox{171, 27};
inline constexpr frame::Point TasTextAt{129, 174};
inline constexpr frame::Point TasTextBox{165, 27};
inline constexpr const char* ReadoutFont = "Quartz";
inline constexpr int ReadoutWeight = 600;
inline constexpr const char* MachField = "8.88";  // "%4.2f" below Mach 10
inline constexpr const char* TasField = "888";    // "%03.0f" below 1000 knots

// The needle, the red pointer and both marks turn about the dial's centre.
inline constexpr frame::Point Pivot{146, 149};
inline constexpr frame::Point NeedlePivotInside{34, 13};
inline constexpr frame::Point RedPointerPivotInside{1, 3};
inline constexpr frame::Point TriangleMarkPivotInside{18, 8};
inline constexpr frame::Point BarMarkPivotInside{17, 3};

// Knots, clockwise from the top, expanded at low speed. The face is drawn on the needle's scale;
// the pointer and the marks reach their own points just off it.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {0, 145, 31},   {50, 193, 43},  {100, 253, 119}, {150, 240, 215}, {200, 155, 260},
    {300, 63, 229}, {400, 29, 138}, {500, 80, 55},   {600, 109, 38},
};
inline constexpr frame::ScalePoint RedPointerScale[] = {
    {0, 145, 34},   {50, 193, 44},  {100, 254, 119}, {150, 239, 214}, {200, 154, 259},
    {300, 64, 229}, {400, 30, 138}, {500, 80, 55},   {600, 110, 41},
};
inline constexpr frame::ScalePoint TriangleMarkScale[] = {
    {0, 145, 31},   {100, 255, 118}, {150, 240, 215}, {200, 154, 261},
    {300, 62, 230}, {400, 32, 138},  {500, 78, 51},
};
inline constexpr frame::ScalePoint BarMarkScale[] = {
    {0, 143, 32},   {100, 254, 119}, {150, 237, 213}, {200, 154, 261},
    {300, 62, 230}, {400, 31, 138},  {500, 79, 53},
};

}  // namespace Vt482_Ind_ASI_Mac
