// The autopilot panel, module by module: records and pictures, the three icon forms and the
// two lamps with rules of their own, the lamp test, every click's events, the displays' texts
// and halves, and the sounds with and without the sound module.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <set>

#include "host/sound/sound_files.h"
#include "lamp_support.h"

namespace autopilot {
namespace {

using namespace frame::token;
using frame::i32;
using frame::u32;
using host::SoundCall;
using lamps::Input;
using lamps::LampCase;
using lamps::nan;

const SoundCall SwitchClick{SoundCall::Play, "sound\\Vt482_SwClick.wav", "", 0};
const SoundCall SetClick{SoundCall::Play, "sound\\Vt482_SetClick.wav", "", 0};
const SoundCall SetClickOtherCase{SoundCall::Play, "sound\\vt482_setClick.wav", "", 0};

const char* const PushButtons[] = {
    "Vt482_Lamp_MIL_AP_Master",   "Vt482_Lamp_MIL_AP_HDG",      "Vt482_Lamp_MIL_AP_NAV",
    "Vt482_Lamp_MIL_AP_BC",       "Vt482_Lamp_MIL_AP_APR",      "Vt482_Lamp_MIL_AP_VSpd",
    "Vt482_Lamp_MIL_AP_WingLVL",  "Vt482_Lamp_MIL_AP_ToGa",     "Vt482_Lamp_MIL_AP_AutoThro",
    "Vt482_Lamp_MIL_AP_IASH",     "Vt482_Lamp_MIL_AP_AltH",     "Vt482_Lamp_MIL_AP_AutoCoord",
    "Vt482_Lamp_MIL_AP_GpsNav",
};
const char* const Displays[] = {"Vt482_Lamp_MIL_AP_Disp_IAS", "Vt482_Lamp_MIL_AP_Disp_VSpd",
                                "Vt482_Lamp_MIL_AP_Disp_Alt"};

// ---- Records, written out here on their own to guard the layout ------------------------------

struct Area {
    i32 x, y, width, height, cursor;
    u32 flags;
};

struct Record {
    const char* gauge;
    std::vector<u32> refreshed;  // module variables in refresh order
    u32 icon_token;
    const char* faces;              // push-buttons: one face letter per state
    std::vector<Area> areas;
    u32 shutter = 0;  // displays: the shutter's bitmap
};

void PrintTo(const Record& r, std::ostream* os) { *os << r.gauge; }

constexpr i32 Action = 5, Up = 1, Down = 2;
constexpr u32 Click = 0x20000000, Step = 0x20200000;

const std::vector<Record> records = {
    {"Vt482_Lamp_MIL_AP_Master", {103, 123, 124}, 0, "UWR", {{6, 4, 137, 37, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_HDG", {106, 103}, 0, "UW", {{6, 6, 135, 36, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_NAV", {111, 103, 0, 105}, 0, "UW", {{6, 5, 137, 37, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_BC", {113, 103}, 0, "UW", {{5, 5, 138, 37, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_APR", {112, 103}, 0, "UW", {{6, 8, 137, 32, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_VSpd", {119, 103, 0}, 0, "UW", {{6, 5, 138, 37, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_WingLVL", {87, 103, 104}, 0, "UW", {{7, 5, 136, 36, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_ToGa", {124, 103, 0, 123}, 0, "UW", {{5, 5, 138, 37, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_AutoThro", {123, 103, 124, 115}, 0, "UW", {{7, 5, 136, 37, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_IASH", {115, 103, 123, 124}, 0, "UW", {{7, 5, 136, 35, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_AltH", {108, 773, 103}, 108, "UW", {{6, 4, 138, 39, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_AutoCoord", {103, 0, 773}, 0, "UW", {{7, 6, 136, 35, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_GpsNav", {848, 103, 773}, 0, "UWW", {{7, 5, 137, 34, Action, Click}}},
    {"Vt482_Lamp_MIL_AP_Disp_IAS",
     {116, 115, 103},
     0,
     nullptr,
     {{3, 2, 63, 41, Down, Step}, {82, 4, 60, 38, Up, Step}},
     0x1200},
    {"Vt482_Lamp_MIL_AP_Disp_VSpd",
     {120, 119, 103, 0, 108},
     0,
     nullptr,
     {{4, 3, 61, 39, Down, Step}, {77, 3, 66, 38, Up, Step}},
     0x1100},
    {"Vt482_Lamp_MIL_AP_Disp_Alt",
     {109, 773, 103, 108, 0},
     0,
     nullptr,
     {{3, 2, 62, 41, Down, Step}, {78, 2, 65, 42, Up, Step}},
     0x1100},
};

class Records : public testing::TestWithParam<Record> {};

void check_icon(const frame::ElementHeader* e, u32 bitmap, u32 states, u32 token) {
    ASSERT_EQ(e->element_kind, frame::ElementKindIcon);
    const auto* icon = reinterpret_cast<const frame::IconElement*>(e);
    EXPECT_EQ(icon->header.bitmap_id, bitmap);
    EXPECT_EQ(icon->header.position_x | icon->header.position_y | icon->header.offset_x | icon->header.offset_y, 0);
    EXPECT_EQ(icon->header.image_flags, 0x4083u);
    EXPECT_EQ(icon->header.next_list, nullptr);
    EXPECT_EQ(icon->host_code, 3u);
    EXPECT_EQ(icon->state_count, states);
    EXPECT_EQ(icon->source_variable.token, token);
}

TEST_P(Records, ElementsAndClickAreas) {
    const Record& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    EXPECT_STREQ(m.header()->gauge_name, r.gauge);
    const frame::ElementHeader* root = m.elements().at(0);
    EXPECT_EQ(root->element_kind, frame::ElementKindStaticImage);
    EXPECT_EQ(root->position_x | root->position_y, 0);
    EXPECT_EQ(root->image_flags, 0x4083u);
    if (r.faces) {
        ASSERT_EQ(m.elements().size(), 2u);
        EXPECT_EQ(root->bitmap_id, 0x1100u);
        check_icon(m.elements()[1], 0x100, static_cast<u32>(std::strlen(r.faces)), r.icon_token);
    } else {
        ASSERT_EQ(m.elements().size(), 3u);
        EXPECT_EQ(root->bitmap_id, 0x100u);
        ASSERT_EQ(m.elements()[1]->element_kind, frame::ElementKindString);
        const auto* text = reinterpret_cast<const frame::StringElement*>(m.elements()[1]);
        EXPECT_EQ(text->header.bitmap_id, 0xFFFFFFFFu);
        EXPECT_EQ(text->header.position_x, 16);
        EXPECT_EQ(text->header.position_y, 10);
        EXPECT_EQ(text->header.image_flags, 0x83u);
        EXPECT_EQ(text->source_variable.token, 0u);
        EXPECT_EQ(text->box_width, 136);
        EXPECT_EQ(text->box_height, 44);
        EXPECT_EQ(text->text_colour, 0x1443FCu);
        EXPECT_STREQ(text->font_name, "Quartz");
        EXPECT_EQ(text->font_weight, 600);
        EXPECT_EQ(text->host_code_a, 1u);
        EXPECT_EQ(text->host_code_b, 0x4240u);
        check_icon(m.elements()[2], r.shutter, 2, 0);
    }

    std::vector<u32> kinds;
    for (const frame::MouseArea* a : m.mouse_records()) kinds.push_back(a->area_kind);
    std::vector<u32> expected_kinds = {frame::MouseAreaBegin};
    expected_kinds.insert(expected_kinds.end(), r.areas.size(), frame::MouseAreaChild);
    expected_kinds.insert(expected_kinds.end(), {frame::MouseAreaEnd, frame::MouseAreaListEnd});
    ASSERT_EQ(kinds, expected_kinds);
    for (size_t i = 0; i < r.areas.size(); ++i) {
        const frame::MouseArea* a = m.click_areas().at(i);
        const Area& e = r.areas[i];
        EXPECT_EQ(a->x, e.x) << i;
        EXPECT_EQ(a->y, e.y) << i;
        EXPECT_EQ(a->width, e.width) << i;
        EXPECT_EQ(a->height, e.height) << i;
        EXPECT_EQ(a->cursor, e.cursor) << i;
        EXPECT_EQ(a->mouse_flags, e.flags) << i;
    }
}

// Binds "lamptest" and nothing else, registers nothing, refreshes in its own order (no main-bus
// voltage anywhere), unregisters nothing; only the auto-coordination lamp sends at start.
TEST_P(Records, NamesAndRefreshOrder) {
    const Record& r = GetParam();
    lamps::check_names_and_refresh_order(r.gauge, {}, {"lamptest"}, r.refreshed,
                                         std::string(r.gauge) == "Vt482_Lamp_MIL_AP_AutoCoord");
}

TEST_P(Records, Pictures) {
    const Record& r = GetParam();
    if (r.faces) {
        lamps::check_pictures(r.gauge, 0x1100, 0x100, r.faces);
        return;
    }
    // A display: its face, and the shutter's two states: the face pixel for pixel, all black.
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    std::string error;
    std::set<u32> ids;
    for (const host::BitmapInfo& b : m.library().bitmaps(true, &error)) {
        ids.insert(b.id);
        EXPECT_EQ(b.width, 150);
        EXPECT_EQ(b.height, 48);
        EXPECT_EQ(b.depth, 24);
    }
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(ids, (std::set<u32>{0x100, r.shutter, r.shutter + 1}));
    auto face = m.library().bitmap(0x100, true);
    auto covered = m.library().bitmap(r.shutter, true);
    auto open = m.library().bitmap(r.shutter + 1, true);
    ASSERT_TRUE(face && covered && open);
    EXPECT_EQ(face->bgr, covered->bgr);
    EXPECT_TRUE(std::all_of(open->bgr.begin(), open->bgr.end(), [](auto c) { return c == 0; }));
    EXPECT_FALSE(std::all_of(face->bgr.begin(), face->bgr.end(), [](auto c) { return c == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Autopilot, Records, testing::ValuesIn(records));

// ---- Icon states ----------------------------------------------------------------------------

// One state of one autopilot icon: `element` is the icon's place in the chain (2 on a display's
// shutter). The main bus is at 0 V in every case, to show that nothing is gated on it.
struct IconCase {
    const char* gauge;
    std::vector<Input> inputs;
    std::optional<i32> lamp_test;
    double expected;
    size_t element = 1;
};

void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.gauge;
    for (const Input& i : c.inputs) *os << " " << i.token << "=" << i.value;
    if (c.lamp_test) *os << " lamptest=" << *c.lamp_test;
    *os << " gives " << c.expected;
}

class Icons : public testing::TestWithParam<IconCase> {};

TEST_P(Icons, State) {
    const IconCase& c = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    if (c.lamp_test) g.host.publish("lamptest", *c.lamp_test);
    g.host.start();
    g.host.set_token(MainBusVoltage, 0.0);
    g.host.set_token(AvionicsMaster, 1.0);
    for (const Input& i : c.inputs) g.host.set_token(i.token, i.value);
    g.host.update();
    const double state = m.result(c.element).value;
    EXPECT_TRUE(lamps::same_state(state, c.expected)) << "state " << state;
}

// The direct form over each lamp that shows its token as it is: exact 0.0 and 1.0, a value that
// is neither (returned as it is, not a picture number), NaN.
std::vector<IconCase> direct_cases() {
    struct Lamp {
        const char* gauge;
        u32 token;
        size_t element;
    };
    const Lamp lamps[] = {
        {"Vt482_Lamp_MIL_AP_ToGa", ToGaActive, 1},
        {"Vt482_Lamp_MIL_AP_AutoThro", AutoThrottleArmed, 1},
        {"Vt482_Lamp_MIL_AP_IASH", ApAirspeedHold, 1},
        {"Vt482_Lamp_MIL_AP_AltH", ApAltitudeHold, 1},
        {"Vt482_Lamp_MIL_AP_Disp_IAS", ApAirspeedHold, 2},
        {"Vt482_Lamp_MIL_AP_Disp_VSpd", ApAltitudeHold, 2},
        {"Vt482_Lamp_MIL_AP_Disp_Alt", ApAltitudeHold, 2},
    };
    std::vector<IconCase> cases;
    for (const Lamp& l : lamps)
        for (double v : {0.0, 1.0, 0.5, -1.0, 28.0, nan})
            cases.push_back({l.gauge, {{l.token, v}, {ApMaster, 0.0}}, std::nullopt, v, l.element});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(DirectForm, Icons, testing::ValuesIn(direct_cases()));

// The master-gated form over the six mode lamps: dark while the master reads exactly 0.0, else
// the mode token's value as it is (any other master value passes it through, NaN included).
std::vector<IconCase> master_gated_cases() {
    const std::pair<const char*, u32> lamps[] = {
        {"Vt482_Lamp_MIL_AP_HDG", ApHeadingHold},    {"Vt482_Lamp_MIL_AP_NAV", ApNavHold},
        {"Vt482_Lamp_MIL_AP_BC", ApBackCourseHold},  {"Vt482_Lamp_MIL_AP_APR", ApApproachHold},
        {"Vt482_Lamp_MIL_AP_VSpd", ApVerticalSpeedHold}, {"Vt482_Lamp_MIL_AP_WingLVL", ApWingLeveler},
    };
    std::vector<IconCase> cases;
    for (const auto& [gauge, mode] : lamps) {
        for (double v : {0.0, 1.0, 0.5, nan}) {
            cases.push_back({gauge, {{mode, v}, {ApMaster, 0.0}}, std::nullopt, 0.0});
            cases.push_back({gauge, {{mode, v}, {ApMaster, 1.0}}, std::nullopt, v});
        }
        for (double master : {0.5, -1.0, nan})
            cases.push_back({gauge, {{mode, 1.0}, {ApMaster, master}}, std::nullopt, 1.0});
    }
    // Records refreshed and never read change nothing.
    cases.push_back({"Vt482_Lamp_MIL_AP_NAV", {{111, 1.0}, {ApNavHold, 0.0}, {ApMaster, 1.0}}, std::nullopt, 0.0});
    cases.push_back({"Vt482_Lamp_MIL_AP_WingLVL", {{87, 1.0}, {ApWingLeveler, 0.0}, {ApMaster, 1.0}}, std::nullopt, 0.0});
    // The vertical-speed lamp reads its own mode, not altitude hold.
    cases.push_back({"Vt482_Lamp_MIL_AP_VSpd", {{ApAltitudeHold, 1.0}, {ApMaster, 1.0}}, std::nullopt, 0.0});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(MasterGatedForm, Icons, testing::ValuesIn(master_gated_cases()));

const std::vector<IconCase> own_rules = {
    // The master form: the master's own value.
    {"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 0.0}}, std::nullopt, 0.0},
    {"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 1.0}}, std::nullopt, 1.0},
    {"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 0.5}}, std::nullopt, 0.5},
    {"Vt482_Lamp_MIL_AP_Master", {{ApMaster, nan}}, std::nullopt, nan},
    // The navigation source: NAV DATA on exactly 0.0, GPS DATA on anything else, dark while the
    // master reads exactly 0.0.
    {"Vt482_Lamp_MIL_AP_GpsNav", {{GpsDrivesNav, 0.0}, {ApMaster, 1.0}}, std::nullopt, 1.0},
    {"Vt482_Lamp_MIL_AP_GpsNav", {{GpsDrivesNav, 1.0}, {ApMaster, 1.0}}, std::nullopt, 2.0},
    {"Vt482_Lamp_MIL_AP_GpsNav", {{GpsDrivesNav, 0.5}, {ApMaster, 1.0}}, std::nullopt, 2.0},
    {"Vt482_Lamp_MIL_AP_GpsNav", {{GpsDrivesNav, nan}, {ApMaster, 1.0}}, std::nullopt, 2.0},
    {"Vt482_Lamp_MIL_AP_GpsNav", {{GpsDrivesNav, 1.0}, {ApMaster, 0.0}}, std::nullopt, 0.0},
    {"Vt482_Lamp_MIL_AP_GpsNav", {{GpsDrivesNav, 0.0}, {ApMaster, 0.5}}, std::nullopt, 1.0},
    {"Vt482_Lamp_MIL_AP_GpsNav", {{GpsDrivesNav, 1.0}, {ApMaster, nan}}, std::nullopt, 2.0},
    // Auto-coordination: on from the start, dark only while the avionics read exactly 0.0.
    {"Vt482_Lamp_MIL_AP_AutoCoord", {}, std::nullopt, 1.0},
    {"Vt482_Lamp_MIL_AP_AutoCoord", {{AvionicsMaster, 0.0}}, std::nullopt, 0.0},
    {"Vt482_Lamp_MIL_AP_AutoCoord", {{AvionicsMaster, 0.5}}, std::nullopt, 1.0},
    {"Vt482_Lamp_MIL_AP_AutoCoord", {{AvionicsMaster, nan}}, std::nullopt, 1.0},
    {"Vt482_Lamp_MIL_AP_AutoCoord", {{AvionicsMaster, 0.0}, {ApMaster, 1.0}}, 1, 1.0},
};
INSTANTIATE_TEST_SUITE_P(OwnRules, Icons, testing::ValuesIn(own_rules));

// The lamp test at 0, 1, 2, 3 and -1 over every icon, each lamp held dark by its inputs: the
// two-picture lamps and the shutters light state 1 at any level above 0, the master and the
// navigation source show the level itself, and a level of 0 or below never tests.
std::vector<IconCase> lamp_test_cases() {
    struct Lamp {
        const char* gauge;
        bool passes_level;
        size_t element;
        std::vector<Input> dark;
    };
    const std::vector<Lamp> lamps = {
        {"Vt482_Lamp_MIL_AP_Master", true, 1, {}},
        {"Vt482_Lamp_MIL_AP_HDG", false, 1, {{ApHeadingHold, 1.0}}},
        {"Vt482_Lamp_MIL_AP_NAV", false, 1, {{ApNavHold, 1.0}}},
        {"Vt482_Lamp_MIL_AP_BC", false, 1, {{ApBackCourseHold, 1.0}}},
        {"Vt482_Lamp_MIL_AP_APR", false, 1, {{ApApproachHold, 1.0}}},
        {"Vt482_Lamp_MIL_AP_VSpd", false, 1, {{ApVerticalSpeedHold, 1.0}}},
        {"Vt482_Lamp_MIL_AP_WingLVL", false, 1, {{ApWingLeveler, 1.0}}},
        {"Vt482_Lamp_MIL_AP_ToGa", false, 1, {}},
        {"Vt482_Lamp_MIL_AP_AutoThro", false, 1, {}},
        {"Vt482_Lamp_MIL_AP_IASH", false, 1, {}},
        {"Vt482_Lamp_MIL_AP_AltH", false, 1, {}},
        {"Vt482_Lamp_MIL_AP_AutoCoord", false, 1, {{AvionicsMaster, 0.0}}},
        {"Vt482_Lamp_MIL_AP_GpsNav", true, 1, {{GpsDrivesNav, 1.0}}},
        {"Vt482_Lamp_MIL_AP_Disp_IAS", false, 2, {}},
        {"Vt482_Lamp_MIL_AP_Disp_VSpd", false, 2, {}},
        {"Vt482_Lamp_MIL_AP_Disp_Alt", false, 2, {}},
    };
    std::vector<IconCase> cases;
    for (const Lamp& l : lamps)
        for (i32 level : {0, 1, 2, 3, -1}) {
            const double lit = l.passes_level ? level : 1.0;
            cases.push_back({l.gauge, l.dark, level, level > 0 ? lit : 0.0, l.element});
        }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(LampTest, Icons, testing::ValuesIn(lamp_test_cases()));

// "lamptest" registered by no module: the copy stays 0 and no lamp tests.
TEST(LampTestCopy, NoPublisherNoTest) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_AP_Master");
    g.host.start();
    g.host.update();
    EXPECT_EQ(m.result(1).value, 0.0);
}

// The altitude-hold icon reads its own variable, which the simulator keeps current, while its
// click reads the module variable as the last refresh left it.
TEST(AltitudeHold, IconReadsItsOwnVariableClickReadsTheRefreshedOne) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_AP_AltH");
    g.host.start();
    g.host.set_token(ApAltitudeHold, 1.0);
    g.host.update();
    g.host.set_token(ApAltitudeHold, 0.0);  // no refresh since
    EXPECT_EQ(g.host.call_element(m, 1).value, 0.0);
    g.host.clear_logs();
    g.host.click(m, 0);
    EXPECT_EQ(g.host.events(), (std::vector<host::EventRecord>{{m.name(), 65706, 0}, {m.name(), 65726, 0}}));
}

// ---- Clicks ---------------------------------------------------------------------------------

// One click on one push-button from the refreshed values: the events it sends, in order, then
// always the switch click. The main bus is at 0 V: no click asks for power.
struct ClickCase {
    const char* gauge;
    std::vector<Input> inputs;
    std::vector<u32> events;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.gauge;
    for (const Input& i : c.inputs) *os << " " << i.token << "=" << i.value;
}

class Clicks : public testing::TestWithParam<ClickCase> {};

std::vector<u32> event_ids(const host::Host& h) {
    std::vector<u32> ids;
    for (const host::EventRecord& e : h.events()) {
        EXPECT_EQ(e.value, 0);
        ids.push_back(e.event);
    }
    return ids;
}

TEST_P(Clicks, EventsThenTheSwitchClick) {
    const ClickCase& c = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    g.host.start();
    g.host.set_token(MainBusVoltage, 0.0);
    for (const Input& i : c.inputs) g.host.set_token(i.token, i.value);
    g.host.update();
    g.host.clear_logs();
    EXPECT_EQ(g.host.click(m, 0), 0u);
    EXPECT_EQ(event_ids(g.host), c.events);
    EXPECT_EQ(g.host.sounds(), std::vector<SoundCall>{SwitchClick});
}

constexpr const char* ToGa = "Vt482_Lamp_MIL_AP_ToGa";
constexpr const char* AutoThro = "Vt482_Lamp_MIL_AP_AutoThro";
constexpr const char* IasHold = "Vt482_Lamp_MIL_AP_IASH";
constexpr double any = 0.5;  // neither 0.0 nor 1.0: a "-" of the event table

// The speed push-buttons' event table, row by row; a dash is played by a value that is neither
// 0.0 nor 1.0, so each row also shows that its dash is not read.
INSTANTIATE_TEST_SUITE_P(
    SpeedModeTable, Clicks,
    testing::Values(
        ClickCase{ToGa, {{AutoThrottleArmed, 0}, {ToGaActive, 0}, {ApMaster, any}}, {65860, 65861}},
        ClickCase{ToGa, {{AutoThrottleArmed, 0}, {ToGaActive, 1}, {ApMaster, any}}, {65860}},
        ClickCase{ToGa, {{AutoThrottleArmed, 1}, {ToGaActive, 0}, {ApMaster, any}}, {65861}},
        ClickCase{ToGa, {{AutoThrottleArmed, 1}, {ToGaActive, 1}, {ApMaster, any}}, {}},
        ClickCase{AutoThro, {{AutoThrottleArmed, 1}, {ToGaActive, 1}, {ApMaster, any}, {ApAirspeedHold, any}},
                  {65861, 65860, 66353}},
        ClickCase{AutoThro, {{AutoThrottleArmed, 1}, {ToGaActive, 0}, {ApMaster, any}, {ApAirspeedHold, any}},
                  {65860, 66353}},
        ClickCase{AutoThro, {{AutoThrottleArmed, 0}, {ToGaActive, any}, {ApMaster, 0}, {ApAirspeedHold, any}},
                  {65792, 65860, 66353}},
        ClickCase{AutoThro, {{AutoThrottleArmed, 0}, {ToGaActive, any}, {ApMaster, 1}, {ApAirspeedHold, any}},
                  {65860, 66353}},
        ClickCase{IasHold, {{AutoThrottleArmed, 0}, {ToGaActive, 1}, {ApMaster, any}, {ApAirspeedHold, 0}},
                  {65861, 65792, 65860, 66353}},
        ClickCase{IasHold, {{AutoThrottleArmed, 1}, {ToGaActive, 1}, {ApMaster, any}, {ApAirspeedHold, 0}},
                  {65861, 66353}},
        ClickCase{IasHold, {{AutoThrottleArmed, 0}, {ToGaActive, 0}, {ApMaster, any}, {ApAirspeedHold, 0}},
                  {65792, 65860, 66353}},
        ClickCase{IasHold, {{AutoThrottleArmed, 1}, {ToGaActive, 0}, {ApMaster, any}, {ApAirspeedHold, 0}},
                  {66353}},
        ClickCase{IasHold, {{AutoThrottleArmed, any}, {ToGaActive, any}, {ApMaster, any}, {ApAirspeedHold, 1}},
                  {66353}},
        // Values that are neither 0.0 nor 1.0 fail both tests.
        ClickCase{AutoThro, {{AutoThrottleArmed, 0.5}, {ToGaActive, 1}, {ApMaster, 0}}, {65860, 66353}},
        ClickCase{ToGa, {{AutoThrottleArmed, nan}, {ToGaActive, nan}}, {}},
        ClickCase{IasHold, {{ApAirspeedHold, nan}, {AutoThrottleArmed, 0}, {ToGaActive, 1}}, {66353}},
        // The auto-throttle push-button toggles airspeed hold whatever it reads: also on.
        ClickCase{AutoThro, {{AutoThrottleArmed, 1}, {ToGaActive, 0}, {ApAirspeedHold, 1}}, {65860, 66353}},
        ClickCase{AutoThro, {{AutoThrottleArmed, 0}, {ApMaster, 1}, {ApAirspeedHold, 1}}, {65860, 66353}}));

INSTANTIATE_TEST_SUITE_P(
    OtherPushButtons, Clicks,
    testing::Values(
        // The master: TO/GA is cancelled first only when both are on.
        ClickCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 1}, {ToGaActive, 1}}, {65861, 65580}},
        ClickCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 1}, {ToGaActive, 0}}, {65580}},
        ClickCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 0}, {ToGaActive, 1}}, {65580}},
        ClickCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 0.5}, {ToGaActive, 1}}, {65580}},
        // Altitude hold: 65706 first when the refreshed value is exactly 1.0.
        ClickCase{"Vt482_Lamp_MIL_AP_AltH", {{ApAltitudeHold, 1}}, {65706, 65726}},
        ClickCase{"Vt482_Lamp_MIL_AP_AltH", {{ApAltitudeHold, 0}}, {65726}},
        ClickCase{"Vt482_Lamp_MIL_AP_AltH", {{ApAltitudeHold, nan}}, {65726}},
        // The mode lamps toggle their mode whatever the master reads; only VSPD HOLD asks for
        // exactly 1.0.
        ClickCase{"Vt482_Lamp_MIL_AP_HDG", {{ApMaster, 0}, {ApHeadingHold, 1}}, {65725}},
        ClickCase{"Vt482_Lamp_MIL_AP_NAV", {{ApMaster, 0}}, {65729}},
        ClickCase{"Vt482_Lamp_MIL_AP_BC", {{ApMaster, 0}}, {65728}},
        ClickCase{"Vt482_Lamp_MIL_AP_APR", {{ApMaster, 1}}, {65724}},
        ClickCase{"Vt482_Lamp_MIL_AP_WingLVL", {{ApMaster, nan}}, {65727}},
        ClickCase{"Vt482_Lamp_MIL_AP_VSpd", {{ApMaster, 1}}, {66100}},
        ClickCase{"Vt482_Lamp_MIL_AP_VSpd", {{ApMaster, 0}}, {}},
        ClickCase{"Vt482_Lamp_MIL_AP_VSpd", {{ApMaster, 0.5}}, {}},
        // The navigation source toggles only while the master reads exactly 1.0.
        ClickCase{"Vt482_Lamp_MIL_AP_GpsNav", {{ApMaster, 1}, {GpsDrivesNav, 1}}, {66375}},
        ClickCase{"Vt482_Lamp_MIL_AP_GpsNav", {{ApMaster, 0}}, {}},
        ClickCase{"Vt482_Lamp_MIL_AP_GpsNav", {{ApMaster, nan}}, {}},
        // Auto-coordination, on from the start: the first click switches it off, avionics or not.
        ClickCase{"Vt482_Lamp_MIL_AP_AutoCoord", {{AvionicsMaster, 0}}, {65952}}));

// Before the first refresh every value is 0.0: the master lamp is dark and a click sends the
// master toggle alone.
TEST(Master, BeforeTheFirstRefresh) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_AP_Master");
    g.host.start();
    g.host.set_token(ApMaster, 1.0);
    g.host.set_token(ToGaActive, 1.0);
    g.host.click(m, 0);
    EXPECT_EQ(event_ids(g.host), std::vector<u32>{65580});
    EXPECT_EQ(g.host.call_element(m, 1).value, 0.0);
}

// ---- Pre-update rules: resent on every refresh on which their condition still holds ---------

struct RuleCase {
    const char* gauge;
    std::vector<Input> inputs;
    std::vector<u32> each_refresh;  // sent on each of three refreshes in a row
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.gauge;
    for (const Input& i : c.inputs) *os << " " << i.token << "=" << i.value;
}

class Rules : public testing::TestWithParam<RuleCase> {};

TEST_P(Rules, SentOnEveryRefreshWhileTheConditionHolds) {
    const RuleCase& c = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    g.host.start();
    for (const Input& i : c.inputs) g.host.set_token(i.token, i.value);
    for (int refresh = 0; refresh < 3; ++refresh) {
        g.host.clear_logs();
        g.host.send(m, frame::ServiceMessageRefresh);
        EXPECT_EQ(event_ids(g.host), c.each_refresh) << "refresh " << refresh;
        EXPECT_TRUE(g.host.sounds().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Autopilot, Rules,
    testing::Values(
        // The master disarms the auto-throttle while it is off.
        RuleCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 0}, {AutoThrottleArmed, 1}}, {65860}},
        RuleCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 1}, {AutoThrottleArmed, 1}}, {}},
        RuleCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 0}, {AutoThrottleArmed, 0}}, {}},
        RuleCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, nan}, {AutoThrottleArmed, 1}}, {}},
        RuleCase{"Vt482_Lamp_MIL_AP_Master", {{ApMaster, 0}, {AutoThrottleArmed, 0.5}}, {}},
        // TO/GA is cancelled while the auto-throttle is not armed.
        RuleCase{ToGa, {{AutoThrottleArmed, 0}, {ToGaActive, 1}}, {65861}},
        RuleCase{ToGa, {{AutoThrottleArmed, 1}, {ToGaActive, 1}}, {}},
        RuleCase{ToGa, {{AutoThrottleArmed, 0}, {ToGaActive, 0}}, {}},
        RuleCase{ToGa, {{AutoThrottleArmed, nan}, {ToGaActive, 1}}, {}},
        RuleCase{ToGa, {{AutoThrottleArmed, 0}, {ToGaActive, 0.5}}, {}},
        // No other module has a rule.
        RuleCase{AutoThro, {{AutoThrottleArmed, 1}, {ToGaActive, 1}}, {}},
        RuleCase{IasHold, {{AutoThrottleArmed, 0}, {ToGaActive, 1}}, {}}));

