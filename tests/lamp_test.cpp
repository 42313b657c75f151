// The annunciator lamps: their records and pictures, the shared lamp behaviour (lamp test,
// main-bus gate, push-button click), and the rules of the push-button, electrical and fuel-tank
// lamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "host/library.h"
#include "lamp_support.h"

namespace lamps {
namespace {

using namespace frame::token;
using host::ServiceCall;
using host::SoundCall;

// Runs once for every LampCase table instantiated on Lamp below. check() builds a new host for
// each case, so no published name or token value carries over from one row to the next.
TEST_P(Lamp, State) { check(GetParam()); }

// ---- Records and pictures -------------------------------------------------------------------

struct Box {
    i32 x, y, width, height;
};

// The rows below are positional aggregates, so the field order is part of their meaning: a new
// field belongs at the end with a default, or the rows must change with it.
struct LampRecord {
    const char* gauge;
    u32 plate;
    u32 icon_base;
    i32 icon_x, icon_y;
    // The length also counts: it is the expected state count, and letter k belongs to picture
    // icon_base + k. "UWR" on 0x100 means three states with pictures 0x100 unlit, 0x101 white and
    // 0x102 red.
    const char* faces;  // one letter per state: U unlit, W white, G green, Y yellow, R red
    // A 0 is still compared, so it states that the icon's source token is 0 and does not skip the
    // check.
    u32 token;          // the icon's own source token
    // Compared as a whole vector, so order and repeats matter. The icon's own token is not
    // implied: the avionics row names AvionicsMaster above but lists the main bus alone here.
    std::vector<u32> refreshed;
    // Used twice by the names test: as the names registered at start and, in the same order, as
    // the names unregistered at release.
    std::vector<std::string> registered = {};
    // A row that gives its own list replaces this default altogether, so it has to repeat
    // "lamptest" where the lamp still binds it.
    std::vector<std::string> bound = {"lamptest"};
    // Left empty, the lamp must have no child mouse area at all; it is not a box of size zero.
    std::optional<Box> click = {};
    // Null means that the mouse records must hold no tooltip entry.
    const char* tooltip = nullptr;
    int width = 150, height = 48;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LampRecord. Without it a failure would not name the gauge in a readable way.
void PrintTo(const LampRecord& r, std::ostream* os) { *os << r.gauge; }

// A fixture of its own because its parameter is a LampRecord, where Lamp takes a LampCase. The
// three tests on it each run for every row.
class Records : public testing::TestWithParam<LampRecord> {};

// Looks at the records as they are after loading; the lamp is not started and no token is set.
TEST_P(Records, ElementsAndClickAreas) {
    const LampRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    EXPECT_STREQ(m.header()->gauge_name, r.gauge);
    // An ASSERT, since the code below indexes elements 0 and 1 and must not go on with a shorter
    // list.
    ASSERT_EQ(m.elements().size(), 2u);
    const frame::ElementHeader* plate = m.elements()[0];
    EXPECT_EQ(plate->element_kind, frame::ElementKindStaticImage);
    EXPECT_EQ(plate->bitmap_id, r.plate);
    EXPECT_EQ(plate->position_x, 0);
    EXPECT_EQ(plate->position_y, 0);
    EXPECT_EQ(plate->image_flags, frame::ImageFlagsPlain);
    // This must stop the test on a mismatch: the next line reinterprets the header as an
    // IconElement, which only holds for an element of this kind.
    ASSERT_EQ(m.elements()[1]->element_kind, frame::ElementKindIcon);
    const auto* icon = reinterpret_cast<const frame::IconElement*>(m.elements()[1]);
    EXPECT_EQ(icon->header.bitmap_id, r.icon_base);
    EXPECT_EQ(icon->header.position_x, r.icon_x);
    EXPECT_EQ(icon->header.position_y, r.icon_y);
    EXPECT_EQ(icon->header.offset_x, 0);
    EXPECT_EQ(icon->header.offset_y, 0);
    EXPECT_EQ(icon->header.image_flags, frame::ImageFlagsPlain);
    EXPECT_EQ(icon->header.next_list, nullptr);
    EXPECT_EQ(icon->host_code, frame::IconHostCode);
    EXPECT_EQ(icon->state_count, std::strlen(r.faces));
    EXPECT_EQ(icon->source_variable.token, r.token);

    // The expected list is built in the order the records must have, with the optional kinds in
    // between. A lamp with a click box and no tooltip gives Begin, Child, End, ListEnd; the engine
    // failure lamp, with a tooltip only, gives Begin, Tooltip, End, ListEnd.
    std::vector<u32> kinds;
    for (const frame::MouseArea* a : m.mouse_records()) kinds.push_back(a->area_kind);
    std::vector<u32> expected_kinds = {frame::MouseAreaBegin};
    if (r.tooltip) expected_kinds.push_back(frame::MouseAreaTooltip);
    if (r.click) expected_kinds.push_back(frame::MouseAreaChild);
    expected_kinds.insert(expected_kinds.end(), {frame::MouseAreaEnd, frame::MouseAreaListEnd});
    // Stops on a mismatch because the blocks below rely on this sequence when they pick records by
    // position.
    ASSERT_EQ(kinds, expected_kinds);
    if (r.click) {
        const frame::MouseArea* a = m.click_areas().at(0);
        EXPECT_EQ(a->x, r.click->x);
        EXPECT_EQ(a->y, r.click->y);
        EXPECT_EQ(a->width, r.click->width);
        EXPECT_EQ(a->height, r.click->height);
        EXPECT_EQ(a->cursor, frame::CursorAction);
        EXPECT_EQ(a->mouse_flags, frame::MouseFlagBit29);
    }
    if (r.tooltip) {
        // Index 1 is the tooltip because the sequence just asserted puts it directly after Begin.
        const frame::MouseArea* a = m.mouse_records()[1];
        EXPECT_STREQ(a->tooltip_text, r.tooltip);
        ASSERT_NE(a->tooltip_data, nullptr);
        u32 word;
        // Copied as bytes, so the check needs neither a particular alignment nor a particular type
        // behind tooltip_data.
        std::memcpy(&word, a->tooltip_data, 4);
        EXPECT_EQ(word, 0u);
        // The OR is 0 only if all four numbers are 0, so one check covers them; a failure shows
        // the combined bits, not which field was off.
        EXPECT_EQ(a->x | a->y | a->width | a->height, 0);
        EXPECT_EQ(a->cursor, frame::CursorNone);
        EXPECT_EQ(a->mouse_flags, 0u);
    }
}

// Register (publishers only) and bind in the lamp's order, then refreshes in its order; no
// other service call.
TEST_P(Records, NamesAndRefreshOrder) {
    const LampRecord& r = GetParam();
    // start_events stays at its default of false, so an event sent during start is reported as a
    // failure too.
    check_names_and_refresh_order(r.gauge, r.registered, r.bound, r.refreshed);
}

TEST_P(Records, Pictures) {
    const LampRecord& r = GetParam();
    // A fatal assertion inside the helper returns from the helper only, so a check added after
    // this call would still run.
    check_pictures(r.gauge, r.plate, r.icon_base, r.faces, r.width, r.height);
}

// Shared by the rows whose refresh asks for the main bus voltage and nothing else. Each row holds
// its own copy.
const std::vector<u32> bus_only = {MainBusVoltage};

// The click box comes after registered and bound in the positional order, which is why these rows
// spell out an empty list and the usual {"lamptest"} before it. Standby vacuum is the odd one: it
// has a third, red state and refreshes the suction pressure ahead of the bus.
INSTANTIATE_TEST_SUITE_P(
    PushButtons, Records,
    testing::Values(
        LampRecord{"Vt482_Lamp_MIL_Avionics", 0x1200, 0x100, 0, 0, "UW", AvionicsMaster, bus_only, {}, {"lamptest"},
                   Box{7, 5, 135, 37}},
        LampRecord{"Vt482_Lamp_MIL_PitotHeat", 0x1200, 0x100, 0, 0, "UW", PitotHeatSwitch, bus_only, {}, {"lamptest"},
                   Box{7, 6, 133, 37}},
        LampRecord{"Vt482_Lamp_MIL_DeIce", 0x1200, 0x100, 0, 0, "UW", DeIceSwitch, bus_only, {}, {"lamptest"},
                   Box{6, 6, 135, 34}},
        LampRecord{"Vt482_Lamp_MIL_StrbLite", 0x1100, 0x100, 0, 0, "UW", StrobeLightsSwitch, bus_only, {},
                   {"lamptest"}, Box{7, 5, 136, 35}},
        LampRecord{"Vt482_Lamp_MIL_LndLite", 0x1100, 0x100, 0, 0, "UW", LandingLightsSwitch, bus_only, {},
                   {"lamptest"}, Box{5, 5, 138, 38}},
        LampRecord{"Vt482_Lamp_MIL_NavLite", 0x1100, 0x100, 0, 0, "UW", NavLightsSwitch, bus_only, {}, {"lamptest"},
                   Box{9, 6, 133, 34}},
        LampRecord{"Vt482_Lamp_MIL_RBcnLite", 0x1100, 0x100, 0, 0, "UW", RotatingBeaconSwitch, bus_only, {},
                   {"lamptest"}, Box{7, 6, 134, 37}},
        LampRecord{"Vt482_Lamp_MIL_StByVac", 0x1200, 0x100, 0, 0, "UWR", StandbyVacuumSwitch,
                   {SuctionPressure, MainBusVoltage}, {}, {"lamptest"}, Box{7, 7, 135, 36}}));

// The letter order fixes what a state number means for each lamp. Generators is "RWU", so its
// state 0 is red and its unlit picture is state 2, unlike its neighbours, where 0 is unlit. The
// bus voltage lamp refreshes token 382 although its icon's source is MainBusVoltage, and the
// ignition lamp refreshes nothing.
INSTANTIATE_TEST_SUITE_P(
    ElectricalAndEngine, Records,
    testing::Values(LampRecord{"Vt482_Lamp_Mil_BatLoad", 0x1200, 0x100, 0, 0, "UWGYR", BatteryLoad,
                               {MainBusVoltage, 759, GeneratorOnline}},
                    LampRecord{"Vt482_Lamp_MIL_Generators", 0x1200, 0x100, 0, 0, "RWU", GeneratorOnline, bus_only},
                    LampRecord{"Vt482_Lamp_MIL_BattVolt", 0x1200, 0x100, 0, 0, "UWR", BatteryVoltage, bus_only},
                    LampRecord{"Vt482_Lamp_MIL_MBVolt", 0x1200, 0x100, 0, 0, "UWR", MainBusVoltage, {382}},
                    LampRecord{"Vt482_Lamp_MIL_FuelPump", 0x1200, 0x100, 0, 0, "UW", FuelPump, bus_only},
                    LampRecord{"Vt482_Lamp_MIL_Ignition", 0x1200, 0x100, 0, 0, "UW", IgnitionState, {}},
                    LampRecord{"Vt482_Lamp_MIL_OverSpWarn", 0x1200, 0x100, 0, 0, "UR", OverspeedWarning, bus_only}));

// Builds a tank lamp's record from the parts that differ; all share the picture ids, the faces and
// the size. The refresh list is taken by value, so the default copies bus_only and the move leaves
// the shared list alone.
LampRecord tank(const char* gauge, u32 token, std::vector<u32> refreshed = bus_only) {
    // "URWY" is the key to the tank cases further down: state 1 is red, 2 white and 3 yellow, with
    // pictures 0x1101 to 0x1103.
    LampRecord r{gauge, 0x100, 0x1100, 0, 0, "URWY", token, std::move(refreshed)};
    // Set after construction because the size fields come last in the record; naming them in the
    // initializer would mean repeating the defaults of every field before them.
    r.width = r.height = 64;
    return r;
}
// Only the left pylon lamp passes its own refresh list: token 0 comes first, then the main bus.
INSTANTIATE_TEST_SUITE_P(FuelTanks, Records,
                         testing::Values(tank("Vt482_Lamp_Fuel_FUS", FuselageTankLevel),
                                         tank("Vt482_Lamp_Fuel_LTip", LeftTipTankLevel),
                                         tank("Vt482_Lamp_Fuel_RTip", RightTipTankLevel),
                                         tank("Vt482_Lamp_Fuel_LPyl", LeftPylonTankLevel, {0, MainBusVoltage}),
                                         tank("Vt482_Lamp_Fuel_RPyl", RightPylonTankLevel)));

// One colour has different numbers on different lamps: red is state 3 in "UWYR", 2 in "UYR" and 1
// in "URY". The rows with a name in the last list register it and still bind just "lamptest" by
// default.
INSTANTIATE_TEST_SUITE_P(
    FlightWarnings, Records,
    testing::Values(
        LampRecord{"Vt482_Lamp_MIL_Windw", 0x1200, 0x100, 0, 0, "UWYR", 0, {WindSpeed, MainBusVoltage}},
        LampRecord{"Vt482_Lamp_MIL_VSpeedW", 0x100, 0x1100, 1, 1, "UYR", VerticalSpeed, bus_only},
        LampRecord{"Vt482_Lamp_MIL_GWarn", 0x1200, 0x100, 0, 0, "UR", 0, {LoadFactor, MainBusVoltage}, {"vt482gw"}},
        LampRecord{"Vt482_Lamp_MIL_AOAW", 0x1200, 0x100, 0, 0, "UGR", 0,
                   {AngleOfAttack, MainBusVoltage, OnGround, GearPosition}},
        LampRecord{"Vt482_Lamp_MIL_AltitW", 0x1200, 0x100, 0, 0, "UYR", 0, {Altitude, WarningAltitude, MainBusVoltage},
                   {"vt482altitw"}},
        LampRecord{"Vt482_Lamp_MIL_StallWarn", 0x100, 0x1100, 0, 0, "URY", StallWarning,
                   {MainBusVoltage, IndicatedAirspeed, FlapsPosition, OnGround}, {"vtstallw"}}));

// Engine failure is the one row with a tooltip. To reach that field it fills in registered, bound
// and click, and the {} in the place of click makes an empty optional, so no click area is
// expected.
INSTANTIATE_TEST_SUITE_P(
    SystemWarnings, Records,
    testing::Values(
        LampRecord{"Vt482_Lamp_MIL_OilPress", 0x100, 0x1100, 1, 1, "UWR", 0, {OilPressure, MainBusVoltage},
                   {"vt482oilpress"}},
        LampRecord{"Vt482_Lamp_MIL_OxyW", 0x100, 0x1100, 1, 1, "UR", 0, {SuctionPressure, MainBusVoltage}},
        LampRecord{"Vt482_Lamp_MIL_FuelLow", 0x1100, 0x100, 0, 0, "UYR", 0, {TotalFuelWeight, MainBusVoltage},
                   {"vt482_fuellow"}},
        LampRecord{"Vt482_Lamp_Mil_EngFail", 0x1200, 0x100, 0, 0, "UR", 0, {MainBusVoltage, EngineFailed, 621}, {},
                   {"lamptest"}, {}, "Reset"},
        LampRecord{"Vt482_Lamp_MIL_IceWarn", 0x1200, 0x100, 0, 0, "URW", 0,
                   {MainBusVoltage, PitotHeatSwitch, OutsideAirTemperature, DeIceSwitch}, {"vt482icw"}}));

// The malfunction list is in call order, not sorted: 276 comes after 287, and EngineFailed and 887
// stand between 278 and 279. Sorting it would break the test. That lamp also binds a second name,
// after "lamptest".
INSTANTIATE_TEST_SUITE_P(
    LampTestAndMalfunction, Records,
    testing::Values(LampRecord{"Vt482_Lamp_MIL_Lamptest", 0x1100, 0x100, 0, 0, "UR", 0, {}},
                    LampRecord{"Vt482_Lamp_MIL_Malfunction", 0x100, 0x1100, 1, 1, "UR", 0,
                               {MainBusVoltage, 273, 274, 275, 277, 278, EngineFailed, 887, 279, 280, 281, 282, 283,
                                284, 285, 286, 287, 276, 288, 824},
                               {}, {"lamptest", "recmalfunction"}}));

// ---- The shared lamp behaviour ----------------------------------------------------------------

// "lamptest" follows the outside publisher from the first refresh after the bind; a second
// start leaves the copy as it is; a reader whose bind finds no publisher keeps 0 for good.
TEST(LampTestCopy, FollowsThePublisherAndSurvivesASecondStart) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_Avionics");
    // Has to come before start, which is when the lamp binds; the next test shows what a later
    // publisher leads to.
    g.host.publish("lamptest", 1);
    g.host.start();
    g.host.set_token(MainBusVoltage, Powered);
    g.host.update();
    // The avionics switch is not set in this test, so the lit state comes from the lamp test level
    // alone.
    EXPECT_EQ(m.result(1).value, 1);
    // Sent straight to the module, so that the start code runs a second time on a lamp that
    // already holds a copy of 1.
    g.host.send(m, frame::ServiceMessageStart);
    // call_element evaluates the icon without the refresh that update() brings, so it shows the
    // copy the lamp is holding at this moment.
    EXPECT_EQ(g.host.call_element(m, 1).value, 1);  // not reset by the second start
    g.host.publish("lamptest", 0);
    EXPECT_EQ(g.host.call_element(m, 1).value, 1);  // not copied before the next refresh
    g.host.update();
    EXPECT_EQ(m.result(1).value, 0);
}

TEST(LampTestCopy, NoPublisherAtBindKeepsTheCopyAtZero) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_Avionics");
    g.host.start();
    g.host.publish("lamptest", 2);  // registered after the lamp bound: never reaches it
    // With the bus powered, the 0 expected below cannot come from the main-bus gate. A level of 2
    // that had reached the lamp would give state 1.
    g.host.set_token(MainBusVoltage, Powered);
    // Several refreshes, to show that a late publisher is not picked up on a later one either.
    for (int i = 0; i < 3; ++i) g.host.update();
    EXPECT_EQ(m.result(1).value, 0);
}

// ---- System push-buttons ----------------------------------------------------------------------

struct Toggle {
    const char* gauge;
    u32 token;
    u32 event;
};
// Feeds both the state cases and the click test: a row added here brings fifteen states and one
// push-button run. The lamp's LampRecord is written separately in the PushButtons list above.
const Toggle toggles[] = {
    {"Vt482_Lamp_MIL_Avionics", AvionicsMaster, frame::event::ToggleAvionicsMaster},
    {"Vt482_Lamp_MIL_PitotHeat", PitotHeatSwitch, frame::event::TogglePitotHeat},
    {"Vt482_Lamp_MIL_DeIce", DeIceSwitch, frame::event::ToggleDeIce},
    {"Vt482_Lamp_MIL_StrbLite", StrobeLightsSwitch, frame::event::ToggleStrobeLights},
    {"Vt482_Lamp_MIL_LndLite", LandingLightsSwitch, frame::event::ToggleLandingLights},
    {"Vt482_Lamp_MIL_NavLite", NavLightsSwitch, frame::event::ToggleNavLights},
    {"Vt482_Lamp_MIL_RBcnLite", RotatingBeaconSwitch, frame::event::ToggleRotatingBeacon},
};

// The seven toggle lamps share one rule: the switch, lamp test lights state 1, main-bus gate.
std::vector<LampCase> toggle_cases() {
    std::vector<LampCase> cases;
    for (const Toggle& t : toggles) {
        // The gate acts on a bus equal to zero: 0 and -0.0 darken the lamp, while -1, 0.001 and
        // NaN do not. check() sets 28 V first and the inputs after it, so a bus value in a row
        // wins. In the third column {} means that "lamptest" is not published at all, and 0 that
        // it is published at level 0. The last row shows that the gate also beats the lamp test.
        const std::vector<LampCase> rule = {
            {t.gauge, {{t.token, 0}}, {}, 0},
            {t.gauge, {{t.token, 1}}, {}, 1},
            {t.gauge, {{t.token, 0.5}}, {}, 0.5},  // passed through as given
            {t.gauge, {{t.token, 1}, {MainBusVoltage, 0}}, {}, 0},
            {t.gauge, {{t.token, 1}, {MainBusVoltage, -0.0}}, {}, 0},
            {t.gauge, {{t.token, 1}, {MainBusVoltage, -1}}, {}, 1},
            {t.gauge, {{t.token, 1}, {MainBusVoltage, 0.001}}, {}, 1},
            {t.gauge, {{t.token, 1}, {MainBusVoltage, nan}}, {}, 1},
            {t.gauge, {{t.token, 0}}, 0, 0},
            {t.gauge, {{t.token, 0}}, 1, 1},
            {t.gauge, {{t.token, 0}}, 2, 1},
            {t.gauge, {{t.token, 0}}, 3, 1},  // any level above 0
            {t.gauge, {{t.token, 0}}, -1, 0},
            {t.gauge, {{t.token, 1}}, -1, 1},
            {t.gauge, {{t.token, 0}, {MainBusVoltage, 0}}, 2, 0},
        };
        cases.insert(cases.end(), rule.begin(), rule.end());
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(ToggleLamps, Lamp, testing::ValuesIn(toggle_cases()));

constexpr const char* StByVac = "Vt482_Lamp_MIL_StByVac";
// Suction strictly below 1.5 gives state 2 whatever the switch says: 1.4999 with the switch on
// gives 2, but 1.5 with it off gives 0. A lamp test level above 0 then replaces that result with
// the level itself, so suction 1.0 at level 1 gives 1, and level 3 gives 3, beyond the three
// pictures. The bus gate comes last and turns even level 2 into 0.
INSTANTIATE_TEST_SUITE_P(
    StandbyVacuum, Lamp,
    testing::Values(LampCase{StByVac, {{StandbyVacuumSwitch, 1}, {SuctionPressure, 4}}, {}, 1},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 4}}, {}, 0},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 1.4}}, {}, 2},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 1}, {SuctionPressure, 1.4999}}, {}, 2},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 1.5}}, {}, 0},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 1}, {SuctionPressure, 1.5001}}, {}, 1},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, -1}}, {}, 2},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 1}, {SuctionPressure, nan}}, {}, 1},  // NaN is not low
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 4}}, 1, 1},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 4}}, 2, 2},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 4}}, 3, 3},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 1.0}}, 1, 1},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 1.0}}, -1, 2},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 1}, {SuctionPressure, 1.0}, {MainBusVoltage, 0}}, 2, 0},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 0}, {SuctionPressure, 1.0}, {MainBusVoltage, -1}}, {}, 2},
                    LampCase{StByVac, {{StandbyVacuumSwitch, 1}, {SuctionPressure, 4}, {MainBusVoltage, 0.001}}, {},
                             1}));

