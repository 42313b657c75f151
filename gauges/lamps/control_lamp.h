// What the control lamps' modules share: the gear state the gear lamp publishes as "vt482gea"
// and the brake, trim and steering lamps read, and the brakes sound of the two brake lamps.
#pragma once

#include "gauges/lamps/control_lamps.h"
#include "gauges/lamps/lamp_module.h"

namespace annunciator {

// The gear state, published as "vt482gea", and its values.
inline constexpr const char* GearStateName = "vt482gea";
inline constexpr frame::i32 GearNormal = 0;
inline constexpr frame::i32 GearTooFast = 1;
inline constexpr frame::i32 GearDamaged = 2;

// A reader's copy of "vt482gea" and its read list, "lamptest" first. Inline, so that each module
// that reads the gear state holds its own.
inline constinit frame::i32 gear_state_copy = 0;
inline constinit frame::ModuleVariable gear_state_record = frame::name_bound();
inline constexpr frame::Read read_gear_state[] = {frame::lamp::read_lamptest,
                                                  {&gear_state_record, &gear_state_copy, GearStateName}};

inline constexpr const char* BrakesSound = "sound\\Vt482_Brakes_Sound.wav";
inline constexpr double MovingAbove = 1.0;  // true airspeed, metres per second

}  // namespace annunciator
