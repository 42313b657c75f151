// The warning lamps, the lamp-test lamp and the malfunction lamp: their rules, the names they
// publish and read, their events, and names passing between modules in one host.
#include <gtest/gtest.h>

#include <limits>

#include "lamp_support.h"

namespace lamps {
namespace {

using namespace frame::token;

constexpr double big = 1e300;  // far outside the int32 range once truncated

// ---- Flight warnings ------------------------------------------------------------------------------

constexpr const char* Wind = "Vt482_Lamp_MIL_Windw";
INSTANTIATE_TEST_SUITE_P(
    Wind, Lamp,
    testing::Values(LampCase{Wind, {{WindSpeed, 0.9}}, {}, 0}, LampCase{Wind, {{WindSpeed, 1.0}}, {}, 1},
                    LampCase{Wind, {{WindSpeed, 9.9}}, {}, 1}, LampCase{Wind, {{WindSpeed, 10.0}}, {}, 2},
                    LampCase{Wind, {{WindSpeed, 15.99}}, {}, 2}, LampCase{Wind, {{WindSpeed, 16.0}}, {}, 3},
                    LampCase{Wind, {{WindSpeed, -20}}, {}, 0},
                    // Truncated through the frame: NaN is 0 knots, huge values saturate.
                    LampCase{Wind, {{WindSpeed, nan}}, {}, 0}, LampCase{Wind, {{WindSpeed, big}}, {}, 3},
                    LampCase{Wind, {{WindSpeed, inf}}, {}, 3}, LampCase{Wind, {{WindSpeed, -big}}, {}, 0},
                    LampCase{Wind, {{WindSpeed, 20}}, 1, 1}, LampCase{Wind, {{WindSpeed, 0}}, 2, 3},
                    LampCase{Wind, {{WindSpeed, 20}}, -1, 3}, LampCase{Wind, {{WindSpeed, 12}}, 0, 2},
                    LampCase{Wind, {{WindSpeed, 12}}, 3, 2},  // a level the form does not name
                    LampCase{Wind, {{WindSpeed, 20}, {MainBusVoltage, 0}}, 2, 0},
                    LampCase{Wind, {{WindSpeed, 20}, {MainBusVoltage, -1}}, {}, 3},
                    LampCase{Wind, {{WindSpeed, 20}, {MainBusVoltage, 0.001}}, {}, 3}));

constexpr const char* VSpeed = "Vt482_Lamp_MIL_VSpeedW";
INSTANTIATE_TEST_SUITE_P(
    VerticalSpeed, Lamp,
    testing::Values(LampCase{VSpeed, {{VerticalSpeed, 100}}, {}, 0}, LampCase{VSpeed, {{VerticalSpeed, 100.01}}, {}, 1},
                    LampCase{VSpeed, {{VerticalSpeed, 110}}, {}, 1}, LampCase{VSpeed, {{VerticalSpeed, 110.01}}, {}, 2},
                    LampCase{VSpeed, {{VerticalSpeed, -100}}, {}, 0},
                    LampCase{VSpeed, {{VerticalSpeed, -100.01}}, {}, 1},
                    LampCase{VSpeed, {{VerticalSpeed, -110}}, {}, 1},
                    LampCase{VSpeed, {{VerticalSpeed, -110.01}}, {}, 2}, LampCase{VSpeed, {{VerticalSpeed, nan}}, {}, 0},
                    LampCase{VSpeed, {{VerticalSpeed, 0}}, 1, 1}, LampCase{VSpeed, {{VerticalSpeed, 0}}, 2, 2},
                    LampCase{VSpeed, {{VerticalSpeed, 0}}, 3, 3}, LampCase{VSpeed, {{VerticalSpeed, 0}}, -1, 0},
                    LampCase{VSpeed, {{VerticalSpeed, 120}, {MainBusVoltage, 0}}, 1, 0},
                    LampCase{VSpeed, {{VerticalSpeed, 120}, {MainBusVoltage, -1}}, {}, 2}));

constexpr const char* GWarn = "Vt482_Lamp_MIL_GWarn";
INSTANTIATE_TEST_SUITE_P(
    LoadFactor, Lamp,
    testing::Values(LampCase{GWarn, {{LoadFactor, 3743}}, {}, 0, "vt482gw", 0},  // 5.998 g
                    LampCase{GWarn, {{LoadFactor, 3744}}, {}, 1, "vt482gw", 1},  // 6 g
                    LampCase{GWarn, {{LoadFactor, -1871}}, {}, 0, "vt482gw", 0},  // truncates to -2 g
                    LampCase{GWarn, {{LoadFactor, -1872}}, {}, 1, "vt482gw", 1},  // -3 g
                    LampCase{GWarn, {{LoadFactor, nan}}, {}, 0, "vt482gw", 0},
                    LampCase{GWarn, {{LoadFactor, big}}, {}, 1, "vt482gw", 1},
                    LampCase{GWarn, {{LoadFactor, -inf}}, {}, 1, "vt482gw", 1},
                    // The name is written before the test and the gate.
                    LampCase{GWarn, {{LoadFactor, 3744}, {MainBusVoltage, 0}}, {}, 0, "vt482gw", 1},
                    LampCase{GWarn, {{LoadFactor, 0}}, 1, 1, "vt482gw", 0},
                    LampCase{GWarn, {{LoadFactor, 0}}, 2, 1, "vt482gw", 0},
                    LampCase{GWarn, {{LoadFactor, 0}}, 3, 1, "vt482gw", 0},
                    LampCase{GWarn, {{LoadFactor, 0}}, -1, 0, "vt482gw", 0},
                    LampCase{GWarn, {{LoadFactor, 3744}, {MainBusVoltage, -1}}, {}, 1, "vt482gw", 1}));

constexpr const char* Aoa = "Vt482_Lamp_MIL_AOAW";
// Gear down and in the air, unless a case says otherwise.
LampCase aoa(std::vector<Input> inputs, std::optional<i32> lamp_test, double expected) {
    std::vector<Input> all = {{GearPosition, 16383}, {OnGround, 0}};
    all.insert(all.end(), inputs.begin(), inputs.end());
    return {Aoa, all, lamp_test, expected};
}
INSTANTIATE_TEST_SUITE_P(
    AngleOfAttack, Lamp,
    testing::Values(aoa({{AngleOfAttack, 16383.5}}, {}, 1),  // exactly 0.5
                    aoa({{AngleOfAttack, 16383}}, {}, 2), aoa({{AngleOfAttack, 0.6 * 32767}}, {}, 1),
                    aoa({{AngleOfAttack, 19661}}, {}, 2), aoa({{AngleOfAttack, -100}}, {}, 2),
                    aoa({{AngleOfAttack, nan}}, {}, 1),  // a NaN fails both band tests
                    aoa({{AngleOfAttack, 18000}, {GearPosition, 0}}, {}, 0),
                    aoa({{AngleOfAttack, 0.45 * 32767}, {GearPosition, 100}}, {}, 2),  // gear moving
                    aoa({{AngleOfAttack, 18000}, {OnGround, 1}}, {}, 0),
                    aoa({{AngleOfAttack, 18000}, {OnGround, 0.5}}, {}, 1),
                    aoa({{AngleOfAttack, 18000}, {GearPosition, 0}}, 1, 1),
                    aoa({{AngleOfAttack, 18000}, {OnGround, 1}}, 2, 2), aoa({{AngleOfAttack, 18000}}, 3, 3),
                    aoa({{AngleOfAttack, 0}}, -1, 2),
                    aoa({{AngleOfAttack, 18000}, {MainBusVoltage, 0}}, 2, 0),
                    aoa({{AngleOfAttack, 18000}, {MainBusVoltage, -1}}, {}, 1)));

constexpr const char* AltitW = "Vt482_Lamp_MIL_AltitW";
INSTANTIATE_TEST_SUITE_P(
    Altitude, Lamp,
    testing::Values(LampCase{AltitW, {{WarningAltitude, 13109.7}}, {}, 0, "vt482altitw", 0},  // 42999 ft
                    LampCase{AltitW, {{WarningAltitude, 13110}}, {}, 1, "vt482altitw", 0},    // 43000 ft
                    LampCase{AltitW, {{WarningAltitude, 13719.6}}, {}, 1, "vt482altitw", 0},  // 45000 ft
                    LampCase{AltitW, {{WarningAltitude, 13720}}, {}, 2, "vt482altitw", 1},    // 45001 ft
                    LampCase{AltitW, {{WarningAltitude, 14024.4}}, {}, 2, "vt482altitw", 1},  // 46000 ft
                    LampCase{AltitW, {{WarningAltitude, 14025}}, {}, 2, "vt482altitw", 1},    // 46002 ft
                    LampCase{AltitW, {{WarningAltitude, nan}}, {}, 0, "vt482altitw", 0},
                    LampCase{AltitW, {{WarningAltitude, big}}, {}, 2, "vt482altitw", 1},
                    LampCase{AltitW, {{WarningAltitude, -big}}, {}, 0, "vt482altitw", 0},
                    // The name is written after the test and the gate.
                    LampCase{AltitW, {{WarningAltitude, 0}}, 2, 2, "vt482altitw", 1},
                    LampCase{AltitW, {{WarningAltitude, 14025}}, 1, 1, "vt482altitw", 0},
                    LampCase{AltitW, {{WarningAltitude, 13720}}, 3, 3, "vt482altitw", 0},  // not exactly 2
                    LampCase{AltitW, {{WarningAltitude, 14025}}, -1, 2, "vt482altitw", 1},
                    LampCase{AltitW, {{WarningAltitude, 14025}, {MainBusVoltage, 0}}, 2, 0, "vt482altitw", 0},
                    LampCase{AltitW, {{WarningAltitude, 14025}, {MainBusVoltage, -1}}, {}, 2, "vt482altitw", 1}));

// Event 66531 goes out on every call above 46000 ft, whatever the lamp test and the bus, and
// stops at 46000 ft and below.
TEST(AltitudeWarning, EventOnEveryCallAboveTheLimit) {
    struct Case {
        double metres, bus;
        i32 lamp_test;
        size_t events;
    };
    for (const Case& c : {Case{14025, Powered, 0, 2}, Case{14025, 0.0, 0, 2}, Case{14025, Powered, 2, 2},
                          Case{big, Powered, 0, 2}, Case{14024.4, Powered, 0, 0}, Case{nan, Powered, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.metres << " m, bus " << c.bus << ", lamptest " << c.lamp_test);
        test::GaugeHost g;
        host::Module& m = g.load(AltitW);
        g.host.publish("lamptest", c.lamp_test);
        g.host.start();
        g.host.set_token(MainBusVoltage, c.bus);
        g.host.set_token(WarningAltitude, c.metres);
        g.host.update();
        g.host.call_element(m, 1);
        EXPECT_EQ(g.host.events().size(), c.events);
        for (const host::EventRecord& e : g.host.events()) EXPECT_EQ(e, (host::EventRecord{AltitW, 66531, 0}));
    }
}

constexpr const char* Stall = "Vt482_Lamp_MIL_StallWarn";
// In the air with the flaps in and no simulator warning, unless a case says otherwise.
LampCase stall(std::vector<Input> inputs, std::optional<i32> lamp_test, double expected, i32 named) {
    std::vector<Input> all = {{FlapsPosition, 0}, {OnGround, 0}, {StallWarning, 0}};
    all.insert(all.end(), inputs.begin(), inputs.end());
    return {Stall, all, lamp_test, expected, "vtstallw", named};
}
INSTANTIATE_TEST_SUITE_P(
    Stall, Lamp,
    testing::Values(stall({{IndicatedAirspeed, 200}}, {}, 0, 0), stall({{IndicatedAirspeed, 105}}, {}, 0, 0),
                    stall({{IndicatedAirspeed, 104.9}}, {}, 2, 0), stall({{IndicatedAirspeed, 95.0}}, {}, 2, 0),
                    stall({{IndicatedAirspeed, 94.9}}, {}, 1, 1),
                    stall({{IndicatedAirspeed, 105}, {StallWarning, 1}}, {}, 1, 1),
                    stall({{IndicatedAirspeed, 200}, {StallWarning, 0.5}}, {}, 0.5, 0),
                    stall({{IndicatedAirspeed, 94.9}, {FlapsPosition, 2000}}, {}, 1, 1),    // no allowance
                    stall({{IndicatedAirspeed, 94.9}, {FlapsPosition, 2000.5}}, {}, 2, 0),  // 5 kt
                    stall({{IndicatedAirspeed, 89.9}, {FlapsPosition, 9000}}, {}, 1, 1),
                    stall({{IndicatedAirspeed, 94.9}, {FlapsPosition, 9000.5}}, {}, 2, 0),  // 10 kt
                    stall({{IndicatedAirspeed, 84.9}, {FlapsPosition, 9000.5}}, {}, 1, 1),
                    stall({{IndicatedAirspeed, 87}, {FlapsPosition, 9000.5}}, {}, 2, 0),  // red at 5 kt
                    stall({{IndicatedAirspeed, 94.9}, {OnGround, 1}}, {}, 0, 0),
                    stall({{IndicatedAirspeed, nan}}, {}, 0, 0), stall({{IndicatedAirspeed, 200}}, 1, 2, 0),
                    stall({{IndicatedAirspeed, 200}}, 2, 1, 0), stall({{IndicatedAirspeed, 94.9}}, -1, 1, 1),
                    stall({{IndicatedAirspeed, 104.9}}, 3, 2, 0),  // a level the form does not name
                    stall({{IndicatedAirspeed, 94.9}, {MainBusVoltage, 0}}, 1, 0, 1),
                    stall({{IndicatedAirspeed, 94.9}, {MainBusVoltage, -1}}, {}, 1, 1)));

// The thresholds are module state that the first start sets: a lamp drawn after its bind but
// before that start compares against 0, and by its own thresholds once started.
struct BeforeStart {
    const char* gauge;
    std::vector<Input> inputs;  // the main bus is at 28 V
    double before, after;
    size_t events_before = 0;
};
void PrintTo(const BeforeStart& c, std::ostream* os) { *os << c.gauge; }
class ThresholdsBeforeStart : public testing::TestWithParam<BeforeStart> {};

TEST_P(ThresholdsBeforeStart, ReadZeroUntilTheFirstStart) {
    const BeforeStart& c = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    g.host.send(m, frame::ServiceMessageRegister);
    g.host.send(m, frame::ServiceMessageBind);
    g.host.set_token(MainBusVoltage, Powered);
    for (const Input& i : c.inputs) g.host.set_token(i.token, i.value);
    g.host.send(m, frame::ServiceMessageRefresh);
    EXPECT_EQ(g.host.call_element(m, 1).value, c.before);
    EXPECT_EQ(g.host.events().size(), c.events_before);
    g.host.clear_logs();
    g.host.send(m, frame::ServiceMessageStart);
    EXPECT_EQ(g.host.call_element(m, 1).value, c.after);
    EXPECT_TRUE(g.host.events().empty());
}
INSTANTIATE_TEST_SUITE_P(
    FlightWarnings, ThresholdsBeforeStart,
    testing::Values(
        // 60 ft/min: beyond both climb thresholds while they read 0.
        BeforeStart{VSpeed, {{VerticalSpeed, 1}}, 2, 0},
        // 3 ft: above the limit and the limit less 1000 while they read 0, not below the floor.
        BeforeStart{AltitW, {{WarningAltitude, 1}}, 2, 0, 1},
        // 50 kt: above both stall speeds while the base speed reads 0.
        BeforeStart{Stall, {{IndicatedAirspeed, 50}, {FlapsPosition, 0}, {OnGround, 0}, {StallWarning, 0}}, 0, 1}));

// ---- System warnings ------------------------------------------------------------------------------

constexpr const char* Oil = "Vt482_Lamp_MIL_OilPress";
INSTANTIATE_TEST_SUITE_P(
    OilPressure, Lamp,
    testing::Values(LampCase{Oil, {{OilPressure, 5010.4}}, {}, 2, "vt482oilpress", 2},
                    LampCase{Oil, {{OilPressure, 5010.5}}, {}, 1, "vt482oilpress", 1},
                    LampCase{Oil, {{OilPressure, -1}}, {}, 2, "vt482oilpress", 2},
                    LampCase{Oil, {{OilPressure, nan}}, {}, 1, "vt482oilpress", 1},
                    LampCase{Oil, {{OilPressure, 5010.4}, {MainBusVoltage, 0}}, {}, 0, "vt482oilpress", 2},
                    LampCase{Oil, {{OilPressure, 5010.4}}, 1, 1, "vt482oilpress", 2},
                    LampCase{Oil, {{OilPressure, 6000}}, 2, 2, "vt482oilpress", 1},
                    LampCase{Oil, {{OilPressure, 6000}}, 3, 3, "vt482oilpress", 1},
                    LampCase{Oil, {{OilPressure, 5010.4}}, -1, 2, "vt482oilpress", 2},
                    LampCase{Oil, {{OilPressure, 6000}, {MainBusVoltage, -1}}, {}, 1, "vt482oilpress", 1}));

constexpr const char* Oxy = "Vt482_Lamp_MIL_OxyW";
INSTANTIATE_TEST_SUITE_P(Oxygen, Lamp,
                         testing::Values(LampCase{Oxy, {{SuctionPressure, 0.99}}, {}, 1},
                                         LampCase{Oxy, {{SuctionPressure, 1.0}}, {}, 0},
                                         LampCase{Oxy, {{SuctionPressure, -1}}, {}, 1},
                                         LampCase{Oxy, {{SuctionPressure, nan}}, {}, 0},
                                         LampCase{Oxy, {{SuctionPressure, 3}}, 1, 1},
                                         LampCase{Oxy, {{SuctionPressure, 3}}, 2, 2},
                                         LampCase{Oxy, {{SuctionPressure, 3}}, 3, 3},
                                         LampCase{Oxy, {{SuctionPressure, 3}}, -1, 0},
                                         LampCase{Oxy, {{SuctionPressure, 0.5}, {MainBusVoltage, 0}}, 1, 0},
                                         LampCase{Oxy, {{SuctionPressure, 0.5}, {MainBusVoltage, 0.001}}, {}, 1}));

constexpr const char* FuelLow = "Vt482_Lamp_MIL_FuelLow";
INSTANTIATE_TEST_SUITE_P(
    FuelLow, Lamp,
    testing::Values(LampCase{FuelLow, {{TotalFuelWeight, 110.1}}, {}, 1, "vt482_fuellow", 1},  // 49 kg
                    LampCase{FuelLow, {{TotalFuelWeight, 110.2}}, {}, 0, "vt482_fuellow", 0},  // 50 kg
                    LampCase{FuelLow, {{TotalFuelWeight, 2.21}}, {}, 1, "vt482_fuellow", 1},   // 1 kg
                    LampCase{FuelLow, {{TotalFuelWeight, 2.2}}, {}, 2, "vt482_fuellow", 2},    // 0 kg
                    LampCase{FuelLow, {{TotalFuelWeight, -2.21}}, {}, 1, "vt482_fuellow", 1},  // -1 kg
                    // Truncated through the frame: NaN is 0 kg, huge values saturate.
                    LampCase{FuelLow, {{TotalFuelWeight, nan}}, {}, 2, "vt482_fuellow", 2},
                    LampCase{FuelLow, {{TotalFuelWeight, big}}, {}, 0, "vt482_fuellow", 0},
                    LampCase{FuelLow, {{TotalFuelWeight, -big}}, {}, 1, "vt482_fuellow", 1},
                    // The gate comes before the test, and the name between them.
                    LampCase{FuelLow, {{TotalFuelWeight, 110.1}, {MainBusVoltage, 0}}, {}, 0, "vt482_fuellow", 0},
                    LampCase{FuelLow, {{TotalFuelWeight, 110.1}, {MainBusVoltage, 0}}, 2, 2, "vt482_fuellow", 0},
                    LampCase{FuelLow, {{TotalFuelWeight, 1000}}, 1, 1, "vt482_fuellow", 0},
                    LampCase{FuelLow, {{TotalFuelWeight, 1000}}, 3, 3, "vt482_fuellow", 0},
                    LampCase{FuelLow, {{TotalFuelWeight, 1000}}, -1, 0, "vt482_fuellow", 0},
                    LampCase{FuelLow, {{TotalFuelWeight, 2.2}, {MainBusVoltage, -1}}, {}, 2, "vt482_fuellow", 2}));

constexpr const char* EngFail = "Vt482_Lamp_Mil_EngFail";
INSTANTIATE_TEST_SUITE_P(EngineFailure, Lamp,
                         testing::Values(LampCase{EngFail, {{EngineFailed, 1}}, {}, 1},
                                         LampCase{EngFail, {{EngineFailed, 0}}, {}, 0},
                                         LampCase{EngFail, {{EngineFailed, 0.5}}, {}, 0.5},
                                         LampCase{EngFail, {{EngineFailed, 0}}, 1, 1},
                                         LampCase{EngFail, {{EngineFailed, 0}}, 2, 1},
                                         LampCase{EngFail, {{EngineFailed, 0}}, 3, 1},
                                         LampCase{EngFail, {{EngineFailed, 0}}, -1, 0},
                                         LampCase{EngFail, {{EngineFailed, 1}, {MainBusVoltage, 0}}, 1, 0},
                                         LampCase{EngFail, {{EngineFailed, 1}, {MainBusVoltage, -1}}, {}, 1}));

// Event 66378 goes out once per load, at the first call that sees the engine failed, whatever the
// bus and the lamp test; a second start does not re-arm it.
TEST(EngineFailure, EventOncePerLoad) {
    for (double bus : {Powered, 0.0}) {
        SCOPED_TRACE(testing::Message() << "bus " << bus);
        test::GaugeHost g;
        host::Module& m = g.load(EngFail);
        g.host.publish("lamptest", 1);
        g.host.start();
        g.host.set_token(MainBusVoltage, bus);
        g.host.update();
        EXPECT_TRUE(g.host.events().empty());
        g.host.set_token(EngineFailed, 1);
        g.host.update();
        g.host.update();
        EXPECT_EQ(m.result(1).value, bus == 0.0 ? 0 : 1);
        g.host.set_token(EngineFailed, 0);
        g.host.update();
        g.host.send(m, frame::ServiceMessageStart);
        g.host.set_token(EngineFailed, 1);
        g.host.update();
        EXPECT_EQ(g.host.events(), (std::vector<host::EventRecord>{{EngFail, 66378, 0}}));
    }
}

// Only a failure reported as exactly 1.0 sends the event: other values, whatever the lamp
// shows for them, leave the once-per-load send unused.
TEST(EngineFailure, EventOnlyOnExactlyOne) {
    for (double value : {0.5, -1.0, nan, 1.0000001, 2.0, inf}) {
        SCOPED_TRACE(testing::Message() << "engine failed " << value);
        test::GaugeHost g;
        g.load(EngFail);
        g.host.start();
        g.host.set_token(MainBusVoltage, Powered);
        g.host.set_token(EngineFailed, value);
        g.host.update();
        g.host.update();
        EXPECT_TRUE(g.host.events().empty());
        g.host.set_token(EngineFailed, 1.0);
        g.host.update();
        EXPECT_EQ(g.host.events(), (std::vector<host::EventRecord>{{EngFail, 66378, 0}}));
    }
}

// The first start clears the sent mark, also when a callback before it has sent the event; a
// later start does not.
TEST(EngineFailure, FirstStartRearmsTheEvent) {
    test::GaugeHost g;
    host::Module& m = g.load(EngFail);
    g.host.send(m, frame::ServiceMessageBind);
    g.host.set_token(MainBusVoltage, Powered);
    g.host.set_token(EngineFailed, 1);
    g.host.send(m, frame::ServiceMessageRefresh);
    g.host.call_element(m, 1);
    g.host.call_element(m, 1);
    EXPECT_EQ(g.host.events().size(), 1u);
    g.host.send(m, frame::ServiceMessageStart);
    g.host.call_element(m, 1);
    g.host.send(m, frame::ServiceMessageStart);
    g.host.call_element(m, 1);
    EXPECT_EQ(g.host.events(), (std::vector<host::EventRecord>{{EngFail, 66378, 0}, {EngFail, 66378, 0}}));
}

constexpr const char* Ice = "Vt482_Lamp_MIL_IceWarn";
LampCase ice(double celsius, double pitot, double de_ice, std::optional<i32> lamp_test, double expected,
             double bus = Powered) {
    return {Ice,
            {{OutsideAirTemperature, celsius}, {PitotHeatSwitch, pitot}, {DeIceSwitch, de_ice}, {MainBusVoltage, bus}},
            lamp_test,
            expected,
            "vt482icw",
            static_cast<i32>(expected)};
}
INSTANTIATE_TEST_SUITE_P(Icing, Lamp,
                         testing::Values(ice(6.0, 0, 0, {}, 0), ice(6.0, 1, 1, {}, 0), ice(5.9, 0, 0, {}, 1),
                                         ice(5.9, 1, 0, {}, 2), ice(0, 0, 1, {}, 1), ice(-0.5, 1, 0, {}, 2),
                                         ice(-1.0, 1, 0, {}, 1), ice(-1.0, 0, 1, {}, 1), ice(-1.0, 1, 1, {}, 2),
                                         // Truncated through the frame: NaN is 0 degrees.
                                         ice(nan, 0, 0, {}, 1), ice(nan, 1, 0, {}, 2), ice(big, 1, 1, {}, 0),
                                         ice(-big, 1, 0, {}, 1), ice(20, 0, 0, 1, 2), ice(20, 0, 0, 2, 1),
                                         ice(-5, 1, 1, -1, 2), ice(-5, 1, 1, 2, 0, 0.0), ice(-5, 0, 0, {}, 1, -1),
                                         ice(20, 0, 0, 3, 0), ice(-5, 0, 0, 3, 1)));  // level 3 names nothing

// ---- Lamp test ------------------------------------------------------------------------------------

// Lit for nine callbacks, dark on the tenth; a dark call starts a new run. No gate.
TEST(LampTestLamp, BlinksNineLitCallsInTen) {
    for (i32 level : {1, 2, -1}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        test::GaugeHost g;
        host::Module& m = g.load("Vt482_Lamp_MIL_Lamptest");
        g.host.publish("lamptest", level);
        g.host.start();
        g.host.set_token(MainBusVoltage, 0);
        std::vector<double> states;
        for (int call = 1; call <= 20; ++call) {
            g.host.update();
            states.push_back(m.result(1).value);
        }
        std::vector<double> expected(20, level);
        expected[9] = expected[19] = 0;
        EXPECT_EQ(states, expected);
    }
}

TEST(LampTestLamp, RestartsItsRunAfterADarkCall) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_Lamptest");
    g.host.publish("lamptest", 0);
    g.host.start();
    std::vector<double> states;
    auto run = [&](i32 level, int calls) {
        g.host.publish("lamptest", level);
        for (int i = 0; i < calls; ++i) {
            g.host.update();
            states.push_back(m.result(1).value);
        }
    };
    run(0, 3);
    run(1, 5);
    run(0, 1);
    run(1, 10);
    EXPECT_EQ(states, (std::vector<double>{0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

// The first start clears the count: lit calls drawn before it do not shorten the first run.
TEST(LampTestLamp, FirstStartClearsTheCount) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_Lamptest");
    g.host.publish("lamptest", 1);
    g.host.send(m, frame::ServiceMessageBind);
    g.host.send(m, frame::ServiceMessageRefresh);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.host.call_element(m, 1).value, 1);
    g.host.send(m, frame::ServiceMessageStart);
    std::vector<double> states;
    for (int call = 1; call <= 10; ++call) {
        g.host.update();
        states.push_back(m.result(1).value);
    }
    EXPECT_EQ(states, (std::vector<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

// ---- Malfunction ----------------------------------------------------------------------------------

constexpr const char* Malfunction = "Vt482_Lamp_MIL_Malfunction";
const u32 failure_inputs[] = {273, 274, 275, 276, 277, 278, 279, 280, 281,
                              282, 283, 284, 285, 286, 287, 288, EngineFailed, 887};
std::vector<LampCase> malfunction_cases() {
    std::vector<LampCase> cases = {
        {Malfunction, {}, {}, 0},
        {Malfunction, {{824, 1}}, {}, 0},  // refreshed, never read
        {Malfunction, {}, {}, 0, nullptr, 0, {{"recmalfunction", 0}}},
        {Malfunction, {}, {}, 1, nullptr, 0, {{"recmalfunction", 1}}},
        {Malfunction, {}, {}, 0, nullptr, 0, {{"recmalfunction", 2}}},
        {Malfunction, {}, {}, 0, nullptr, 0, {{"recmalfunction", -1}}},
        {Malfunction, {}, 1, 1},
        {Malfunction, {}, 2, 2},
        {Malfunction, {}, 3, 3},
        {Malfunction, {{887, 1}}, -1, 1},
        {Malfunction, {{887, 1}, {MainBusVoltage, 0}}, 2, 0},
        {Malfunction, {{887, 1}, {MainBusVoltage, -1}}, {}, 1},
    };
    for (u32 token : failure_inputs)
        for (double value : {1.0, -1.0, 0.5, nan}) cases.push_back({Malfunction, {{token, value}}, {}, 1});
    for (u32 token : failure_inputs) cases.push_back({Malfunction, {{token, -0.0}}, {}, 0});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Malfunction, Lamp, testing::ValuesIn(malfunction_cases()));

// ---- Names between modules -------------------------------------------------------------------------

// Two readers and a publisher in one host. Names written from outside or by a module's callback
// reach a reader at the reader's next refresh: one update late.
TEST(NamesBetweenModules, ReachTheirReadersOneUpdateLate) {
    test::GaugeHost g;
    host::Module& malfunction = g.load(Malfunction);
    host::Module& lamp_test = g.load("Vt482_Lamp_MIL_Lamptest");
    host::Module& g_warn = g.load(GWarn);
    g.host.publish("lamptest", 0);
    g.host.publish("recmalfunction", 0);
    g.host.start();
    g.host.set_token(MainBusVoltage, Powered);
    g.host.update();
    EXPECT_EQ(malfunction.result(1).value, 0);
    EXPECT_EQ(lamp_test.result(1).value, 0);

    // Written between updates: the readers still show their old copies until they refresh.
    g.host.publish("recmalfunction", 1);
    g.host.publish("lamptest", 1);
    EXPECT_EQ(g.host.call_element(malfunction, 1).value, 0);
    EXPECT_EQ(g.host.call_element(lamp_test, 1).value, 0);
    g.host.update();
    EXPECT_EQ(malfunction.result(1).value, 1);
    EXPECT_EQ(lamp_test.result(1).value, 1);

    // A module's name follows its last drawn state: the refresh alone does not change it.
    g.host.publish("lamptest", 0);
    g.host.set_token(LoadFactor, 3744);
    g.host.send(g_warn, frame::ServiceMessageRefresh);
    EXPECT_EQ(g.host.named("vt482gw"), 0);
    g.host.call_element(g_warn, 1);
    EXPECT_EQ(g.host.named("vt482gw"), 1);
    g.host.send(g_warn, frame::ServiceMessageStart);  // a second start leaves it
    EXPECT_EQ(g.host.named("vt482gw"), 1);

    // Released: the name is withdrawn.
    g.host.release();
    EXPECT_EQ(g.host.named("vt482gw"), std::nullopt);
}

// A reader whose bind finds no publisher keeps its copy at 0, also when the name turns up later.
TEST(NamesBetweenModules, ReaderWithoutPublisherKeepsZero) {
    test::GaugeHost g;
    host::Module& malfunction = g.load(Malfunction);
    g.host.start();
    g.host.publish("recmalfunction", 1);
    g.host.set_token(MainBusVoltage, Powered);
    g.host.update();
    EXPECT_EQ(malfunction.result(1).value, 0);
    g.host.set_token(887, 1);  // the failure inputs still light it
    g.host.update();
    EXPECT_EQ(malfunction.result(1).value, 1);
}

}  // namespace
}  // namespace lamps
