// The autopilot panel's push-buttons as rows: each one's pictures and click box, and for the
// mode lamps their mode token and event. Each module's records, its pictures and the tests read
// the same row.
#pragma once

#include <cstdint>

#include "frame/tokens.h"

namespace Vt482_AP {

inline constexpr std::uint32_t FaceBitmap = 0x1100;  // the plate: the unlit face
inline constexpr std::uint32_t IconBitmap = 0x100;   // state k shows IconBitmap + k

struct Box {
    std::int32_t x, y, width, height;
};

// A push-button's pictures, one face letter and one caption per state (U unlit, W lit white,
// R red; state 0 is the plate's artwork), and its click box.
struct PushButton {
    const char* faces;
    const char* captions[3];
    Box click;
};

constexpr std::uint32_t state_count(const PushButton& b) {
    std::uint32_t n = 0;
    while (b.faces[n]) ++n;
    return n;
}

// A mode lamp: lit while its mode token is on and the master engaged; a click toggles the mode.
struct ModeLamp {
    PushButton button;
    std::uint32_t mode_token;
    std::uint32_t event;
};

inline constexpr PushButton Master{"UWR", {"AP MASTER", "AP MASTER", "AP MASTER"}, {6, 4, 137, 37}};

inline constexpr ModeLamp Hdg{{"UW", {"HDG HOLD", "HDG HOLD"}, {6, 6, 135, 36}},
                              frame::token::ApHeadingHold,
                              frame::event::ToggleApHeadingHold};
inline constexpr ModeLamp Nav{{"UW", {"NAV HOLD", "NAV HOLD"}, {6, 5, 137, 37}},
                              frame::token::ApNavHold,
                              frame::event::ToggleApNavHold};
inline constexpr ModeLamp Bc{{"UW", {"BC HOLD", "BC HOLD"}, {5, 5, 138, 37}},
                             frame::token::ApBackCourseHold,
                             frame::event::ToggleApBackCourseHold};
inline constexpr ModeLamp Apr{{"UW", {"APR HOLD", "APR HOLD"}, {6, 8, 137, 32}},
                              frame::token::ApApproachHold,
                              frame::event::ToggleApApproachHold};
// Its unlit pictures read VSP HOLD, its lit one VSPD HOLD.
inline constexpr ModeLamp VSpd{{"UW", {"VSP HOLD", "VSPD HOLD"}, {6, 5, 138, 37}},
                               frame::token::ApVerticalSpeedHold,
                               frame::event::ToggleApVerticalSpeedHold};
inline constexpr ModeLamp WingLvl{{"UW", {"WING LVL", "WING LVL"}, {7, 5, 136, 36}},
                                  frame::token::ApWingLeveler,
                                  frame::event::ToggleApWingLeveler};

inline constexpr PushButton ToGa{"UW", {"TO/GA MODE", "TO/GA MODE"}, {5, 5, 138, 37}};
inline constexpr PushButton AutoThro{"UW", {"AUTO THRO", "AUTO THRO"}, {7, 5, 136, 37}};
inline constexpr PushButton IasH{"UW", {"IAS HOLD", "IAS HOLD"}, {7, 5, 136, 35}};
inline constexpr PushButton AltH{"UW", {"ALT HOLD", "ALT HOLD"}, {6, 4, 138, 39}};

inline constexpr PushButton AutoCoord{"UW", {"AUTOCOORD", "AUTOCOORD"}, {7, 6, 136, 35}};
inline constexpr PushButton GpsNav{"UWW", {"GPS / NAV", "NAV DATA", "GPS DATA"}, {7, 5, 137, 34}};

}  // namespace Vt482_AP
