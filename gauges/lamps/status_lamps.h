// The electrical and engine status lamps, one row each. Five differ only in values: the lamp
// shows its own source value (state 1 above a limit where it has one), then a lamp-test form, then
// the main-bus gate where it has one. The battery-load and generators lamps have rules of their own.
#pragma once

#include <limits>

#include "gauges/lamps/lamp_row.h"

namespace annunciator {

enum class LampTest : std::uint8_t { LightsState1, PassesTheLevel };

inline constexpr double NoLimit = std::numeric_limits<double>::infinity();

struct StatusLamp {
    Lamp lamp;
    double lit_above;  // above it the state is 1, at or below it the value itself; NoLimit: never
    LampTest test;
    bool gated;  // false where a dead bus must not darken the lamp (or its own value is the bus)
};

namespace status_lamps {

using enum Face;
namespace token = frame::token;

inline constexpr StatusLamp BatteryVoltage{
    {0x1200, 0x100, token::BatteryVoltage, "BATTERY V", {Unlit, White, Red}}, 23.0, LampTest::PassesTheLevel, true};
inline constexpr StatusLamp MainBusVoltage{
    {0x1200, 0x100, token::MainBusVoltage, "MAIN BUS V", {Unlit, White, Red}}, 24.0, LampTest::PassesTheLevel, false};
inline constexpr StatusLamp FuelPump{
    {0x1200, 0x100, token::FuelPump, "FUEL PUMP", {Unlit, White}}, NoLimit, LampTest::PassesTheLevel, true};
inline constexpr StatusLamp Ignition{
    {0x1200, 0x100, token::IgnitionState, "IGNITION", {Unlit, White}}, NoLimit, LampTest::LightsState1, false};
inline constexpr StatusLamp Overspeed{
    {0x1200, 0x100, token::OverspeedWarning, "OVERSPEED", {Unlit, Red}}, NoLimit, LampTest::LightsState1, true};

inline constexpr Lamp BatteryLoad{0x1200, 0x100, token::BatteryLoad, "BATT LOAD", {Unlit, White, Green, Yellow, Red}};
// The one lamp whose plate and state 0 show a lit face; a dead bus shows the unlit state 2.
inline constexpr Lamp Generators{0x1200, 0x100, token::GeneratorOnline, "GENERATORS", {Red, White, Unlit}};

}  // namespace status_lamps
}  // namespace annunciator