// The rule runs whether the lamp-test copy was made or not, and after it.
TEST(PreUpdateRule, RunsWithAndWithoutTheLampTestCopy) {
    for (bool published : {false, true}) {
        test::GaugeHost g;
        host::Module& m = g.load(ToGa);
        if (published) g.host.publish("lamptest", 2);
        g.host.start();
        g.host.set_token(ToGaActive, 1.0);
        g.host.update();
        EXPECT_EQ(event_ids(g.host), std::vector<u32>{65861});
        EXPECT_EQ(m.result(1).value, 1.0);
    }
}

// ---- Auto-coordination: its own state and its start event ----------------------------------

TEST(AutoCoordination, StartsOnOnceAndFollowsItsOwnClicks) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_AP_AutoCoord");
    g.host.update();  // not started: nothing yet
    EXPECT_TRUE(g.host.events().empty());
    g.host.start();
    EXPECT_EQ(event_ids(g.host), std::vector<u32>{65953});
    g.host.clear_logs();
    g.host.send(m, frame::ServiceMessageStart);
    EXPECT_TRUE(g.host.events().empty()) << "a second start sends nothing";

    g.host.set_token(AvionicsMaster, 1.0);
    g.host.update();
    EXPECT_EQ(m.result(1).value, 1.0);
    // Two clicks: off, then on; the lamp follows at once, with no token to wait for.
    const std::vector<u32> sent[] = {{65952}, {65953}};
    const double shown[] = {0.0, 1.0};
    for (int i = 0; i < 2; ++i) {
        g.host.clear_logs();
        g.host.click(m, 0);
        EXPECT_EQ(event_ids(g.host), sent[i]);
        EXPECT_EQ(g.host.sounds(), std::vector<SoundCall>{SwitchClick});
        EXPECT_EQ(g.host.call_element(m, 1).value, shown[i]);
    }
}

