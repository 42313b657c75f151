// The needle dials: each needle's value from its simulator variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "host/library.h"
#include "support.h"

namespace {

using namespace frame::token;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct DialCase {
    const char* gauge;
    // Readings are given to the host in this order. A token that a case leaves out keeps whatever
    // value the new host starts with.
    std::vector<std::pair<frame::u32, double>> tokens;
    // Element 0 is the dial's face, so needles count from 1; 2 is the units needle of the turbine
    // dial.
    size_t element;  // the needle's place in the chain
    double expected;  // NaN: the rule gives NaN
    // The default lets most entries end after the expected value. A tolerance above zero switches
    // the comparison to EXPECT_NEAR.
    double tolerance = 0;  // 0: equal to within a few units in the last place
};

// googletest finds this overload by its argument type and uses it in failure messages, where the
// struct would otherwise appear as raw bytes.
void PrintTo(const DialCase& c, std::ostream* os) {
    *os << c.gauge << " element " << c.element << " with";
    for (auto [token, value] : c.tokens) *os << " " << token << "=" << value;
    *os << " gives " << c.expected;
}

class Dial : public testing::TestWithParam<DialCase> {};

TEST_P(Dial, NeedleValue) {
    const DialCase& c = GetParam();
    // A new host for each case keeps readings and the state left by a start from reaching the next
    // one.
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    // The start comes before the readings. By the time of the update the exhaust-gas dial has
    // therefore taken its offset, and its cases expect the reading less 600.
    g.host.start();
    for (auto [token, value] : c.tokens) g.host.set_token(token, value);
    g.host.update();
    const double value = m.result(c.element).value;
    // NaN compares unequal to everything, itself included, so an expected NaN needs its own
    // branch. EXPECT_DOUBLE_EQ allows four units in the last place and also accepts two infinities
    // of the same sign.
    if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(value)) << value;
    else if (c.tolerance > 0)
        EXPECT_NEAR(value, c.expected, c.tolerance);
    else
        EXPECT_DOUBLE_EQ(value, c.expected);
}

// The cases fit 6 + 0.06 × reading, held to 0..12. A reading of 50 gives 9 and -25 gives 4.5; 120
// would give 13.2 and stops at 12, and -120 would give -1.2 and stops at 0.
INSTANTIATE_TEST_SUITE_P(VerticalSpeed, Dial,
                         testing::Values(DialCase{"Vt482_Ind_VSI", {{556, 0}}, 1, 6},
                                         DialCase{"Vt482_Ind_VSI", {{556, 50}}, 1, 9},
                                         DialCase{"Vt482_Ind_VSI", {{556, 100}}, 1, 12},
                                         DialCase{"Vt482_Ind_VSI", {{556, 120}}, 1, 12},
                                         DialCase{"Vt482_Ind_VSI", {{556, -120}}, 1, 0},
                                         DialCase{"Vt482_Ind_VSI", {{556, -25}}, 1, 4.5}));

// The clamps are strict comparisons, so a NaN passes them all; the infinities and huge values
// stop at the ends.
INSTANTIATE_TEST_SUITE_P(VerticalSpeedOutsideValues, Dial,
                         testing::Values(DialCase{"Vt482_Ind_VSI", {{VerticalSpeed, NaN}}, 1, NaN},
                                         DialCase{"Vt482_Ind_VSI", {{VerticalSpeed, Inf}}, 1, 12},
                                         DialCase{"Vt482_Ind_VSI", {{VerticalSpeed, -Inf}}, 1, 0},
                                         DialCase{"Vt482_Ind_VSI", {{VerticalSpeed, 1e300}}, 1, 12},
                                         DialCase{"Vt482_Ind_VSI", {{VerticalSpeed, -1e300}}, 1, 0}));

