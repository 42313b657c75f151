// Fuel quantity indicator: its pictures, the centre-tank needle's scale in kilograms, the tank
// selector's pointer, the readout window and the two knobs, shared by the records, the face and
// the tests.
#pragma once

#include "frame/geometry.h"

namespace Vt482_Ind_FQ_Kg {

inline constexpr std::uint32_t FaceBitmap = 0x100;
inline constexpr std::uint32_t NeedleBitmap = 0x1100;
inline constexpr std::uint32_t LegendBitmap = 0x1200;  // nine pictures, blank to TEST
inline constexpr std::uint32_t GlassBitmap = 0x1300;   // dark, then the clear window
inline constexpr std::uint32_t SelectorBitmap = 0x1400;

inline constexpr frame::Point Pivot{147, 147};
inline constexpr frame::Point NeedlePivotInside{7, 6};
// No point for 700: the face's tick there lies between the 600 and 800 points.
inline constexpr frame::ScalePoint NeedleScale[] = {{0, 52, 189},   {100, 42, 144}, {200, 59, 91},
                                                    {300, 96, 61},  {400, 147, 48}, {500, 197, 62},
                                                    {600, 235, 93}, {800, 253, 166}};

inline constexpr frame::Point SelectorPivot{258, 270};
inline constexpr frame::Point SelectorPivotInside{15, 7};
inline constexpr frame::ScalePoint SelectorScale[] = {{0, 264, 239}, {6, 244, 214}};

inline constexpr frame::Point ReadoutAt{123, 241};
inline constexpr frame::Point ReadoutBox{172, 37};
inline constexpr frame::Point LegendAt{192, 190};
inline constexpr frame::Point GlassAt{109, 236};
inline constexpr frame::Point GlassSize{82, 35};
inline constexpr int GlassFrame = 3;  // the clear glass's frame, round its see-through centre
inline constexpr frame::Point FaceSize{293, 308};
// The readout's face and weight; the face's window holds the cells of its widest figure.
inline constexpr const char* ReadoutFont = "Quartz";
inline constexpr int ReadoutWeight = 600;
inline constexpr const char* ReadoutField = "8888";  // "%04.0f" below 10,000 kg

inline constexpr frame::Point TestBoxAt{18, 241};
inline constexpr frame::Point TestBoxSize{40, 47};
inline constexpr frame::Point SelectorBoxAt{234, 241};
inline constexpr frame::Point SelectorBoxSize{48, 52};

// The legend's pictures by state.
inline constexpr const char* LegendCaptions[] = {"", "OFF", "ALL", "L TIP", "R TIP", "L PYL", "R PYL", "FUS", "TEST"};

}  // namespace Vt482_Ind_FQ_Kg
