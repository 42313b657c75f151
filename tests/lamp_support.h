// What the lamp tests share: a lamp's state from a set of inputs, and the case tables' types.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

class Lamp : public testing::TestWithParam<LampCase> {};

}  // namespace lamps