// After the first start the dial reads the source less 600; below 50 it shows the outside air
// temperature, the result is held to 0..1000, and a dead bus (exactly 0.0) puts it on 0.
constexpr const char* Egt = "Vt482_Ind_Turb_EGT";
// The switch to the outside temperature happens strictly below 50: 650 less 600 is 50 and stays,
// while 649.5 gives 49.5 and shows 15 instead. The scale limits come after that choice, so an
// outside temperature of -10 shows 0 and one of 1200 shows 1000. The dead bus overrides both.
INSTANTIATE_TEST_SUITE_P(
    ExhaustGas, Dial,
    testing::Values(
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 900}, {OutsideAirTemperature, 15}}, 1, 300},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 650}, {OutsideAirTemperature, 15}}, 1, 50},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 649.5}, {OutsideAirTemperature, 15}}, 1, 15},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 649.5}, {OutsideAirTemperature, -10}}, 1, 0},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 1600}}, 1, 1000},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 1700}}, 1, 1000},
        // The outside temperature in place of the source is held to the scale as well.
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 0}, {OutsideAirTemperature, 1200}}, 1, 1000},
        // Dead bus: every case is 0.
        DialCase{Egt, {{MainBusVoltage, 0}, {ExhaustGasTemperature, 900}}, 1, 0},
        DialCase{Egt, {{MainBusVoltage, 0}, {ExhaustGasTemperature, 1700}}, 1, 0},
        DialCase{Egt, {{MainBusVoltage, 0}, {ExhaustGasTemperature, 649.5}, {OutsideAirTemperature, 15}}, 1, 0},
        DialCase{Egt, {{MainBusVoltage, -0.0}, {ExhaustGasTemperature, 900}}, 1, 0},  // -0.0 == 0.0
        // Any other voltage is powered, negative ones included.
        DialCase{Egt, {{MainBusVoltage, 0.1}, {ExhaustGasTemperature, 1700}}, 1, 1000},
        DialCase{Egt, {{MainBusVoltage, 0.1}, {ExhaustGasTemperature, 649.5}, {OutsideAirTemperature, 15}}, 1, 15},
        DialCase{Egt, {{MainBusVoltage, -5}, {ExhaustGasTemperature, 900}}, 1, 300}));

// A NaN source is not below 50, so the outside temperature does not replace it and the NaN reaches
// the needle. Negative infinity is below 50 and gives way to the outside temperature of 15. On a
// dead bus even a NaN source gives 0, while a NaN voltage counts as powered because it does not
// equal 0.0.
INSTANTIATE_TEST_SUITE_P(
    ExhaustGasOutsideValues, Dial,
    testing::Values(
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, NaN}, {OutsideAirTemperature, 15}}, 1, NaN},
        DialCase{Egt, {{MainBusVoltage, 0}, {ExhaustGasTemperature, NaN}}, 1, 0},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 0}, {OutsideAirTemperature, NaN}}, 1, NaN},
        DialCase{Egt, {{MainBusVoltage, NaN}, {ExhaustGasTemperature, 900}}, 1, 300},  // NaN is not 0.0
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, Inf}}, 1, 1000},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, -Inf}, {OutsideAirTemperature, 15}}, 1, 15},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 1e300}}, 1, 1000},
        DialCase{Egt, {{MainBusVoltage, 28}, {ExhaustGasTemperature, 0}, {OutsideAirTemperature, -1e300}}, 1, 0},
        DialCase{Egt, {{MainBusVoltage, Inf}, {ExhaustGasTemperature, 900}}, 1, 300}));

// Dials that show their value as it stands: no clamp, NaN and the infinities pass through.
INSTANTIATE_TEST_SUITE_P(
    Unclamped, Dial,
    testing::Values(DialCase{"Vt482_Ind_VoltMB", {{MainBusVoltage, 28}}, 1, 28},
                    DialCase{"Vt482_Ind_VoltMB", {{MainBusVoltage, 45}}, 1, 45},
                    DialCase{"Vt482_Ind_VoltMB", {{MainBusVoltage, -3}}, 1, -3},
                    DialCase{"Vt482_Ind_VoltMB", {{MainBusVoltage, NaN}}, 1, NaN},
                    DialCase{"Vt482_Ind_VoltMB", {{MainBusVoltage, -Inf}}, 1, -Inf},
                    DialCase{"Vt482_Ind_VoltMB", {{MainBusVoltage, 1e300}}, 1, 1e300},
                    DialCase{"Vt482_Ind_NoseUD", {{PitchAttitude, -12.5}}, 1, -12.5},
                    DialCase{"Vt482_Ind_NoseUD", {{PitchAttitude, 90}}, 1, 90},
                    DialCase{"Vt482_Ind_NoseUD", {{PitchAttitude, -135}}, 1, -135},
                    DialCase{"Vt482_Ind_NoseUD", {{PitchAttitude, 400}}, 1, 400},
                    DialCase{"Vt482_Ind_NoseUD", {{PitchAttitude, NaN}}, 1, NaN},
                    DialCase{"Vt482_Ind_NoseUD", {{PitchAttitude, Inf}}, 1, Inf},
                    DialCase{"Vt482_Ind_OXY", {{SuctionPressure, 3}}, 1, 1.5},
                    DialCase{"Vt482_Ind_OXY", {{SuctionPressure, 11}}, 1, 5.5},
                    DialCase{"Vt482_Ind_OXY", {{SuctionPressure, -2}}, 1, -1},
                    DialCase{"Vt482_Ind_OXY", {{SuctionPressure, NaN}}, 1, NaN},
                    DialCase{"Vt482_Ind_OXY", {{SuctionPressure, -Inf}}, 1, -Inf},
                    DialCase{"Vt482_Ind_OXY", {{SuctionPressure, 1e300}}, 1, 5e299}));

