// Vertical speed indicator: where its needle turns and what its scale reaches, shared by the
// needle record, the face and the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_VSI {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;

inline constexpr frame::Point Pivot{146, 153};
inline constexpr frame::Point NeedlePivotInside{26, 11};

// Value k is k - 6 thousand feet per minute: zero at 9 o'clock, climb above, descent below.
inline constexpr frame::ScalePoint NeedleScale[] = {
    {0, 259, 171}, {1, 243, 208}, {2, 217, 238},  {3, 173, 259}, {4, 123, 261},
    {5, 63, 228},  {6, 29, 153},  {7, 61, 78},    {8, 122, 41},  {9, 174, 45},
    {10, 219, 67}, {11, 244, 98}, {12, 258, 135},
};

}  // namespace Vt482_Ind_VSI
