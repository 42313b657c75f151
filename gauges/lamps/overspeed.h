// What the gear and flaps lamps share: the over-speed count that plays the crash once, and the
// wind of a lowered gear or flaps.
#pragma once

#include <cstdint>

#include "frame/gauge.h"

namespace annunciator {

inline constexpr const char* CrashSound = "sound\\Vt482_gearcrash.wav";
inline constexpr const char* WindSound = "sound\\Vt482_Wind_Slow.wav";
inline constexpr const char* WindSoundId = "1";
inline constexpr double WindAbove = 40;  // knots

// Counts one callback above the damage speed and tells whether it is the first of this load.
// The count stops at the largest value, so that it never wraps round to a second "first".
inline bool count_overspeed(frame::i32& count) {
    if (count < INT32_MAX) ++count;
    return count == 1;
}

// The wind of a lowered gear or flaps: started once, looping under its id, when the lamp is lit
// above 40 kt; stopped once when the lamp goes dark.
inline void wind_sound(frame::i32& playing, double state, double airspeed) {
    if (playing == 0 && state > 0 && airspeed > WindAbove) {
        frame::play_sound(WindSound, WindSoundId, 1);
        playing = 1;
    }
    if (playing == 1 && state == 0) {
        frame::stop_sound(WindSoundId);
        playing = 0;
    }
}

}  // namespace annunciator