// Pounds per hour to kilograms per minute (× 0.454 ÷ 60), held at 45 above and not below.
INSTANTIATE_TEST_SUITE_P(FuelFlow, Dial,
                         testing::Values(DialCase{"Vt482_Ind_FuFl", {{FuelFlow, 3000}}, 1, 22.7},
                                         DialCase{"Vt482_Ind_FuFl", {{FuelFlow, 6000}}, 1, 45},
                                         DialCase{"Vt482_Ind_FuFl", {{FuelFlow, 0}}, 1, 0},
                                         DialCase{"Vt482_Ind_FuFl", {{FuelFlow, -600}}, 1, -4.54},
                                         DialCase{"Vt482_Ind_FuFl", {{FuelFlow, NaN}}, 1, NaN},
                                         DialCase{"Vt482_Ind_FuFl", {{FuelFlow, Inf}}, 1, 45},
                                         DialCase{"Vt482_Ind_FuFl", {{FuelFlow, 1e300}}, 1, 45},
                                         DialCase{"Vt482_Ind_FuFl", {{FuelFlow, -Inf}}, 1, -Inf},
                                         DialCase{"Vt482_Ind_FuFl", {{FuelFlow, -1e300}}, 1, -1e300 * 0.454 / 60}));

// Battery load between -30 and 2 amperes.
INSTANTIATE_TEST_SUITE_P(LoadCurrent, Dial,
                         testing::Values(DialCase{"Vt482_Ind_AmpsLoad", {{BatteryLoad, -45}}, 1, -30},
                                         DialCase{"Vt482_Ind_AmpsLoad", {{BatteryLoad, 5}}, 1, 2},
                                         DialCase{"Vt482_Ind_AmpsLoad", {{BatteryLoad, -10}}, 1, -10},
                                         DialCase{"Vt482_Ind_AmpsLoad", {{BatteryLoad, 1.5}}, 1, 1.5},
                                         DialCase{"Vt482_Ind_AmpsLoad", {{BatteryLoad, NaN}}, 1, NaN},
                                         DialCase{"Vt482_Ind_AmpsLoad", {{BatteryLoad, Inf}}, 1, 2},
                                         DialCase{"Vt482_Ind_AmpsLoad", {{BatteryLoad, -1e300}}, 1, -30}));

// Main needle 0..100.5; the units needle is the remainder by 10 with the sign of the speed.
constexpr const char* Rpm = "Vt482_Ind_Turb_RPM";
// A speed of 101 is held to 100.5 on the main needle, while the units needle takes the remainder
// of the unclamped speed, 1. At -57.3 the main needle stops at 0 and the units needle goes to
// -7.3. The two cases with a tolerance need it because 57.3 is not exact in binary, and its
// rounding error weighs more against 7.3.
INSTANTIATE_TEST_SUITE_P(TurbineSpeed, Dial,
                         testing::Values(DialCase{Rpm, {{TurbineRpm, 101}}, 1, 100.5},
                                         DialCase{Rpm, {{TurbineRpm, 101}}, 2, 1},
                                         DialCase{Rpm, {{TurbineRpm, 57.3}}, 1, 57.3},
                                         DialCase{Rpm, {{TurbineRpm, 57.3}}, 2, 7.3, 1e-12},
                                         DialCase{Rpm, {{TurbineRpm, 100.5}}, 1, 100.5},
                                         DialCase{Rpm, {{TurbineRpm, 100}}, 2, 0},
                                         DialCase{Rpm, {{TurbineRpm, -57.3}}, 1, 0},
                                         DialCase{Rpm, {{TurbineRpm, -57.3}}, 2, -7.3, 1e-12},
                                         DialCase{Rpm, {{TurbineRpm, NaN}}, 1, NaN},
                                         DialCase{Rpm, {{TurbineRpm, NaN}}, 2, NaN},
                                         DialCase{Rpm, {{TurbineRpm, Inf}}, 1, 100.5},
                                         DialCase{Rpm, {{TurbineRpm, Inf}}, 2, NaN},  // no remainder of infinity
                                         DialCase{Rpm, {{TurbineRpm, -Inf}}, 1, 0},
                                         DialCase{Rpm, {{TurbineRpm, 1e300}}, 1, 100.5},
                                         DialCase{Rpm, {{TurbineRpm, 1e300}}, 2, 0}));

