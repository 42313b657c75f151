// Audio selector panel: its nine push-buttons, three rows of three, as one table of rows that
// the records, the click areas, the pictures and the tests share.
#pragma once

#include "frame/geometry.h"
#include "frame/tokens.h"

namespace Vt482_Ind_AudioPanel {

inline constexpr std::uint32_t PlateBitmap = 0x100;
inline constexpr int PlateWidth = 450, PlateHeight = 144;
inline constexpr int ButtonWidth = 150, ButtonHeight = 48;

struct Box {
    std::int32_t x, y, width, height;
};

// One push-button: its caption, its first picture (picture k is bitmap + k), where it stands,
// the token it lights from, the toggle it sends, and its click box (inside the picture, not
// its rectangle).
struct Button {
    const char* caption;
    std::uint32_t bitmap;
    frame::Point position;
    std::uint32_t token;
    std::uint32_t event;
    Box click;
};

enum Row { RadioSyst, Com1, Com2, BothRx, Nav1, Nav2, Marker, Adf, Dme, RowCount };

// The third column stands at x 299: it overlaps the last pixel column of the middle one.
inline constexpr Button Buttons[RowCount] = {
    {"RADIO SYST", 0x1100, {0, 0}, frame::token::AvionicsMaster, frame::event::ToggleAvionicsMaster, {8, 6, 133, 35}},
    {"COM 1", 0x1200, {150, 0}, frame::token::Com1AudioSelect, frame::event::ToggleCom1Audio, {159, 9, 138, 30}},
    {"COM 2", 0x1300, {299, 0}, frame::token::Com2AudioSelect, frame::event::ToggleCom2Audio, {308, 5, 134, 37}},
    {"BOTH RX", 0x1400, {0, 48}, frame::token::BothReceiveSelect, frame::event::ToggleBothReceive, {8, 54, 133, 36}},
    {"NAV 1", 0x1500, {150, 48}, frame::token::Nav1AudioSelect, frame::event::ToggleNav1Audio, {159, 54, 132, 35}},
    {"NAV 2", 0x1600, {299, 48}, frame::token::Nav2AudioSelect, frame::event::ToggleNav2Audio, {308, 54, 133, 36}},
    {"MARKER", 0x1700, {0, 96}, frame::token::MarkerAudioSelect, frame::event::ToggleMarkerAudio, {9, 101, 130, 34}},
    {"ADF", 0x1800, {150, 96}, frame::token::AdfAudioSelect, frame::event::ToggleAdfAudio, {157, 100, 137, 35}},
    {"DME", 0x1900, {299, 96}, frame::token::DmeAudioSelect, frame::event::ToggleDmeAudio, {308, 101, 137, 38}},
};

// RADIO SYST has a red face besides the unlit and the white one.
inline constexpr std::uint32_t faces(Row row) { return row == RadioSyst ? 3 : 2; }

}  // namespace Vt482_Ind_AudioPanel
