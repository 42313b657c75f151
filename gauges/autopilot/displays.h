// The autopilot panel's three selected-value displays as rows: the figure, its format and test
// figure, the shutter that covers it while its mode is off, and the two stepping halves. Each
// display's records, its pictures and the tests read the same row.
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "frame/print_format.h"
#include "frame/tokens.h"
#include "push_buttons.h"

namespace Vt482_AP {

using frame::operator""_format;

inline constexpr std::uint32_t DisplayFaceBitmap = 0x100;  // dark glass in a bevelled grey frame

// The figure: lit orange-red segment text over the glass (fourteen segments, for its unit).
inline constexpr frame::Point FigurePosition{16, 10};
inline constexpr std::int32_t FigureWidth = 136;
inline constexpr std::int32_t FigureHeight = 44;
inline constexpr std::uint32_t FigureColour = 0x1443FC;  // 0x00BBGGRR
inline constexpr const char* FigureFont = "Quartz";
inline constexpr std::int32_t FigureWeight = 600;

inline constexpr const char* SetClick = "sound\\Vt482_SetClick.wav";

// A stepping half: its box, the one event a click sends and the sound it plays.
struct Half {
    Box box;
    std::uint32_t event;
    const char* sound;
};

struct Display {
    std::uint32_t figure_token;
    const frame::Format& format;
    double test_figure;            // shown under a lamp test
    std::uint32_t shutter_token;   // the shutter opens on its value
    std::uint32_t shutter_bitmap;  // state 0 the face (covering the figure), state 1 all black
    Half left;                     // cursor 2, one step down
    Half right;                    // cursor 1, one step up
};

inline constexpr Display DispIas{frame::token::ApSelectedAirspeed,
                                 "%03.0f KNTS"_format,
                                 888,
                                 frame::token::ApAirspeedHold,
                                 0x1200,
                                 {{3, 2, 63, 41}, frame::event::DecreaseApSelectedAirspeed, SetClick},
                                 {{82, 4, 60, 38}, frame::event::IncreaseApSelectedAirspeed, SetClick}};

// Opens on altitude hold, not on vertical-speed hold.
inline constexpr Display DispVSpd{frame::token::ApSelectedVerticalSpeed,
                                  "%05.0f VS"_format,
                                  88888,
                                  frame::token::ApAltitudeHold,
                                  0x1100,
                                  {{4, 3, 61, 39}, frame::event::DecreaseApSelectedVerticalSpeed, SetClick},
                                  {{77, 3, 66, 38}, frame::event::IncreaseApSelectedVerticalSpeed, SetClick}};

// Its left half names the set click in another letter case; the platform's file names match
// without regard to case, so both name the one sound file.
inline constexpr Display DispAlt{frame::token::ApSelectedAltitude,
                                 "%05.0f Ft"_format,
                                 88888,
                                 frame::token::ApAltitudeHold,
                                 0x1100,
                                 {{3, 2, 62, 41},
                                  frame::event::DecreaseApSelectedAltitude,
                                  "sound\\vt482_setClick.wav"},
                                 {{78, 2, 65, 42}, frame::event::IncreaseApSelectedAltitude, SetClick}};

}  // namespace Vt482_AP
