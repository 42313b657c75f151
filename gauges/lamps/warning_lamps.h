// The flight and system warning lamps, the lamp-test lamp and the malfunction lamp, one row each.
// Most have no source token of their own and read their inputs from module variables.
#pragma once

#include "gauges/lamps/lamp_row.h"

namespace annunciator::warning_lamps {

using enum Face;
namespace token = frame::token;

inline constexpr Lamp WindWarning{0x1200, 0x100, 0, "WIND WARN", {Unlit, White, Yellow, Red}};
inline constexpr Lamp VerticalSpeedWarning{
    0x100, 0x1100, token::VerticalSpeed, "VSPD WARN", {Unlit, Yellow, Red}, {1, 1}};
inline constexpr Lamp GWarning{0x1200, 0x100, 0, "G WARN", {Unlit, Red}};
inline constexpr Lamp AngleOfAttack{0x1200, 0x100, 0, "AOA", {Unlit, Green, Red}};
inline constexpr Lamp AltitudeWarning{0x1200, 0x100, 0, "ALT WARN", {Unlit, Yellow, Red}};
inline constexpr Lamp StallWarning{
    0x100, 0x1100, token::StallWarning, "STALL WARN", {Unlit, Red, {Yellow, "STALL WARNING"}}};

inline constexpr Lamp OilPressure{0x100, 0x1100, 0, "OIL PRESS", {Unlit, White, Red}, {1, 1}};
inline constexpr Lamp OxygenWarning{0x100, 0x1100, 0, "OXY WARN", {Unlit, Red}, {1, 1}};
inline constexpr Lamp FuelLow{0x1100, 0x100, 0, "FUEL LOW", {Unlit, Yellow, {Red, "FUEL EMPTY"}}};
inline constexpr Lamp EngineFail{0x1200, 0x100, 0, "ENGINE FAIL", {Unlit, Red}};
inline constexpr Lamp IceWarning{0x1200, 0x100, 0, "ICE WARN", {Unlit, Red, White}};

inline constexpr Lamp LampTest{0x1100, 0x100, 0, "LAMP TEST", {Unlit, Red}};
inline constexpr Lamp Malfunction{0x100, 0x1100, 0, "MALFUNCTION", {Unlit, Red}, {1, 1}};

}  // namespace annunciator::warning_lamps
