// What the gear and flaps lamps share: the over-speed damage, which plays the crash once per
// load, and the wind of a lowered gear or flaps.
#pragma once

#include <cstdint>

#include "frame/gauge.h"

namespace annunciator {

inline constexpr const char* CrashSound = "sound\\Vt482_gearcrash.wav";
inline constexpr const char* WindSound = "sound\\Vt482_Wind_Slow.wav";
inline constexpr const char* WindSoundId = "1";
inline constexpr double WindAbove = 40;  // knots

// The module state of a gear or flaps lamp beside its published value: zero at load, set by the
// first start.
struct Overspeed {
    frame::i32 count = 0;          // callbacks above the damage speed
    frame::i32 damage_latch = 0;   // 1 once damaged, for good
    frame::i32 wind_sound_on = 0;  // 1 while the wind sound plays
    frame::i32 warning_speed = 0;  // knots
    frame::i32 damage_speed = 0;   // knots

    void start(frame::i32 warning, frame::i32 damage) {
        count = 0;
        damage_latch = 0;
        wind_sound_on = 0;
        warning_speed = warning;
        damage_speed = damage;
    }

    // One callback above the damage speed: latches the damage and tells whether it is the first
    // of this load. The count stops at the largest value, so that it never wraps round to a
    // second "first".
    bool damaged() {
        count = frame::count_up(count);
        damage_latch = 1;
        return count == 1;
    }

    // The wind: started once, looping under its id, when the lamp is lit above 40 kt; stopped
    // once when the lamp goes dark.
    void wind(double state, double airspeed) {
        if (wind_sound_on == 0 && state > 0 && airspeed > WindAbove) {
            frame::play_sound(WindSound, WindSoundId, 1);
            wind_sound_on = 1;
        }
        if (wind_sound_on == 1 && state == 0) {
            frame::stop_sound(WindSoundId);
            wind_sound_on = 0;
        }
    }
};

}  // namespace annunciator