// ---- Displays -------------------------------------------------------------------------------

struct TextCase {
    const char* gauge;
    u32 token;
    double value;
    std::optional<i32> lamp_test;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.gauge << " " << c.value;
    if (c.lamp_test) *os << " lamptest=" << *c.lamp_test;
}

class Texts : public testing::TestWithParam<TextCase> {};

// The text is printed on every call, whether the shutter covers it or not, and the callback
// returns 0.
TEST_P(Texts, Printed) {
    const TextCase& c = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    if (c.lamp_test) g.host.publish("lamptest", *c.lamp_test);
    g.host.start();
    g.host.set_token(c.token, c.value);
    g.host.update();
    EXPECT_EQ(m.result(1).text, c.text);
    EXPECT_EQ(m.result(1).value, 0.0);
    EXPECT_EQ(g.host.text_overruns(), 0);
}

constexpr const char* Ias = "Vt482_Lamp_MIL_AP_Disp_IAS";
constexpr const char* VSpd = "Vt482_Lamp_MIL_AP_Disp_VSpd";
constexpr const char* Alt = "Vt482_Lamp_MIL_AP_Disp_Alt";

INSTANTIATE_TEST_SUITE_P(
    Autopilot, Texts,
    testing::Values(
        TextCase{Ias, ApSelectedAirspeed, 85.0, {}, "085 KNTS"},
        TextCase{Ias, ApSelectedAirspeed, 250.0, {}, "250 KNTS"},
        TextCase{Ias, ApSelectedAirspeed, 1250.0, {}, "1250 KNTS"},
        TextCase{Ias, ApSelectedAirspeed, 84.5, {}, "084 KNTS"},
        TextCase{Ias, ApSelectedAirspeed, 85.5, {}, "086 KNTS"},
        TextCase{VSpd, ApSelectedVerticalSpeed, -700.0, {}, "-0700 VS"},
        TextCase{VSpd, ApSelectedVerticalSpeed, 1500.0, {}, "01500 VS"},
        TextCase{VSpd, ApSelectedVerticalSpeed, 0.0, {}, "00000 VS"},
        TextCase{Alt, ApSelectedAltitude, 9500.0, {}, "09500 Ft"},
        // Narrowed to a 32-bit float before printing.
        TextCase{Alt, ApSelectedAltitude, 16777217.0, {}, "16777216 Ft"},
        // The longest texts: the largest finite 32-bit floats, and what lies beyond them.
        TextCase{Ias, ApSelectedAirspeed, -FLT_MAX, {}, "-340282346638528859811704183484516925440 KNTS"},
        TextCase{VSpd, ApSelectedVerticalSpeed, -FLT_MAX, {}, "-340282346638528859811704183484516925440 VS"},
        TextCase{Alt, ApSelectedAltitude, FLT_MAX, {}, "340282346638528859811704183484516925440 Ft"},
        TextCase{Alt, ApSelectedAltitude, -1e300, {}, " -inf Ft"},
        TextCase{Ias, ApSelectedAirspeed, nan, {}, "nan KNTS"},
        TextCase{VSpd, ApSelectedVerticalSpeed, nan, {}, "  nan VS"},
        // The test figures, at any level above 0, whatever the tokens read.
        TextCase{Ias, ApSelectedAirspeed, 250.0, 1, "888 KNTS"},
        TextCase{Ias, ApSelectedAirspeed, nan, 2, "888 KNTS"},
        TextCase{VSpd, ApSelectedVerticalSpeed, -700.0, 2, "88888 VS"},
        TextCase{VSpd, ApSelectedVerticalSpeed, -700.0, 3, "88888 VS"},
        TextCase{Alt, ApSelectedAltitude, 9500.0, 1, "88888 Ft"},
        TextCase{Alt, ApSelectedAltitude, 9500.0, 0, "09500 Ft"},
        TextCase{Alt, ApSelectedAltitude, 9500.0, -1, "09500 Ft"}));

