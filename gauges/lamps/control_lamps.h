// The lamps of the controls, one row each: gear, flaps, wheel and parking brakes, take-off trim,
// nose-wheel steering and speed brake. They keep state of their own and share the gear's.
#pragma once

#include "gauges/lamps/lamp_row.h"

namespace annunciator::control_lamps {

using enum Face;
namespace token = frame::token;

inline constexpr Lamp Gear{0x1200, 0x100, token::GearPosition, "GEAR", {Unlit, Green, Red, Orange, Yellow}};
inline constexpr Lamp Flaps{0x1200, 0x100, token::FlapsPosition, "FLAPS", {Unlit, Orange, Yellow, Red}};
inline constexpr Lamp WheelBrakes{0x100, 0x1100, token::WheelBrakePosition, "GEAR BRK", {Unlit, Green, Red}};
inline constexpr Lamp ParkingBrake{0x1200, 0x100, token::ParkingBrakePosition, "PARK BRK", {Unlit, Green, Red}};
inline constexpr Lamp TakeOffTrim{0x1200, 0x100, 0, "TK OFF TRIM", {Unlit, White, Red}};
inline constexpr Lamp Steering{0x1200, 0x100, token::OnGround, "STEER", {Unlit, White, Yellow, Red}};
inline constexpr Lamp SpeedBrake{0x1200, 0x100, 0, "SPEED BRK", {Unlit, Orange}};

}  // namespace annunciator::control_lamps