// The exhaust-gas offset is 0 until the first start and 600 from then on; a later start
// leaves it alone.
TEST(ExhaustGasOffset, ZeroBeforeTheFirstStartAndSetOnce) {
    test::GaugeHost g;
    host::Module& m = g.load(Egt);
    g.host.set_token(MainBusVoltage, 28);
    g.host.set_token(ExhaustGasTemperature, 900);
    g.host.set_token(OutsideAirTemperature, 15);
    // Bind and refresh are sent by hand and start is held back, so the offset is still 0 and the
    // reading of 900 shows as it is. It lies within 0..1000, so the clamp cannot hide the result.
    g.host.send(m, frame::ServiceMessageBind);
    g.host.send(m, frame::ServiceMessageRefresh);
    // call_element asks for the value of element 1 directly; no host update takes place in this
    // test.
    EXPECT_DOUBLE_EQ(g.host.call_element(m, 1).value, 900);

    // The first start sets the offset, and 900 less 600 gives 300.
    g.host.send(m, frame::ServiceMessageStart);
    g.host.send(m, frame::ServiceMessageRefresh);
    EXPECT_DOUBLE_EQ(g.host.call_element(m, 1).value, 300);

    // If each start added 600 again, the second would leave 900 less 1200, which is below 50, and
    // the dial would show the outside temperature of 15. Seeing 300 again rules that out.
    g.host.send(m, frame::ServiceMessageStart);
    g.host.send(m, frame::ServiceMessageRefresh);
    EXPECT_DOUBLE_EQ(g.host.call_element(m, 1).value, 300);
}

// The pitch table is laid out level, nose up, nose down, and the record keeps that order.
TEST(PitchTable, KeepsItsStoredOrder) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Ind_NoseUD");
    // The fatal checks come in the order the test depends on them: the element must exist before
    // its kind is read, the kind must be needle before the cast, and the table must have five
    // points before the loop reads them.
    ASSERT_EQ(m.elements().size(), 2u);
    ASSERT_EQ(m.elements()[1]->element_kind, frame::ElementKindNeedle);
    const auto* needle = reinterpret_cast<const frame::NeedleElement*>(m.elements()[1]);
    ASSERT_EQ(needle->nonlinearity_count, 5u);
    struct Stored {
        double value;
        int x, y;
    };
    // The values run 0, -45, -90, 45, 90 and so are not ascending. Whatever reads this table may
    // not assume a sorted one, and sorting it in the module would fail here.
    const Stored expected[] = {{0, 61, 164}, {-45, 76, 95}, {-90, 151, 64}, {45, 86, 222}, {90, 149, 252}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(needle->nonlinearity_table[i].value, expected[i].value);
        EXPECT_EQ(needle->nonlinearity_table[i].x, expected[i].x);
        EXPECT_EQ(needle->nonlinearity_table[i].y, expected[i].y);
    }
}

// The records of each dial: the face at (0,0), then its needles in draw order with their
// bitmaps, pivots, pivots inside the picture, own tokens and tables in stored order, all with the
// plain image flags; no click area; and the pictures with their sizes and colour depths.
using test::TablePoint;

struct NeedleRecord {
    frame::u32 bitmap;
    int width, height, depth;
    frame::i32 x, y;              // the pivot on the gauge
    frame::i32 inside_x, inside_y;  // the pivot inside the needle picture
    // Zero stands for a needle whose record names no token of its own. The exhaust-gas, voltmeter
    // and load dials are of this kind; their readings are refreshed into module variables.
    frame::u32 token;
    // The order matters as much as the points, and the length is also the expected point count.
    std::vector<TablePoint> table;
};

struct DialRecord {
    const char* gauge;
    // The face is 0x100 on every dial but Vt482_Ind_AmpsLoad, where it is 0x1200 and so lies above
    // the needle's 0x1100. No order between the two ids may be assumed.
    frame::u32 face;
    int width, height, depth;
    std::vector<NeedleRecord> needles;
};

