// The needle dials: each needle's value from its simulator variables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support.h"

namespace {

using frame::token::MainBusVoltage;

struct DialCase {
    const char* gauge;
    std::vector<std::pair<frame::u32, double>> tokens;
    size_t element;  // the needle's place in the chain
    double expected;
};

class Dial : public testing::TestWithParam<DialCase> {};

TEST_P(Dial, NeedleValue) {
    const DialCase& c = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    g.host.start();
    for (auto [token, value] : c.tokens) g.host.set_token(token, value);
    g.host.update();
    EXPECT_DOUBLE_EQ(m.result(c.element).value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(VerticalSpeed, Dial,
                         testing::Values(DialCase{"Vt482_Ind_VSI", {{556, 0}}, 1, 6},
                                         DialCase{"Vt482_Ind_VSI", {{556, 50}}, 1, 9},
                                         DialCase{"Vt482_Ind_VSI", {{556, 100}}, 1, 12},
                                         DialCase{"Vt482_Ind_VSI", {{556, 120}}, 1, 12},
                                         DialCase{"Vt482_Ind_VSI", {{556, -120}}, 1, 0},
                                         DialCase{"Vt482_Ind_VSI", {{556, -25}}, 1, 4.5}));

}  // namespace
