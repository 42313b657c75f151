// The system push-button lamps, one row each: the lamp, the event a click sends and the click
// area. Seven are toggles alike but for their row; the standby vacuum adds a red face for low
// suction.
#pragma once

#include "gauges/lamps/lamp_row.h"

namespace annunciator {

struct PushButton {
    Lamp lamp;
    std::uint32_t event;
    Box click;
};

namespace push_buttons {

using enum Face;
namespace token = frame::token;
namespace event = frame::event;

inline constexpr PushButton Avionics{
    {0x1200, 0x100, token::AvionicsMaster, "AVIONICS", {Unlit, White}}, event::ToggleAvionicsMaster, {7, 5, 135, 37}};
inline constexpr PushButton PitotHeat{
    {0x1200, 0x100, token::PitotHeatSwitch, "PITOT HEAT", {Unlit, White}}, event::TogglePitotHeat, {7, 6, 133, 37}};
inline constexpr PushButton DeIce{
    {0x1200, 0x100, token::DeIceSwitch, "DEICE SYST", {Unlit, White}}, event::ToggleDeIce, {6, 6, 135, 34}};
inline constexpr PushButton StrobeLights{{0x1100, 0x100, token::StrobeLightsSwitch, "STRB LITE", {Unlit, White}},
                                         event::ToggleStrobeLights, {7, 5, 136, 35}};
inline constexpr PushButton LandingLights{{0x1100, 0x100, token::LandingLightsSwitch, "LNDG LITE", {Unlit, White}},
                                          event::ToggleLandingLights, {5, 5, 138, 38}};
inline constexpr PushButton NavLights{
    {0x1100, 0x100, token::NavLightsSwitch, "NAV LITE", {Unlit, White}}, event::ToggleNavLights, {9, 6, 133, 34}};
inline constexpr PushButton RotatingBeacon{{0x1100, 0x100, token::RotatingBeaconSwitch, "RBCN LITE", {Unlit, White}},
                                           event::ToggleRotatingBeacon, {7, 6, 134, 37}};

// Red (state 2) while the suction is low, whatever the switch.
inline constexpr PushButton StandbyVacuum{{0x1200, 0x100, token::StandbyVacuumSwitch, "STDBY VAC", {Unlit, White, Red}},
                                          event::ToggleStandbyVacuum, {7, 7, 135, 36}};

}  // namespace push_buttons
}  // namespace annunciator