// The name alone tells the cases apart, so the tables are not printed.
void PrintTo(const DialRecord& r, std::ostream* os) { *os << r.gauge; }

class DialRecords : public testing::TestWithParam<DialRecord> {};

TEST_P(DialRecords, ElementsPicturesAndNoClickArea) {
    const DialRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    EXPECT_STREQ(m.header()->gauge_name, r.gauge);
    // One face and one element per needle. The check is fatal because the loop indexes the chain
    // by the number of needles.
    ASSERT_EQ(m.elements().size(), 1 + r.needles.size());
    const frame::ElementHeader* face = m.elements()[0];
    EXPECT_EQ(face->element_kind, frame::ElementKindStaticImage);
    EXPECT_EQ(face->bitmap_id, r.face);
    EXPECT_EQ(face->position_x | face->position_y, 0);
    EXPECT_EQ(face->image_flags, frame::ImageFlagsPlain);
    for (size_t i = 0; i < r.needles.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "needle " << i);
        const NeedleRecord& e = r.needles[i];
        ASSERT_EQ(m.elements()[1 + i]->element_kind, frame::ElementKindNeedle);
        const auto* needle = reinterpret_cast<const frame::NeedleElement*>(m.elements()[1 + i]);
        EXPECT_EQ(needle->header.bitmap_id, e.bitmap);
        EXPECT_EQ(needle->header.position_x, e.x);
        EXPECT_EQ(needle->header.position_y, e.y);
        EXPECT_EQ(needle->header.offset_x, e.inside_x);
        EXPECT_EQ(needle->header.offset_y, e.inside_y);
        EXPECT_EQ(needle->header.image_flags, frame::ImageFlagsPlain);
        EXPECT_EQ(needle->source_variable.token, e.token);
        EXPECT_NE(needle->value_callback, nullptr);
        // Only the last needle is checked for the end of the chain; for the others the element
        // count has shown that the chain goes on.
        if (i + 1 == r.needles.size()) {
            EXPECT_EQ(needle->header.next_list, nullptr);
        }
        // With the counts equal, the loop cannot read past either table.
        ASSERT_EQ(needle->nonlinearity_count, e.table.size());
        for (size_t k = 0; k < e.table.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "table point " << k);
            EXPECT_EQ(needle->nonlinearity_table[k].value, e.table[k].value);
            EXPECT_EQ(needle->nonlinearity_table[k].x, e.table[k].x);
            EXPECT_EQ(needle->nonlinearity_table[k].y, e.table[k].y);
        }
    }

    // Exactly begin, end and list end: a tooltip or a click area would add a fourth kind to the
    // list and fail the comparison.
    std::vector<frame::u32> kinds;
    for (const frame::MouseArea* a : m.mouse_records()) kinds.push_back(a->area_kind);
    EXPECT_EQ(kinds, (std::vector<frame::u32>{frame::MouseAreaBegin, frame::MouseAreaEnd, frame::MouseAreaListEnd}));

    // The face comes first, then one picture per needle, so a dial with two needles expects three
    // pictures. The sizes and depths come from the same records as the ids, which keeps each
    // picture beside the element that uses it.
    std::vector<test::Picture> expected = {{r.face, r.width, r.height, r.depth}};
    for (const NeedleRecord& e : r.needles) expected.push_back({e.bitmap, e.width, e.height, e.depth});
    test::expect_pictures(m, expected);
}

