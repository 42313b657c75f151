// Accelerometer: its pictures, the pivot every needle turns about, and the needle scales in dial
// index units (index = g + 5), shared by the needle records, the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_GMet {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;
inline constexpr std::uint32_t MaxPointerBitmap = 0x1200;
inline constexpr std::uint32_t MinPointerBitmap = 0x1300;
inline constexpr std::uint32_t MarkMinus4Bitmap = 0x1400;
inline constexpr std::uint32_t MarkMinus2Bitmap = 0x1500;
inline constexpr std::uint32_t MarkPlus5Bitmap = 0x1600;
inline constexpr std::uint32_t MarkPlus8Bitmap = 0x1700;

inline constexpr frame::Point Pivot{146, 157};
inline constexpr frame::Point NeedlePivotInside{11, 11};
inline constexpr frame::Point MaxPointerPivotInside{6, 11};
inline constexpr frame::Point MinPointerPivotInside{6, 19};
inline constexpr frame::Point MarkPivotInside{6, 12};

// Clockwise from -5 g below right of the centre, 0 g at the left, over the top to +10 g.
inline constexpr frame::ScalePoint NeedleScale[] = {{0, 226, 234}, {5, 45, 199}, {6, 33, 157}, {15, 253, 203}};
inline constexpr frame::ScalePoint MarkMinus4Scale[] = {{0, 229, 233}, {5, 42, 200}, {6, 31, 157}, {15, 249, 201}};
inline constexpr frame::ScalePoint MarkMinus2Scale[] = {{0, 229, 235}, {5, 41, 201}, {6, 33, 158}, {15, 250, 202}};
inline constexpr frame::ScalePoint MarkPlus5Scale[] = {
    {0, 230, 237}, {5, 41, 200}, {6, 32, 158}, {10, 167, 44}, {15, 247, 200}};
inline constexpr frame::ScalePoint MarkPlus8Scale[] = {{0, 231, 237}, {5, 43, 200}, {6, 32, 157}, {15, 248, 201}};
inline constexpr frame::ScalePoint MaxPointerScale[] = {{0, 226, 239}, {5, 45, 199}, {15, 252, 203}};
inline constexpr frame::ScalePoint MinPointerScale[] = {{0, 227, 240}, {5, 47, 198}, {15, 250, 201}};

// The PUSH knob at the lower left corner, and its click box.
inline constexpr frame::Point PushKnob{25, 282};
inline constexpr frame::Point PushBoxAt{1, 254};
inline constexpr frame::Point PushBoxSize{49, 56};

}  // namespace Vt482_Ind_GMet
