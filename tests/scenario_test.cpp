// The cockpit's reading of its text files and its run of a scenario, in both builds: the page
// of formats kept equal to the readers' own tables, the byte-order mark, a run whose memory
// does not grow with its length, and the default flight, whose gauges agree with each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>

#include "host/formats.h"
#include "host/layout.h"
#include "host/names.h"
#include "host/scenario.h"
#include "host/text_file.h"
#include "support.h"

// Live heap bytes of the whole program, counted in its own allocation functions.
namespace {
long long live_bytes = 0;
constexpr std::size_t Header = 16;
}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size + Header);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    live_bytes += static_cast<long long>(size);
    return static_cast<char*>(block) + Header;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    void* block = static_cast<char*>(p) - Header;
    live_bytes -= static_cast<long long>(*static_cast<std::size_t*>(block));
    std::free(block);
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

TEST(Formats, ThePageIsTheOneTheReadersMake) {
    std::ifstream in(COCKPIT_DATA_DIR "/FORMATS.md", std::ios::binary);
    const std::string page(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(page == host::formats_page())
        << "host/panel/FORMATS.md differs from what the readers say; write it again with\n"
           "  build/native/host/cockpit --formats > host/panel/FORMATS.md";
    for (const host::NamedId& t : host::token_names())
        EXPECT_NE(page.find(std::string("| `") + t.name + "` | " + std::to_string(t.number) + " | " + t.meaning),
                  std::string::npos)
            << t.name;
    // Every example on the page is read as it stands.
    for (const host::StatementHelp& s : host::scenario_statements()) {
        host::Scenario scenario;
        std::string error;
        EXPECT_TRUE(host::parse_scenario(s.example, "f", scenario, &error)) << s.example << ": " << error;
    }
    std::string layout_text = "panel 2400 1430\n";
    for (const host::LayoutStatementHelp& s : host::layout_statements())
        if (std::string(s.example).rfind("panel", 0) != 0) layout_text += std::string(s.example) + "\n";
    host::Layout layout;
    std::string error;
    EXPECT_TRUE(host::parse_layout(layout_text, "f", layout, &error)) << error;
}

TEST(Reading, NamesComeFromTheOneList) {
    frame::u32 number = 0;
    EXPECT_TRUE(host::token_by_name("LimitAirspeed", number));
    EXPECT_EQ(number, frame::token::LimitAirspeed);
    EXPECT_TRUE(host::event_by_name("ToggleFuelPump", number));
    EXPECT_EQ(number, frame::event::ToggleFuelPump);
    EXPECT_EQ(host::event_name(frame::event::ToggleGear), "ToggleGear");
    EXPECT_EQ(host::event_name(0x10001), "");
    EXPECT_TRUE(host::token_by_name("759", number));
    EXPECT_EQ(number, 759u);
}

// Tokens the modules read and events they send that were once written by number only (the
// default flight's among them): each has a name, and a scenario reads the name as the number.
TEST(Reading, EveryTokenAndEventTheGaugesUseHasAName) {
    for (frame::u32 token : {70u, 84u, 86u, 156u, 313u, 317u, 551u, 552u, 614u, 759u, 836u, 849u, 850u, 851u, 852u,
                             854u, 273u, 288u, 887u, 363u}) {
        const host::NamedId* named = nullptr;
        for (const host::NamedId& t : host::token_names())
            if (t.number == token) named = &t;
        if (!named) {
            ADD_FAILURE() << "token " << token << " has no name";
            continue;
        }
        host::Scenario by_name, by_number;
        std::string error;
        ASSERT_TRUE(host::parse_scenario(std::string("ramp 2 ") + named->name + " 5\n", "f", by_name, &error)) << error;
        ASSERT_TRUE(host::parse_scenario("ramp 2 " + std::to_string(token) + " 5\n", "f", by_number, &error)) << error;
        EXPECT_EQ(by_name.steps[0].tokens, by_number.steps[0].tokens) << named->name;
    }
    for (frame::u32 event : {66079u, 66241u, 66242u, 65706u, 65766u, 66305u, 66306u, 66307u, 66308u, 66309u, 66310u,
                             66313u, 65792u, 65591u, 65732u, 65862u, 65866u, 66327u, 66378u, 66531u})
        EXPECT_NE(host::event_name(event), "") << event;
}

TEST(Reading, ByteOrderMarkAndShownValues) {
    host::Scenario s;
    std::string error;
    EXPECT_TRUE(host::parse_scenario("\xEF\xBB\xBF" "frame a\n", "f", s, &error)) << error;
    host::Layout l;
    EXPECT_TRUE(host::parse_layout("\xEF\xBB\xBF" "panel 10 10\n", "f", l, &error)) << error;
    // A mark anywhere else is an unknown statement, shown escaped.
    EXPECT_FALSE(host::parse_scenario("frame a\n\xEF\xBB\xBF" "frame b\n", "f", s, &error));
    EXPECT_EQ(error, "f:2: unknown statement \"\\xEF\\xBB\\xBFframe\" (expected token, named, lamptest, update, ramp, "
                     "click, frame, respond or say)");
    EXPECT_EQ(host::shown(std::string(50, 'a')), "\"" + std::string(40, 'a') + "...\"");
    EXPECT_EQ(host::shown("a\"b\\\x7F"), "\"a\\\"b\\\\\\x7F\"");
}

// The command's way of running (no call log, the log streamed to its file): what the run holds
// after 10,100 updates is what it held after 100.
TEST(ScenarioRun, MemoryStaysFlatHoweverManyUpdates) {
    test::GaugeHost g;
    for (const char* name : {"Vt482_Ind_VSI", "Vt482_Lamp_MIL_Avionics", "Vt482_Ind_HSI"}) g.load(name);
    g.host.set_call_log(false);
    g.host.start();
    std::ostringstream null_sink;
    null_sink.setstate(std::ios::badbit);
    auto run = [&](const char* text) {
        host::Scenario s;
        std::string error;
        ASSERT_TRUE(host::parse_scenario(text, "f", s, &error)) << error;
        host::ScenarioRun r(g.host, s, &null_sink);
        ASSERT_TRUE(r.run(nullptr, &error)) << error;
    };
    run("token MainBusVoltage 28\nupdate 100\nclick Vt482_Lamp_MIL_Avionics 0\nframe a\n");
    const long long after_100 = live_bytes;
    run("token MainBusVoltage 28\nupdate 10000\nclick Vt482_Lamp_MIL_Avionics 0\nframe a\n");
    EXPECT_EQ(live_bytes, after_100);
    EXPECT_TRUE(g.host.service_calls().empty());
    EXPECT_TRUE(g.host.events().empty()) << "the events are emptied as the streamed log reads them";
}

// The default flight as the cockpit runs it, with every placed gauge: at each frame two gauges
// that show one quantity read the same within a readout's step, and the g excursion is pictured
// at its peak.
TEST(DefaultFlight, GaugesShowingOneQuantityReadAlikeInEveryFrame) {
    std::string error;
    host::Layout layout;
    ASSERT_TRUE(host::read_layout(COCKPIT_DATA_DIR "/cockpit.layout", layout, &error)) << error;
    host::Scenario scenario;
    ASSERT_TRUE(host::read_scenario(COCKPIT_DATA_DIR "/default.scenario", scenario, &error)) << error;
    test::GaugeHost g;
    g.host.set_call_log(false);
    for (const host::Placement& p : layout.gauges) g.load(p.gauge);
    host::publish_outside_and_start(g.host, scenario);
    auto at = [&](const char* gauge, size_t element) -> const host::ElementResult& {
        return g.host.find(gauge)->result(element);
    };
    auto token = [&](frame::u32 t) { return g.host.token(t); };
    // Chain positions of the elements compared (0 is the face).
    constexpr const char *Hud = "Hud_verde", *Adi = "Qwn_Tamrix_ADIv2", *Hsi = "Vt482_Ind_HSI",
                         *Fuel = "Vt482_Ind_FQ_Kg", *GMeter = "Vt482_Ind_GMet";
    enum : size_t { HudRose = 1, HudAirspeed = 2, HudAltitude = 4, HudLadder = 5, HudPercent = 6, HudVsCaret = 7,
                    HudRadarHeight = 10, HudWind = 12, HudBearing2 = 13, HudBearing1 = 14, HudBug = 16,
                    HudNavBearing = 21, HudTas = 24, HudWaypoint = 25 };
    // Feet per minute, as far as the head-up display's caret reaches (2000 x 1/256 m/s).
    const double caret_stop = 2000 / 256.0 / 0.3048 * 60;
    auto on_caret = [&](double feet_per_minute) { return std::clamp(feet_per_minute, -caret_stop, caret_stop); };
    bool peak_pictured = false;
    size_t frames = 0;
    auto check = [&](const std::string& frame, std::string*) {
        SCOPED_TRACE(frame);
        ++frames;
        // Radar height: the same feet, or beyond both scales.
        const double window = at("Vt482_Ind_RadAlt", 4).value;
        if (window == 3) {
            EXPECT_GT(at(Hud, HudRadarHeight).value, 1500);
        } else if (window != 0) {
            EXPECT_NEAR(at(Hud, HudRadarHeight).value, at("Vt482_Ind_RadAlt", 1).value, 1);
        }
        // Engine speed: the dial's needle stops at 100.5 %, its units needle goes on.
        const double percent = at(Hud, HudPercent).value, rpm = at("Vt482_Ind_Turb_RPM", 1).value;
        if (rpm < 100.5) {
            EXPECT_NEAR(percent, rpm, 0.5);
        } else {
            EXPECT_NEAR(std::fmod(percent, 10), at("Vt482_Ind_Turb_RPM", 2).value, 0.5);
        }
        // Airspeed, true airspeed (each printed with its own factor), altitude, vertical speed.
        EXPECT_NEAR(at(Hud, HudAirspeed).value, at("Vt482_Ind_ASI_Mac", 6).value, 0.5);
        EXPECT_EQ(std::stod(at(Hud, HudTas).text), std::stod(at("Vt482_Ind_ASI_Mac", 4).text));
        const double altimeter = 10000 * at("Vt482_Ind_ALT_mb", 3).y + 1000 * at("Vt482_Ind_ALT_mb", 2).y +
                                 at("Vt482_Ind_ALT_mb", 7).value;
        EXPECT_NEAR(at(Hud, HudAltitude).value, altimeter, 1);
        EXPECT_NEAR(on_caret(at(Hud, HudVsCaret).y / 256 / 0.3048 * 60),
                    on_caret((at("Vt482_Ind_VSI", 1).value - 6) * 1000), 10);
        // Pitch and bank on both attitude displays and the pitch dial.
        EXPECT_EQ(at(Hud, HudLadder).y, at(Adi, 1).y);
        EXPECT_EQ(at(Hud, HudLadder).rotation, at(Adi, 1).rotation);
        EXPECT_EQ(at(Hud, HudLadder).y, at("Vt482_Ind_NoseUD", 1).value);
        // Heading (the situation indicator's card shows it powered only), heading bug, bearings.
        if (!at(Hsi, 8).hidden) {
            EXPECT_NEAR(90 - at(Hsi, 1).value, at(Hud, HudRose).rotation, 1);
        }
        EXPECT_NEAR(at(Hud, HudBug).value, at(Hsi, 12).value, 1);
        if (!at(Hud, HudBearing1).hidden) {
            EXPECT_EQ(at(Hud, HudBearing1).value, at(Hsi, 13).value);
        }
        if (!at(Hud, HudBearing2).hidden) {
            EXPECT_EQ(at(Hud, HudBearing2).value, at(Hsi, 18).value);
        }
        // The wind against the nose: the head-up display's arrow points where it blows to.
        EXPECT_NEAR(at("Vt482_Ind_Amb_Inf", 7).value, at(Hud, HudWind).value + 180, 1);
        // The waypoint, while the GPS drives the head-up display (its distance in kilometres).
        if (!at(Hud, HudWaypoint).hidden && g.host.named("lamptest").value_or(0) == 0) {
            EXPECT_NEAR(at(Hud, HudNavBearing).value, std::stod(at("Vt482_Ind_Info2", 3).text.substr(3)), 1);
            EXPECT_NEAR(at(Hud, HudWaypoint).value * 1000 / 1852, std::stod(at("Vt482_Ind_Info2", 2).text.substr(2)),
                        0.1);
        }
        // Fuel: the total on ALL is what the tanks hold (US gallons at 3.02832 kg).
        if (at(Fuel, 3).value == 2 && g.host.named("lamptest").value_or(0) == 0) {
            using namespace frame::token;
            double gallons = token(CenterTankQuantity);
            for (auto [level, capacity] : {std::pair{FuselageTankLevel, FuselageTankCapacity},
                                           {LeftTipTankLevel, LeftTipTankCapacity},
                                           {RightTipTankLevel, RightTipTankCapacity},
                                           {LeftPylonTankLevel, LeftPylonTankCapacity},
                                           {RightPylonTankLevel, RightPylonTankCapacity}})
                gallons += token(level) / 8388608 * token(capacity);
            EXPECT_NEAR(std::stod(at(Fuel, 2).text), gallons * 3.02832, 1);
        }
        const double g_index = at(GMeter, 1).value;
        if (g_index > 6 && at(GMeter, 6).value == std::trunc(g_index)) peak_pictured = true;
        return true;
    };
    host::ScenarioRun run(g.host, scenario);
    ASSERT_TRUE(run.run(check, &error)) << error;
    EXPECT_EQ(frames, scenario.frames().size());
    EXPECT_TRUE(peak_pictured) << "no frame shows the g needle at its peak pointer";
}

}  // namespace