INSTANTIATE_TEST_SUITE_P(
    AllDials, DialRecords,
    testing::Values(
        DialRecord{"Vt482_Ind_VSI", 0x100, 294, 307, 8,
                   {{0x1100, 141, 23, 8, 146, 153, 26, 11, VerticalSpeed,
                     {{0, 259, 171}, {1, 243, 208}, {2, 217, 238}, {3, 173, 259}, {4, 123, 261}, {5, 63, 228},
                      {6, 29, 153}, {7, 61, 78}, {8, 122, 41}, {9, 174, 45}, {10, 219, 67}, {11, 244, 98},
                      {12, 258, 135}}}}},
        DialRecord{"Vt482_Ind_Turb_EGT", 0x100, 258, 258, 8,
                   {{0x1100, 104, 11, 8, 129, 129, 28, 6, 0,
                     {{0, 197, 180}, {400, 106, 203}, {700, 130, 43}, {800, 173, 57}, {1000, 196, 77}}}}},
        DialRecord{"Vt482_Ind_VoltMB", 0x100, 240, 240, 8,
                   {{0x1100, 120, 47, 8, 118, 119, 24, 24, 0,
                     {{0, 49, 202}, {10, 48, 191}, {20, 120, 17}, {30, 197, 196}}}}},
        DialRecord{"Vt482_Ind_NoseUD", 0x100, 302, 301, 24,
                   {{0x1100, 140, 56, 24, 155, 163, 66, 27, PitchAttitude,
                     {{0, 61, 164}, {-45, 76, 95}, {-90, 151, 64}, {45, 86, 222}, {90, 149, 252}}}}},
        DialRecord{"Vt482_Ind_OXY", 0x100, 302, 302, 8,
                   {{0x1100, 96, 35, 24, 150, 182, 4, 13, SuctionPressure, {{0, 70, 186}, {1, 96, 127}, {4, 229, 187}}}}},
        DialRecord{"Vt482_Ind_FuFl", 0x100, 258, 258, 8,
                   {{0x1100, 104, 11, 8, 131, 131, 8, 6, FuelFlow, {{0, 131, 238}, {45, 230, 131}}}}},
        DialRecord{"Vt482_Ind_AmpsLoad", 0x1200, 240, 240, 8,
                   {{0x1100, 120, 47, 8, 119, 118, 24, 24, 0, {{-30, 45, 194}, {0, 119, 18}, {2, 198, 196}}}}},
        DialRecord{"Vt482_Ind_Turb_RPM", 0x100, 258, 258, 24,
                   {{0x1100, 104, 11, 24, 129, 129, 9, 6, TurbineRpm, {{0, 129, 36}, {100, 32, 127}, {100.5, 31, 116}}},
                    {0x1200, 32, 11, 24, 93, 78, 13, 5, TurbineRpm, {{0, 94, 52}, {9, 78, 56}}}}}));

// What each dial asks of the host: its refreshes on message 6, in order (none for the four
// without module variables), and nothing else: no names, no events, no sounds.
struct DialServiceCase {
    const char* gauge;
    std::vector<frame::u32> refreshed;
    size_t needles;
};

class DialService : public testing::TestWithParam<DialServiceCase> {};

TEST_P(DialService, RefreshesItsOwnVariablesAndNothingElse) {
    const DialServiceCase& c = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    EXPECT_EQ(m.elements().size(), 1 + c.needles);
    g.host.start();
    // This looks at what starting the module logged, before any update: other kinds of call are
    // allowed at this point, but no name may be registered or bound.
    for (const host::ServiceCall& call : g.host.service_calls()) {
        EXPECT_NE(call.kind, host::ServiceCall::Register) << call.name;
        EXPECT_NE(call.kind, host::ServiceCall::Bind) << call.name;  // nothing is bound
    }

    // The tokens are compared as a list, so a variable refreshed twice or in another order fails.
    EXPECT_EQ(test::refreshed_tokens(g.host, m), c.refreshed);

    // The log is emptied so that the check below sees only the update and the release. Here
    // refreshes are the single kind allowed, which also means a release that unregisters nothing.
    g.host.clear_logs();
    // A voltage of 0 takes the exhaust-gas dial through its dead-bus case, so the update is
    // checked on that path too.
    g.host.set_token(MainBusVoltage, 0);
    g.host.update();
    g.host.release();
    for (const host::ServiceCall& call : g.host.service_calls())
        EXPECT_EQ(call.kind, host::ServiceCall::Refresh) << call.name;
    EXPECT_TRUE(g.host.events().empty());
    EXPECT_TRUE(g.host.sounds().empty());
}

// The four dials with an empty list take their reading through the needle's own token.
// Vt482_Ind_VSI has an own token and refreshes 753 besides, so the two are not exclusive.
INSTANTIATE_TEST_SUITE_P(AllDials, DialService,
                         testing::Values(DialServiceCase{"Vt482_Ind_VSI", {753}, 1},
                                         DialServiceCase{"Vt482_Ind_Turb_EGT", {567, 753, 341}, 1},
                                         DialServiceCase{"Vt482_Ind_VoltMB", {753}, 1},
                                         DialServiceCase{"Vt482_Ind_NoseUD", {}, 1},
                                         DialServiceCase{"Vt482_Ind_OXY", {}, 1},
                                         DialServiceCase{"Vt482_Ind_FuFl", {}, 1},
                                         DialServiceCase{"Vt482_Ind_AmpsLoad", {751}, 1},
                                         DialServiceCase{"Vt482_Ind_Turb_RPM", {}, 2}));

}  // namespace
