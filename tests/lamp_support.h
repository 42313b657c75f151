// What the lamp tests share: a lamp's state from a set of inputs, and the case tables' types.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/library.h"
#include "support.h"

namespace lamps {

using frame::i32;
using frame::u32;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double Powered = 28.0;

struct Input {
    u32 token;
    double value;
};

struct Named {
    const char* name;
    i32 value;
};

// One state of one lamp: the inputs (the main bus is at 28 V unless an input says otherwise),
// the "lamptest" level published from outside (none when absent), the state the icon callback
// returns, where the lamp publishes one the value of its name after the call, and other names
// published from outside before the lamp binds.
struct LampCase {
    const char* gauge;
    std::vector<Input> inputs;
    std::optional<i32> lamp_test;
    double expected;
    const char* name = nullptr;
    i32 named = 0;
    std::vector<Named> outside = {};
};

inline void PrintTo(const LampCase& c, std::ostream* os) {
    *os << c.gauge;
    for (const Input& i : c.inputs) *os << " " << i.token << "=" << i.value;
    if (c.lamp_test) *os << " lamptest=" << *c.lamp_test;
    for (const Named& n : c.outside) *os << " " << n.name << "=" << n.value;
    *os << " gives " << c.expected;
    if (c.name) *os << ", " << c.name << "=" << c.named;
}

// Equal as states: the same number, or both NaN.
inline bool same_state(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// Loads the lamp alone, starts it, sets the inputs and runs one update; the icon is element 1.
inline void check(const LampCase& c) {
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    if (c.lamp_test) g.host.publish("lamptest", *c.lamp_test);
    for (const Named& n : c.outside) g.host.publish(n.name, n.value);
    g.host.start();
    g.host.set_token(frame::token::MainBusVoltage, Powered);
    for (const Input& i : c.inputs) g.host.set_token(i.token, i.value);
    g.host.update();
    const double state = m.result(1).value;
    EXPECT_TRUE(same_state(state, c.expected)) << "state " << state;
    if (c.name) {
        EXPECT_EQ(g.host.named(c.name), std::optional<i32>(c.named)) << c.name;
    }
}

// ---- Records and pictures --------------------------------------------------------------------

// The face a picture shows, from a pixel of its lens away from the caption: U unlit, W white,
// G green, O orange, Y yellow, R red.
inline char face_of(const host::BitmapInfo& b) {
    const size_t i = (static_cast<size_t>(b.height / 2) * b.width + 6) * 3;
    const int blue = b.bgr.at(i), green = b.bgr.at(i + 1), red = b.bgr.at(i + 2);
    if (red < 100 && green < 100 && blue < 100) return 'U';
    if (red > 150 && green > 150 && blue > 150) return 'W';
    if (green > 120 && red < 100 && blue < 100) return 'G';
    if (red > 150 && blue < 80) return green > 130 ? 'Y' : green > 60 ? 'O' : 'R';
    return '?';
}

// The names a lamp registers and binds when started, in order, the tokens one refresh asks
// for, and the names it unregisters at release. Start events are allowed only where a lamp
// sends them from its one-time block.
inline void check_names_and_refresh_order(const char* gauge, const std::vector<std::string>& registered,
                                          const std::vector<std::string>& bound, const std::vector<u32>& refreshed,
                                          bool start_events = false) {
    test::GaugeHost g;
    host::Module& m = g.load(gauge);
    g.host.start();
    std::vector<std::string> got_registered, got_bound;
    for (const host::ServiceCall& c : g.host.service_calls()) {
        if (c.kind == host::ServiceCall::Register) {
            got_registered.push_back(c.name);
            EXPECT_EQ(c.token_or_event, frame::VariableTypeInt32);
        } else if (c.kind == host::ServiceCall::Bind) {
            got_bound.push_back(c.name);
        } else if (!(start_events && c.kind == host::ServiceCall::SendEvent)) {
            ADD_FAILURE() << "service call of kind " << c.kind << " at start";
        }
    }
    EXPECT_EQ(got_registered, registered);
    EXPECT_EQ(got_bound, bound);

    EXPECT_EQ(test::refreshed_tokens(g.host, m), refreshed);

    g.host.clear_logs();
    g.host.release();
    std::vector<std::string> unregistered;
    for (const host::ServiceCall& c : g.host.service_calls())
        if (c.kind == host::ServiceCall::Unregister) unregistered.push_back(c.name);
    EXPECT_EQ(unregistered, registered);
}

// The lamp carries exactly its plate and one picture per state, each 24-bit of the lamp's size
// and showing its face (one letter per state in `faces`), and the plate is state 0's artwork.
inline void check_pictures(const char* gauge, u32 plate_id, u32 icon_base, const char* faces, int width = 150,
                           int height = 48) {
    test::GaugeHost g;
    host::Module& m = g.load(gauge);
    std::string error;
    const std::vector<host::BitmapInfo> bitmaps = m.library().bitmaps(true, &error);
    ASSERT_TRUE(error.empty()) << error;
    std::set<u32> ids, expected_ids = {plate_id};
    const size_t states = std::strlen(faces);
    for (u32 k = 0; k < states; ++k) expected_ids.insert(icon_base + k);
    for (const host::BitmapInfo& b : bitmaps) {
        ids.insert(b.id);
        EXPECT_EQ(b.width, width) << std::hex << b.id;
        EXPECT_EQ(b.height, height) << std::hex << b.id;
        EXPECT_EQ(b.depth, 24) << std::hex << b.id;
        const u32 k = b.id == plate_id ? 0 : b.id - icon_base;
        if (k < states) {
            EXPECT_EQ(face_of(b), faces[k]) << std::hex << b.id;
        }
    }
    EXPECT_EQ(ids, expected_ids);
    auto plate = m.library().bitmap(plate_id, true);
    auto state0 = m.library().bitmap(icon_base, true);
    ASSERT_TRUE(plate && state0);
    EXPECT_EQ(plate->bgr, state0->bgr);
}

class Lamp : public testing::TestWithParam<LampCase> {};

}  // namespace lamps
