// The fuel-tank lamps, one row each: the tank's caption, its level token and the level at or
// below which the tank runs low. A tank level of 8388608 is a full tank; the limits are 10 % of
// it for the fuselage tank and 5 % for the others, rounded down to a whole number.
#pragma once

#include "gauges/lamps/lamp_row.h"

namespace annunciator {

struct FuelTank {
    Lamp lamp;
    double low_limit;
};

// A tank lamp, 64 x 64: the tank's caption over FUEL (unlit, and white with fuel), EMPT in red,
// LOW in yellow.
constexpr Lamp tank_lamp(const char* tank, std::uint32_t level_token) {
    using enum Face;
    return Lamp{.plate_id = 0x100,
                .icon_base = 0x1100,
                .token = level_token,
                .caption = tank,
                .states = {{Unlit, nullptr, "FUEL"}, {Red, nullptr, "EMPT"}, {White, nullptr, "FUEL"},
                           {Yellow, nullptr, "LOW"}},
                .width = 64,
                .height = 64};
}

namespace fuel_tanks {

namespace token = frame::token;

inline constexpr FuelTank Fuselage{tank_lamp("FUS", token::FuselageTankLevel), 838860.0};
inline constexpr FuelTank LeftTip{tank_lamp("LTIP", token::LeftTipTankLevel), 419430.0};
inline constexpr FuelTank RightTip{tank_lamp("RTIP", token::RightTipTankLevel), 419430.0};
inline constexpr FuelTank LeftPylon{tank_lamp("LPYL", token::LeftPylonTankLevel), 419430.0};
inline constexpr FuelTank RightPylon{tank_lamp("RPYL", token::RightPylonTankLevel), 419430.0};

}  // namespace fuel_tanks
}  // namespace annunciator
