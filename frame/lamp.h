// The lamp module: what every annunciator lamp shares, so that a lamp file states only its own
// pictures, tokens, icon rule and click.
//
// A lamp is a plate (the root static image) with one icon over it. Its icon callback works out
// the picture number from the simulator's values in a fixed order: the lamp's own condition,
// overrides and latches, one of the lamp-test forms below on the copy of "lamptest", then the
// main-bus gate. A lamp push-button also has one click area whose click sends the lamp's event
// when the main bus is powered and always plays the switch click.
//
// What lives here: the two element builders, the "lamptest" record and its copy `lamp_test`
// with the read entry that binds and refreshes it, the service plan of a lamp, the four
// lamp-test forms, the main-bus gate, and the push-button click area with its click. The
// variables are inline, so each module that includes this header holds its own, and modules
// that do not include it hold none.
#pragma once

#include "frame/gauge.h"

namespace frame::lamp {

// ---- Elements --------------------------------------------------------------------------------

// A lamp's chain: the plate, then its icon over it (the icon's position is (0,0) on most lamps,
// (1,1) on some; its state k shows bitmap_id + k).
using LampChain = Chain<StaticImage, Icon>;

// ---- Named variables -------------------------------------------------------------------------

// The copy of "lamptest": 0 off, 1 test level 1, 2 test level 2. Copied at every refresh while
// the name is bound; zero from the first start, and zero for good when nobody publishes it.
inline constinit i32 lamp_test = 0;
inline constinit ModuleVariable lamptest_record = name_bound();

// The read entry of "lamptest", which every lamp binds first.
inline constexpr Read read_lamptest{&lamptest_record, &lamp_test, "lamptest"};

// The read list of a lamp that reads nothing but "lamptest". A lamp that reads more writes its
// own list, `read_lamptest` first.
inline constexpr Read read_lamptest_only[] = {read_lamptest};

// ---- Service routine -------------------------------------------------------------------------

// What one lamp's service plan holds beyond what every lamp's does.
struct LampPlan {
    Span<ModuleVariable> module_variables = {};      // in refresh order
    Span<const Published> published = {};            // in register order
    Span<const Read> read = read_lamptest_only;      // in bind order, "lamptest" first
    void (*start)() = nullptr;                       // the lamp's own start values
    void (*update)() = nullptr;                      // per-update rules, where the lamp has any
};

// A lamp acts on bind, refresh, start and release, and on register only when it publishes.
constexpr ServicePlan lamp_service_plan(const LampPlan& plan) {
    return ServicePlan{.messages = plan.published.count > 0 ? MessagesPublisher : MessagesStandard,
                       .module_variables = plan.module_variables,
                       .published = plan.published,
                       .read = plan.read,
                       .start = plan.start,
                       .update = plan.update};
}

// ---- Lamp-test forms -------------------------------------------------------------------------
//
// Each takes the state the lamp's own rule gave and returns the state under the test. A level
// the form does not name leaves the state, so a zero or negative copy never tests. The level is
// the module's `lamp_test` unless the caller passes another copy.

// lamp test lights state 1
constexpr double lamp_test_lights_state_1(double state, i32 level = lamp_test) {
    return level > 0 ? 1.0 : state;
}

// lamp test passes the level
constexpr double lamp_test_passes_the_level(double state, i32 level = lamp_test) {
    return level > 0 ? static_cast<double>(level) : state;
}

// lamp test adds one
constexpr double lamp_test_adds_one(double state, i32 level = lamp_test) {
    // The level is a copy of another module's integer: widened first, so that the largest one
    // cannot overflow.
    return level > 0 ? static_cast<double>(level) + 1.0 : state;
}

// lamp test maps 1 to a, 2 to b
constexpr double lamp_test_maps(double state, double a, double b, i32 level = lamp_test) {
    if (level == 1) return a;
    if (level == 2) return b;
    return state;
}

// ---- Power -----------------------------------------------------------------------------------

// The main-bus gate: a bus at exactly 0.0 volts darkens the lamp (or gives the lamp's own dark
// state); any other value, a negative one or a NaN included, leaves the state.
constexpr double main_bus_gate(double state, const ModuleVariable& main_bus, double dark_state = 0.0) {
    return main_bus.value == 0.0 ? dark_state : state;
}

// Whether a push-button may send its event: the bus strictly above 0.0 volts.
constexpr bool click_powered(const ModuleVariable& main_bus) { return main_bus.value > 0.0; }

// ---- Push-button -----------------------------------------------------------------------------

inline constexpr const char* SwitchClickSound = "sound\\Vt482_SwClick.wav";

struct ClickBox {
    i32 x = 0, y = 0, width = 0, height = 0;
};

// The click area of a lamp push-button: one action per click.
constexpr MouseArea push_button(const ClickBox& box, MouseCallback callback) {
    return mouse_child({.x = box.x,
                        .y = box.y,
                        .width = box.width,
                        .height = box.height,
                        .cursor = CursorAction,
                        .mouse_flags = MouseFlagsClick,
                        .callback = callback});
}

// The click of a lamp push-button: the event (value 0) only on a powered bus, the switch click
// always. It changes no module state; the lamp follows once the simulator reports the switch.
inline u32 push_button_click(const ModuleVariable& main_bus, u32 event_id) {
    if (click_powered(main_bus)) send_event(event_id, 0);
    play_sound(SwitchClickSound);
    return 0;
}

}  // namespace frame::lamp
