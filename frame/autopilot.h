// The autopilot module: the lamp module (frame/lamp.h) with the autopilot panel's differences,
// so that each autopilot file states only its own table row and rules.
//
// Beside the lamp module, an autopilot module
// - reads no main-bus voltage at all: no icon is gated on it and every click sends its events
//   whether the bus is powered or not;
// - shows one of three icon forms: direct, master-gated or master (below); two lamps have rules
//   of their own;
// - acts on bind, refresh, start and release only, binds "lamptest" and nothing else, and
//   publishes nothing;
// - may have one pre-update rule, run at every refresh after the lamp-test copy (made or not).
//
// Every test of a simulator value is an exact equality with 0.0 or 1.0: a value that is neither
// fails both, and a NaN fails every test. The values are those of the last refresh, so an event
// sent earlier in the same call changes none of them. An icon returns the simulator's value
// itself, not a picture number.
#pragma once

#include "frame/lamp.h"

namespace frame::autopilot {

using lamp::ClickBox;
using lamp::lamp_test;
using lamp::LampChain;
using lamp::push_button;
using lamp::SwitchClickSound;

constexpr bool is_on(const ModuleVariable& v) { return v.value == 1.0; }
constexpr bool is_off(const ModuleVariable& v) { return v.value == 0.0; }

// ---- Service routine -------------------------------------------------------------------------

struct AutopilotPlan {
    Span<ModuleVariable> module_variables = {};  // in refresh order
    void (*start)() = nullptr;                   // start steps beyond lamp_test := 0
    void (*update)() = nullptr;                  // the pre-update rule, where the module has one
};

constexpr ServicePlan autopilot_service_plan(const AutopilotPlan& plan) {
    return ServicePlan{.messages = MessagesStandard,
                       .module_variables = plan.module_variables,
                       .read = lamp::read_lamptest_only,
                       .start = plan.start,
                       .update = plan.update};
}

// ---- Icon forms ------------------------------------------------------------------------------

// direct: the value of the lamp's token; lamp test lights state 1.
inline double direct_form(double value) { return lamp::lamp_test_lights_state_1(value); }

// master-gated: the value of the lamp's mode token, dark while the master reads exactly 0.0;
// lamp test lights state 1.
inline double master_gated_form(double mode, const ModuleVariable& ap_master) {
    return lamp::lamp_test_lights_state_1(is_off(ap_master) ? 0.0 : mode);
}

// master: the master's own value; lamp test passes the level.
inline double master_form(const ModuleVariable& ap_master) {
    return lamp::lamp_test_passes_the_level(ap_master.value);
}

// ---- Clicks ----------------------------------------------------------------------------------

// A click box from the family's plain geometry (anything with x, y, width and height).
template <class Box>
constexpr ClickBox click_box(const Box& b) {
    return ClickBox{b.x, b.y, b.width, b.height};
}

// One event of a click, sent with value 0 when its condition holds: there is no power test.
inline void send_if(bool condition, u32 event_id) {
    if (condition) send_event(event_id, 0);
}

// How every push-button click ends, whatever it sent: the switch click.
inline u32 switch_click() {
    play_sound(SwitchClickSound);
    return 0;
}

// A display's stepping half: cursor 2 on the decreasing half, cursor 1 on the increasing one.
constexpr MouseArea stepping_half(const ClickBox& box, i32 cursor, MouseCallback callback) {
    return mouse_child({.x = box.x,
                        .y = box.y,
                        .width = box.width,
                        .height = box.height,
                        .cursor = cursor,
                        .mouse_flags = MouseFlagsKnob,
                        .callback = callback});
}

// How a half's click goes: its one step, then its sound.
inline u32 step_click(u32 event_id, const char* sound) {
    send_event(event_id, 0);
    play_sound(sound);
    return 0;
}

// ---- Selected-value displays -----------------------------------------------------------------

// A display's figure, printed on every call whether the shutter covers it or not: the value as
// the simulator gives it, or the test figure under a lamp test, each narrowed to a 32-bit float
// by the printing. Returns 0.
template <const Format& F>
inline double readout(StringElement* self, double value, double test_figure) {
    print_text<F>(self, lamp_test > 0 ? test_figure : value);
    return 0.0;
}

// A font name for a text record from a plain string.
constexpr FontName font_name(const char* name) {
    FontName f{};
    for (int i = 0; i < 31 && name[i]; ++i) f.text[i] = name[i];
    return f;
}

}  // namespace frame::autopilot