// The push-button click: the event only on a bus strictly above 0.0, the switch click always,
// no sound and the event all the same when the sound module is missing; the result is 0 and
// the lamp does not change until the simulator reports the switch.
struct Click {
    const char* gauge;
    u32 event;
};
// The toggles lose their switch token here, as the click test needs only gauge and event. Standby
// vacuum is added by hand because its state rule keeps it out of the toggles table.
std::vector<Click> push_buttons() {
    std::vector<Click> all;
    for (const Toggle& t : toggles) all.push_back({t.gauge, t.event});
    all.push_back({StByVac, frame::event::ToggleStandbyVacuum});
    return all;
}
// Separate from Lamp because a click test needs the event and not a set of inputs with one
// expected state.
class PushButton : public testing::TestWithParam<Click> {};
void PrintTo(const Click& c, std::ostream* os) { *os << c.gauge; }

TEST_P(PushButton, SendsOnlyWhenPoweredAndAlwaysClicks) {
    const Click& c = GetParam();
    // Compared as a whole record in a list of exactly one, so another file, another kind of call
    // or a second click sound fails the test.
    const SoundCall click{SoundCall::Play, "sound\\Vt482_SwClick.wav", "", 0};
    for (bool sound : {true, false}) {
        // Six bus values around the limit, each run with and without the sound module, on a new
        // host every time: twelve runs for each button.
        for (double bus : {Powered, 0.001, 0.0, -0.0, -1.0, nan}) {
            // Without this a failure in the loops would not tell which of the combinations it came
            // from.
            SCOPED_TRACE(testing::Message() << "sound module " << sound << ", bus " << bus);
            test::GaugeHost g(sound);
            host::Module& m = g.load(c.gauge);
            g.host.start();
            g.host.set_token(MainBusVoltage, bus);
            // The lamp needs a refresh to get the bus voltage before the click is judged by it.
            g.host.update();
            // Taken from the lamp instead of written as a constant, so the last check is about the
            // click changing nothing, whatever the lamp shows at this bus value.
            const double before = m.result(1).value;
            // Drops what loading and starting have logged, so that the lists compared below hold
            // the effects of the click alone.
            g.host.clear_logs();
            EXPECT_EQ(g.host.click(m, 0), 0u);
            // Stricter than the lamp's own gate, which only goes dark at zero. At -1 V a toggle
            // lamp with its switch on is lit, yet its click sends nothing; NaN fails this
            // comparison as well.
            const bool powered = bus > 0.0;
            // The parentheses around the conditional are needed: the preprocessor does not treat
            // braces as grouping, so the commas in the record would split the macro's arguments.
            // Comparing whole lists also rules out a second event.
            EXPECT_EQ(g.host.events(), (powered ? std::vector<host::EventRecord>{{c.gauge, c.event, 0}}
                                                : std::vector<host::EventRecord>{}));
            EXPECT_EQ(g.host.sounds(), (sound ? std::vector<SoundCall>{click} : std::vector<SoundCall>{}));
            // Evaluated with no update in between, so a lamp that switched its own state on the
            // click would show here.
            EXPECT_EQ(g.host.call_element(m, 1).value, before);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(SystemPushButtons, PushButton, testing::ValuesIn(push_buttons()));

// ---- Electrical and engine status ---------------------------------------------------------------

constexpr const char* BatLoad = "Vt482_Lamp_Mil_BatLoad";
// The battery load with the generator on line and token 759 live, unless a case says otherwise.
LampCase batload(std::vector<Input> inputs, std::optional<i32> lamp_test, double expected) {
    // The defaults go first and the case's inputs after them. Tokens are set in this order, so a
    // case with {GeneratorOnline, 0} overrides the 1 set just before.
    std::vector<Input> all = {{GeneratorOnline, 1}, {759, 1}};
    all.insert(all.end(), inputs.begin(), inputs.end());
    return {BatLoad, all, lamp_test, expected};
}
// The base state is 1 with the generator on line and 4 when its value is 0, -1 or NaN. The load
// replaces it above 0.1 (2), above 1.0 (3) and above 1.8 or below -1.0 (4); each limit itself
// still belongs to the milder side, so 1.0 gives 2. A NaN load keeps the base. Token 759 at zero
// then forces 4, lamp test level 1 gives 2 and level 2 gives 4 over that, and a dead bus ends at
// 0.
INSTANTIATE_TEST_SUITE_P(
    BatteryLoad, Lamp,
    testing::Values(batload({{BatteryLoad, 0}}, {}, 1), batload({{BatteryLoad, 0}, {GeneratorOnline, 0}}, {}, 4),
                    batload({{BatteryLoad, 0}, {GeneratorOnline, -1}}, {}, 4),
                    batload({{BatteryLoad, 0}, {GeneratorOnline, nan}}, {}, 4),
                    batload({{BatteryLoad, 0.5}, {GeneratorOnline, 0}}, {}, 2),  // the load replaces the red
                    batload({{BatteryLoad, 0.1}}, {}, 1), batload({{BatteryLoad, 0.1000001}}, {}, 2),
                    batload({{BatteryLoad, 1.0}}, {}, 2), batload({{BatteryLoad, 1.0000001}}, {}, 3),
                    batload({{BatteryLoad, 1.8}}, {}, 3), batload({{BatteryLoad, 1.8000001}}, {}, 4),
                    batload({{BatteryLoad, -1.0}}, {}, 1), batload({{BatteryLoad, -1.0000001}}, {}, 4),
                    batload({{BatteryLoad, nan}}, {}, 1), batload({{BatteryLoad, 0.5}, {759, 0}}, {}, 4),
                    batload({{BatteryLoad, 0.5}, {759, -0.0}}, {}, 4), batload({{BatteryLoad, 0.5}, {759, nan}}, {}, 2),
                    batload({{BatteryLoad, 0.5}, {759, 0}}, 1, 2), batload({{BatteryLoad, 0.5}, {759, 0}}, 2, 4),
                    batload({{BatteryLoad, 0}}, 0, 1), batload({{BatteryLoad, 0.5}}, -1, 2),
                    batload({{BatteryLoad, 0.5}}, 3, 2),  // a level the form does not name
                    batload({{BatteryLoad, 0.5}, {759, 0}, {MainBusVoltage, 0}}, 1, 0),
                    batload({{BatteryLoad, 0.5}, {MainBusVoltage, -1}}, {}, 2),
                    batload({{BatteryLoad, 0.5}, {MainBusVoltage, 0.001}}, {}, 2)));

constexpr const char* Generators = "Vt482_Lamp_MIL_Generators";
// State 0 is the red face here, so a dead bus has to give 2, the unlit picture, even during a lamp
// test. A value above 1 becomes 1 (5 gives 1), and the others pass through: 0.5 stays 0.5 and -1
// stays -1. Lamp test level 2 selects red, which is 0, and the other levels above 0 select white.
INSTANTIATE_TEST_SUITE_P(
    Generators, Lamp,
    testing::Values(LampCase{Generators, {{GeneratorOnline, 0}}, {}, 0},  // off line: the red face
                    LampCase{Generators, {{GeneratorOnline, 1}}, {}, 1},
                    LampCase{Generators, {{GeneratorOnline, 5}}, {}, 1},
                    LampCase{Generators, {{GeneratorOnline, 0.5}}, {}, 0.5},
                    LampCase{Generators, {{GeneratorOnline, -1}}, {}, -1},
                    LampCase{Generators, {{GeneratorOnline, 0}}, 1, 1},
                    LampCase{Generators, {{GeneratorOnline, 1}}, 2, 0},
                    LampCase{Generators, {{GeneratorOnline, 0}}, 3, 1},  // white: only level 2 is red
                    LampCase{Generators, {{GeneratorOnline, 0}}, -1, 0},
                    LampCase{Generators, {{GeneratorOnline, 1}, {MainBusVoltage, 0}}, {}, 2},
                    LampCase{Generators, {{GeneratorOnline, 1}, {MainBusVoltage, 0}}, 1, 2},
                    LampCase{Generators, {{GeneratorOnline, 1}, {MainBusVoltage, 0}}, 2, 2},
                    LampCase{Generators, {{GeneratorOnline, 1}, {MainBusVoltage, -1}}, {}, 1},
                    LampCase{Generators, {{GeneratorOnline, 0}, {MainBusVoltage, 0.001}}, {}, 0}));

constexpr const char* BattVolt = "Vt482_Lamp_MIL_BattVolt";
constexpr const char* MBVolt = "Vt482_Lamp_MIL_MBVolt";
// Above the limit the state is 1, otherwise the voltage itself is returned: 23.0 gives 23.0 and
// 23.000001 gives 1. The bus lamp still returns 24.0 raw and gives 1 at 24.5. Lamp test levels
// above 0 become the state as they are, 3 included. The NaN row can pass only because same_state
// counts two NaNs as equal; a plain == would fail it.
INSTANTIATE_TEST_SUITE_P(
    Voltages, Lamp,
    testing::Values(LampCase{BattVolt, {{BatteryVoltage, 23.0}}, {}, 23.0},  // the raw voltage
                    LampCase{BattVolt, {{BatteryVoltage, 23.000001}}, {}, 1},
                    LampCase{BattVolt, {{BatteryVoltage, 23.5}}, {}, 1},
                    LampCase{BattVolt, {{BatteryVoltage, 0}}, {}, 0},
                    LampCase{BattVolt, {{BatteryVoltage, -3}}, {}, -3},
                    LampCase{BattVolt, {{BatteryVoltage, nan}}, {}, nan},
                    LampCase{BattVolt, {{BatteryVoltage, 20}}, 1, 1},
                    LampCase{BattVolt, {{BatteryVoltage, 28}}, 2, 2},
                    LampCase{BattVolt, {{BatteryVoltage, 28}}, 3, 3},
                    LampCase{BattVolt, {{BatteryVoltage, 20}}, -1, 20},
                    LampCase{BattVolt, {{BatteryVoltage, 28}, {MainBusVoltage, 0}}, 2, 0},
                    LampCase{BattVolt, {{BatteryVoltage, 28}, {MainBusVoltage, -1}}, {}, 1},
                    LampCase{BattVolt, {{BatteryVoltage, 28}, {MainBusVoltage, 0.001}}, {}, 1},
                    // The bus lamp's own value is the bus voltage, and it has no gate.
                    LampCase{MBVolt, {{MainBusVoltage, 24.0}}, {}, 24.0},
                    LampCase{MBVolt, {{MainBusVoltage, 24.5}}, {}, 1},
                    LampCase{MBVolt, {{MainBusVoltage, 0.001}}, {}, 0.001},
                    LampCase{MBVolt, {{MainBusVoltage, -1}}, {}, -1},
                    LampCase{MBVolt, {{MainBusVoltage, 0}}, {}, 0},
                    LampCase{MBVolt, {{MainBusVoltage, 0}}, 1, 1},
                    LampCase{MBVolt, {{MainBusVoltage, 0}}, 2, 2},
                    LampCase{MBVolt, {{MainBusVoltage, 0}}, 3, 3},
                    LampCase{MBVolt, {{MainBusVoltage, 0}}, -1, 0}));

constexpr const char* FuelPumpLamp = "Vt482_Lamp_MIL_FuelPump";
constexpr const char* Ignition = "Vt482_Lamp_MIL_Ignition";
constexpr const char* Overspeed = "Vt482_Lamp_MIL_OverSpWarn";
// All three lamps have two pictures but treat the lamp test differently. The fuel pump lamp
// returns the level itself, so level 3 gives 3, while ignition and overspeed give 1 for every
// level above 0 in these rows. Level -1 leaves the input in charge on all three.
INSTANTIATE_TEST_SUITE_P(
    PumpIgnitionOverspeed, Lamp,
    testing::Values(LampCase{FuelPumpLamp, {{FuelPump, 1}}, {}, 1}, LampCase{FuelPumpLamp, {{FuelPump, 0}}, {}, 0},
                    LampCase{FuelPumpLamp, {{FuelPump, 0}}, 1, 1},
                    LampCase{FuelPumpLamp, {{FuelPump, 0}}, 2, 2},  // one past the last picture
                    LampCase{FuelPumpLamp, {{FuelPump, 0}}, 3, 3},
                    LampCase{FuelPumpLamp, {{FuelPump, 0}}, -1, 0},
                    LampCase{FuelPumpLamp, {{FuelPump, 1}, {MainBusVoltage, 0}}, 2, 0},
                    LampCase{FuelPumpLamp, {{FuelPump, 1}, {MainBusVoltage, -1}}, {}, 1},
                    // No gate on the ignition lamp.
                    LampCase{Ignition, {{IgnitionState, 1}, {MainBusVoltage, 0}}, {}, 1},
                    LampCase{Ignition, {{IgnitionState, 0}, {MainBusVoltage, 0}}, 1, 1},
                    LampCase{Ignition, {{IgnitionState, 0}}, 2, 1}, LampCase{Ignition, {{IgnitionState, 0}}, 3, 1},
                    LampCase{Ignition, {{IgnitionState, 0}}, -1, 0},
                    LampCase{Overspeed, {{OverspeedWarning, 1}}, {}, 1},
                    LampCase{Overspeed, {{OverspeedWarning, 0}}, {}, 0},
                    LampCase{Overspeed, {{OverspeedWarning, 0}}, 2, 1},
                    LampCase{Overspeed, {{OverspeedWarning, 0}}, 3, 1},
                    LampCase{Overspeed, {{OverspeedWarning, 0}}, -1, 0},
                    LampCase{Overspeed, {{OverspeedWarning, 1}, {MainBusVoltage, 0}}, 1, 0},
                    LampCase{Overspeed, {{OverspeedWarning, 1}, {MainBusVoltage, 0.001}}, {}, 1}));

// ---- Fuel tanks -----------------------------------------------------------------------------------

struct Tank {
    const char* gauge;
    u32 token;
    // In the same units as the token, and the limit itself still counts as low: only a level
    // strictly above it gives state 2.
    double low_limit;
};
const Tank tanks[] = {
    {"Vt482_Lamp_Fuel_FUS", FuselageTankLevel, 838860.0}, {"Vt482_Lamp_Fuel_LTip", LeftTipTankLevel, 419430.0},
    {"Vt482_Lamp_Fuel_RTip", RightTipTankLevel, 419430.0}, {"Vt482_Lamp_Fuel_LPyl", LeftPylonTankLevel, 419430.0},
    {"Vt482_Lamp_Fuel_RPyl", RightPylonTankLevel, 419430.0},
};
std::vector<LampCase> tank_cases() {
    std::vector<LampCase> cases;
    for (const Tank& t : tanks) {
        const double k = t.low_limit;
        // Above the limit the state is 2; otherwise it is the level plus 1, so 0 gives 1, 0.25
        // gives 1.25, -1 gives 0 and the fuselage limit 838860 gives 838861. nextafter supplies
        // the very next double above the limit, which pins the comparison as strict. Lamp test
        // level 1 gives 3 (yellow) and level 2 gives 1 (red), so the level is not the state number
        // here. A dead bus gives 0 over both.
        const std::vector<LampCase> rule = {
            {t.gauge, {{t.token, 8388608}}, {}, 2},
            {t.gauge, {{t.token, k}}, {}, k + 1},  // past the last picture
            {t.gauge, {{t.token, std::nextafter(k, inf)}}, {}, 2},
            {t.gauge, {{t.token, k + 1}}, {}, 2},
            {t.gauge, {{t.token, 0}}, {}, 1},
            {t.gauge, {{t.token, 0.25}}, {}, 1.25},
            {t.gauge, {{t.token, -1}}, {}, 0},
            {t.gauge, {{t.token, nan}}, {}, nan},
            {t.gauge, {{t.token, inf}}, {}, 2},
            {t.gauge, {{t.token, 8388608}}, 1, 3},
            {t.gauge, {{t.token, 8388608}}, 2, 1},
            {t.gauge, {{t.token, 8388608}}, 3, 2},  // a level the form does not name
            {t.gauge, {{t.token, 8388608}}, -1, 2},
            {t.gauge, {{t.token, 8388608}}, 0, 2},
            {t.gauge, {{t.token, 8388608}, {MainBusVoltage, 0}}, 1, 0},
            {t.gauge, {{t.token, 8388608}, {MainBusVoltage, 0}}, 2, 0},
            {t.gauge, {{t.token, 0}, {MainBusVoltage, -1}}, {}, 1},
            {t.gauge, {{t.token, 0}, {MainBusVoltage, 0.001}}, {}, 1},
        };
        cases.insert(cases.end(), rule.begin(), rule.end());
    }
    return cases;
}
// The name FuelTanks is used for Records as well. That does not clash, because the fixture name is
// part of the full test name; a second FuelTanks on Lamp would.
INSTANTIATE_TEST_SUITE_P(FuelTanks, Lamp, testing::ValuesIn(tank_cases()));

}  // namespace
}  // namespace lamps