// The vertical-speed display opens on altitude hold, not on the vertical-speed hold it
// refreshes; the altitude display opens on altitude hold too.
TEST(Displays, VerticalSpeedFigureShowsOnAltitudeHold) {
    test::GaugeHost g;
    host::Module& vspd = g.load(VSpd);
    host::Module& alt = g.load(Alt);
    g.host.start();
    g.host.set_token(ApVerticalSpeedHold, 1.0);
    g.host.update();
    EXPECT_EQ(vspd.result(2).value, 0.0);
    EXPECT_EQ(alt.result(2).value, 0.0);
    g.host.set_token(ApAltitudeHold, 1.0);
    g.host.update();
    EXPECT_EQ(vspd.result(2).value, 1.0);
    EXPECT_EQ(alt.result(2).value, 1.0);
}

// Each half sends its one step and plays its sound, covered or not, powered or not; the altitude
// display's left half spells the set click in other letter case.
TEST(Displays, HalvesStepOnceEach) {
    struct Half {
        const char* gauge;
        size_t area;
        u32 event;
        SoundCall sound;
    };
    const Half halves[] = {
        {Ias, 0, 65897, SetClick},          {Ias, 1, 65896, SetClick},  {VSpd, 0, 65895, SetClick},
        {VSpd, 1, 65894, SetClick},         {Alt, 0, 65893, SetClickOtherCase}, {Alt, 1, 65892, SetClick},
    };
    for (const Half& h : halves) {
        SCOPED_TRACE(std::string(h.gauge) + " area " + std::to_string(h.area));
        test::GaugeHost g;
        host::Module& m = g.load(h.gauge);
        g.host.start();
        g.host.set_token(MainBusVoltage, 0.0);
        g.host.update();
        ASSERT_EQ(m.result(2).value, 0.0) << "covered";
        g.host.clear_logs();
        EXPECT_EQ(g.host.click(m, h.area), 0u);
        EXPECT_EQ(event_ids(g.host), std::vector<u32>{h.event});
        EXPECT_EQ(g.host.sounds(), std::vector<SoundCall>{h.sound});
    }
}

// ---- Sounds ---------------------------------------------------------------------------------

// Without the sound module every click still sends its events, and nothing plays.
TEST(Sounds, ClicksSendWithoutTheSoundModule) {
    std::vector<std::pair<const char*, size_t>> areas;
    for (const char* b : PushButtons) areas.push_back({b, 0});
    for (const char* d : Displays) areas.insert(areas.end(), {{d, 0}, {d, 1}});
    for (const auto& [gauge, area] : areas) {
        SCOPED_TRACE(std::string(gauge) + " area " + std::to_string(area));
        std::vector<u32> sent[2];
        for (bool sound : {true, false}) {
            test::GaugeHost g(sound);
            host::Module& m = g.load(gauge);
            g.host.start();
            g.host.set_token(ApMaster, 1.0);
            g.host.update();
            g.host.clear_logs();
            g.host.click(m, area);
            sent[sound] = event_ids(g.host);
            EXPECT_EQ(g.host.sounds().size(), sound ? 1u : 0u);
        }
        EXPECT_EQ(sent[0], sent[1]);
        EXPECT_FALSE(sent[0].empty());
    }
}

// Both spellings of the set click, and the switch click, name one file each among the sounds
// the build makes, found as the simulator's platform finds them: without regard to case.
TEST(Sounds, EveryPathNamesAFileWhateverTheCase) {
    const std::string folder = GAUGE_MODULE_DIR;
    const std::string set = host::find_sound_file(folder, "sound\\Vt482_SetClick.wav");
    ASSERT_FALSE(set.empty());
    EXPECT_EQ(host::find_sound_file(folder, "sound\\vt482_setClick.wav"), set);
    EXPECT_EQ(host::find_sound_file(folder, "SOUND/VT482_SETCLICK.WAV"), set);
    EXPECT_FALSE(host::find_sound_file(folder, "sound\\Vt482_SwClick.wav").empty());
    EXPECT_TRUE(host::find_sound_file(folder, "sound\\Vt482_NoSuchClick.wav").empty());
    EXPECT_TRUE(host::find_sound_file(folder, "sound\\..\\sound\\Vt482_SetClick.wav").empty());
}

}  // namespace
}  // namespace autopilot
