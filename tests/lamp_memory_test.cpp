// The lamps with memory and partners: the landing-gear lamp with its latched damage, crash and
// wind sounds and the gear state "vt482gea"; the brake, take-off trim and steering lamps that
// read it; the flaps lamp; the speed-brake switch and its five steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

#include "host/library.h"
#include "host/sound/sound_log.h"
#include "lamp_support.h"

namespace lamps {
namespace {

using namespace frame::token;
using host::EventRecord;
using host::ServiceCall;
using host::SoundCall;

constexpr const char* Gear = "Vt482_Lamp_MIL_Gear";
constexpr const char* GBrakes = "Vt482_Lamp_MIL_GBrakes";
constexpr const char* PBrakes = "Vt482_Lamp_MIL_PBrakes";
constexpr const char* TkOffTrim = "Vt482_Lamp_Mil_TkOffTrim";
constexpr const char* Steer = "Vt482_Lamp_MIL_Steer";
constexpr const char* Flaps = "Vt482_Lamp_MIL_Flaps";
constexpr const char* SpdBrakes = "Vt482_Lamp_MIL_SpdBrakes";

const SoundCall SwitchClick{SoundCall::Play, "sound\\Vt482_SwClick.wav", "", 0};
const SoundCall Crash{SoundCall::Play, "sound\\Vt482_gearcrash.wav", "", 0};
const SoundCall WindOn{SoundCall::Play, "sound\\Vt482_Wind_Slow.wav", "1", 1};
const SoundCall WindOff{SoundCall::Stop, "", "1", 0};

TEST_P(Lamp, State) { check(GetParam()); }

// The events one module sent, without the module's name.
struct Sent {
    u32 event;
    i32 value;
    bool operator==(const Sent&) const = default;
};
void PrintTo(const Sent& s, std::ostream* os) { *os << "(" << s.event << ", " << s.value << ")"; }

std::vector<Sent> sent(const host::Host& h, const std::string& module) {
    std::vector<Sent> out;
    for (const EventRecord& e : h.events())
        if (e.module == module) out.push_back({e.event, e.value});
    return out;
}

size_t count(const std::vector<SoundCall>& sounds, const SoundCall& call) {
    return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), call));
}

// Where the sounds of one call stand against its events: for each event sent, how many sounds
// the module had already made in the same call. Reads the stand-in sound module's own log, which
// the host empties once each of its calls (an update, a message, a click) is done; only for
// hosts with the sound module and one module that makes sounds.
class SoundsBeforeEvents {
public:
    explicit SoundsBeforeEvents(host::Host& h) {
        std::string error;
        library_ = host::open_plain_library(GAUGE_SOUND_MODULE, &error);
        EXPECT_NE(library_, nullptr) << error;
        auto log_of = reinterpret_cast<host::SoundLog* (*)()>(host::plain_library_symbol(library_, "GaugeSoundStandInLog"));
        log_ = log_of();
        h.set_responder([this](host::Host&, const EventRecord&) { counts.push_back(log_->count); });
    }
    ~SoundsBeforeEvents() { host::close_plain_library(library_); }
    std::vector<u32> counts;

private:
    void* library_ = nullptr;
    host::SoundLog* log_ = nullptr;
};

// A host with one lamp loaded and started, the main bus powered, "lamptest" published at 0.
struct OneLamp {
    explicit OneLamp(const char* gauge, bool sound = true) : g(sound), m(g.load(gauge)) {
        g.host.publish("lamptest", 0);
        g.host.start();
        g.host.set_token(MainBusVoltage, Powered);
    }
    // One update; the icon's state.
    double update() {
        g.host.update();
        return m.result(1).value;
    }
    test::GaugeHost g;
    host::Module& m;
};

// ---- Records and pictures -------------------------------------------------------------------

struct Box {
    i32 x, y, width, height;
};

struct Area {
    Box box;
    i32 cursor;
    u32 flags;
};

struct LampRecord {
    const char* gauge;
    u32 plate;
    u32 icon_base;
    const char* faces;  // one letter per state: U unlit, W white, G green, O orange, Y yellow, R red
    u32 token;          // the icon's own source token
    std::vector<u32> refreshed;
    std::vector<std::string> registered;
    std::vector<std::string> bound;
    std::vector<Area> areas;
};

void PrintTo(const LampRecord& r, std::ostream* os) { *os << r.gauge; }

class Records : public testing::TestWithParam<LampRecord> {};

TEST_P(Records, ElementsAndClickAreas) {
    const LampRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    EXPECT_STREQ(m.header()->gauge_name, r.gauge);
    ASSERT_EQ(m.elements().size(), 2u);
    const frame::ElementHeader* plate = m.elements()[0];
    EXPECT_EQ(plate->element_kind, frame::ElementKindStaticImage);
    EXPECT_EQ(plate->bitmap_id, r.plate);
    EXPECT_EQ(plate->position_x | plate->position_y, 0);
    EXPECT_EQ(plate->image_flags, frame::ImageFlagsPlain);
    ASSERT_EQ(m.elements()[1]->element_kind, frame::ElementKindIcon);
    const auto* icon = reinterpret_cast<const frame::IconElement*>(m.elements()[1]);
    EXPECT_EQ(icon->header.bitmap_id, r.icon_base);
    EXPECT_EQ(icon->header.position_x | icon->header.position_y, 0);
    EXPECT_EQ(icon->header.offset_x | icon->header.offset_y, 0);
    EXPECT_EQ(icon->header.image_flags, frame::ImageFlagsPlain);
    EXPECT_EQ(icon->header.next_list, nullptr);
    EXPECT_EQ(icon->host_code, frame::IconHostCode);
    EXPECT_EQ(icon->state_count, std::strlen(r.faces));
    EXPECT_EQ(icon->source_variable.token, r.token);

    std::vector<u32> kinds;
    for (const frame::MouseArea* a : m.mouse_records()) kinds.push_back(a->area_kind);
    std::vector<u32> expected_kinds = {frame::MouseAreaBegin};
    expected_kinds.insert(expected_kinds.end(), r.areas.size(), frame::MouseAreaChild);
    expected_kinds.insert(expected_kinds.end(), {frame::MouseAreaEnd, frame::MouseAreaListEnd});
    ASSERT_EQ(kinds, expected_kinds);
    for (size_t i = 0; i < r.areas.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "click area " << i);
        const frame::MouseArea* a = m.click_areas().at(i);
        const Area& e = r.areas[i];
        EXPECT_EQ(a->x, e.box.x);
        EXPECT_EQ(a->y, e.box.y);
        EXPECT_EQ(a->width, e.box.width);
        EXPECT_EQ(a->height, e.box.height);
        EXPECT_EQ(a->cursor, e.cursor);
        EXPECT_EQ(a->mouse_flags, e.flags);
        EXPECT_NE(a->callback, nullptr);
    }
}

// Register (publishers only) and bind in the lamp's order, refreshes in its order and nothing
// else on an update without callbacks, unregistering at release.
TEST_P(Records, NamesAndRefreshOrder) {
    const LampRecord& r = GetParam();
    // The speed brake sends its start command from its one-time block.
    check_names_and_refresh_order(r.gauge, r.registered, r.bound, r.refreshed, /*start_events=*/true);
}

TEST_P(Records, Pictures) {
    const LampRecord& r = GetParam();
    check_pictures(r.gauge, r.plate, r.icon_base, r.faces);
}

using frame::CursorAction;
using frame::CursorDecrease;
using frame::CursorIncrease;
using frame::MouseFlagsClick;
using frame::MouseFlagsKnob;

INSTANTIATE_TEST_SUITE_P(
    MemoryLamps, Records,
    testing::Values(LampRecord{Gear,
                               0x1200,
                               0x100,
                               "UGROY",
                               GearPosition,
                               {MainBusVoltage, IndicatedAirspeed, 780},
                               {"vt482gea"},
                               {"lamptest"},
                               {{{9, 9, 130, 28}, CursorIncrease, MouseFlagsClick}}},
                    LampRecord{GBrakes,
                               0x100,
                               0x1100,
                               "UGR",
                               WheelBrakePosition,
                               {IndicatedAirspeed, ParkingBrakePosition, MainBusVoltage, TrueAirspeed},
                               {"vt482gbr"},
                               {"lamptest", "vt482gea"},
                               {{{10, 9, 125, 31}, CursorIncrease, MouseFlagsKnob}}},
                    LampRecord{PBrakes,
                               0x1200,
                               0x100,
                               "UGR",
                               ParkingBrakePosition,
                               {MainBusVoltage, IndicatedAirspeed, TrueAirspeed},
                               {"vt482pbr"},
                               {"lamptest", "vt482gea"},
                               {{{6, 5, 137, 35}, CursorAction, MouseFlagsClick}}},
                    LampRecord{TkOffTrim,
                               0x1200,
                               0x100,
                               "UWR",
                               0,
                               {OnGround, 0, MainBusVoltage},
                               {},
                               {"lamptest", "vt482gea"},
                               {{{5, 6, 138, 34}, CursorAction, MouseFlagsClick}}},
                    LampRecord{Steer,
                               0x1200,
                               0x100,
                               "UWYR",
                               OnGround,
                               {MainBusVoltage, IndicatedAirspeed, OnGround},
                               {},
                               {"lamptest", "vt482gea"},
                               {}},
                    LampRecord{Flaps,
                               0x1200,
                               0x100,
                               "UOYR",
                               FlapsPosition,
                               {FlapsPosition, IndicatedAirspeed, MainBusVoltage},
                               {"vt482fla"},
                               {"lamptest"},
                               {{{5, 5, 58, 38}, CursorDecrease, MouseFlagsClick},
                                {{81, 4, 63, 39}, CursorIncrease, MouseFlagsClick}}},
                    LampRecord{SpdBrakes,
                               0x1200,
                               0x100,
                               "UO",
                               0,
                               {326, MainBusVoltage, SpeedBrakePosition, 324, 325, 0},
                               {},
                               {"lamptest"},
                               {{{73, 3, 70, 42}, CursorIncrease, MouseFlagsKnob},
                                {{7, 6, 56, 37}, CursorDecrease, MouseFlagsKnob}}}));

// ---- Landing-gear lamp ------------------------------------------------------------------------

// One callback from a fresh load: the face and "vt482gea".
INSTANTIATE_TEST_SUITE_P(
    GearLamp, Lamp,
    testing::Values(
        // Up, in transit, down and locked; the over-speed checks only down and locked.
        LampCase{Gear, {{GearPosition, 0}, {IndicatedAirspeed, 300}}, {}, 0, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 8000}, {IndicatedAirspeed, 300}}, {}, 3, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 0}}, {}, 1, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 150}}, {}, 1, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 150.5}}, {}, 4, "vt482gea", 1},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 180}}, {}, 4, "vt482gea", 1},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 180.5}}, {}, 2, "vt482gea", 2},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, nan}}, {}, 1, "vt482gea", 0},
        // Positions the rule leaves open: barely off the up lock and below 0 are up, the last
        // stretch before the down lock is in transit, past the lock is down and locked, and a
        // NaN is up.
        LampCase{Gear, {{GearPosition, 5}, {IndicatedAirspeed, 100}}, {}, 0, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 10}, {IndicatedAirspeed, 100}}, {}, 0, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 10.5}, {IndicatedAirspeed, 100}}, {}, 3, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16299.5}, {IndicatedAirspeed, 100}}, {}, 3, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16300}, {IndicatedAirspeed, 200}}, {}, 3, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16382.5}, {IndicatedAirspeed, 200}}, {}, 3, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, -1}, {IndicatedAirspeed, 200}}, {}, 0, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 20000}, {IndicatedAirspeed, 100}}, {}, 1, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 20000}, {IndicatedAirspeed, 160}}, {}, 4, "vt482gea", 1},
        LampCase{Gear, {{GearPosition, 20000}, {IndicatedAirspeed, 200}}, {}, 2, "vt482gea", 2},
        LampCase{Gear, {{GearPosition, nan}, {IndicatedAirspeed, 200}}, {}, 0, "vt482gea", 0},
        // The gate comes first, then the lamp test (1 yellow, 2 red); "vt482gea" is written
        // before either.
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 100}, {MainBusVoltage, 0}}, {}, 0, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 160}, {MainBusVoltage, 0}}, {}, 0, "vt482gea", 1},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 190}, {MainBusVoltage, 0}}, {}, 0, "vt482gea", 2},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 100}, {MainBusVoltage, 0}}, 1, 4, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 100}, {MainBusVoltage, 0}}, 2, 2, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 100}, {MainBusVoltage, 0}}, -1, 0, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 100}, {MainBusVoltage, -1}}, {}, 1, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 100}, {MainBusVoltage, 0.001}}, {}, 1, "vt482gea",
                 0},
        LampCase{Gear, {{GearPosition, 0}, {IndicatedAirspeed, 100}}, 0, 0, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 0}, {IndicatedAirspeed, 100}}, 1, 4, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 0}, {IndicatedAirspeed, 100}}, 2, 2, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 8000}, {IndicatedAirspeed, 100}}, -1, 3, "vt482gea", 0},
        LampCase{Gear, {{GearPosition, 16383}, {IndicatedAirspeed, 190}}, 1, 4, "vt482gea", 2}));

// Down and locked above 180 kt damages the gear for good: red, "vt482gea" 2 and (66079, 0) on
// that callback and every later one whatever the gear and the speed do; one crash sound, after
// the first event; a second start resets nothing.
TEST(GearLamp, DamageLatchesWithOneCrash) {
    OneLamp lamp(Gear);
    host::Host& h = lamp.g.host;
    SoundsBeforeEvents order(h);
    h.set_token(IndicatedAirspeed, 180.5);
    h.set_token(GearPosition, 16383);
    EXPECT_EQ(lamp.update(), 2);
    EXPECT_EQ(sent(h, Gear), (std::vector<Sent>{{66079, 0}}));
    EXPECT_EQ(order.counts, std::vector<u32>{0});  // the crash comes after the event
    EXPECT_EQ(h.sounds(), (std::vector<SoundCall>{Crash, WindOn}));
    EXPECT_EQ(h.named("vt482gea"), 2);

    struct Later {
        double position, ias;
    };
    const Later later[] = {{16383, 181}, {16383, 250}, {0, 250}, {8000, 100}, {0, 0}, {16383, 100}, {16383, 30}};
    for (const Later& l : later) {
        SCOPED_TRACE(testing::Message() << "gear " << l.position << " at " << l.ias << " kt");
        h.clear_logs();
        h.set_token(GearPosition, l.position);
        h.set_token(IndicatedAirspeed, l.ias);
        EXPECT_EQ(lamp.update(), 2);
        EXPECT_EQ(sent(h, Gear), (std::vector<Sent>{{66079, 0}}));
        EXPECT_EQ(count(h.sounds(), Crash), 0u);
        EXPECT_EQ(h.named("vt482gea"), 2);
    }
    h.send(lamp.m, frame::ServiceMessageStart);
    h.clear_logs();
    h.set_token(GearPosition, 0);
    EXPECT_EQ(lamp.update(), 2);
    EXPECT_EQ(sent(h, Gear), (std::vector<Sent>{{66079, 0}}));
    // Dark on a dead bus, still damaged and still sending.
    h.clear_logs();
    h.set_token(MainBusVoltage, 0);
    EXPECT_EQ(lamp.update(), 0);
    EXPECT_EQ(sent(h, Gear), (std::vector<Sent>{{66079, 0}}));
    EXPECT_EQ(h.named("vt482gea"), 2);
}

// The counts of over-speed callbacks are never reset; they must not come back to 1 however long
// the gear or the flaps stay out above the damage speed, so the crash plays once per load.
struct Overspeed {
    const char* gauge;
    u32 position_token;
    double out;  // the position that is out (down and locked, or flaps out)
};
void PrintTo(const Overspeed& o, std::ostream* os) { *os << o.gauge; }
class CrashOncePerLoad : public testing::TestWithParam<Overspeed> {};

TEST_P(CrashOncePerLoad, OverManyOverspeedCallbacks) {
    const Overspeed& o = GetParam();
    for (int load = 0; load < 2; ++load) {  // a fresh load plays it again
        SCOPED_TRACE(testing::Message() << "load " << load);
        OneLamp lamp(o.gauge);
        host::Host& h = lamp.g.host;
        h.set_token(IndicatedAirspeed, 300);
        size_t crashes = 0;
        for (int i = 0; i < 3000; ++i) {
            h.set_token(o.position_token, i % 7 == 0 ? 0 : o.out);  // in and out again now and then
            h.update();
            crashes += count(h.sounds(), Crash);
            h.clear_logs();
        }
        EXPECT_EQ(crashes, 1u);
    }
}
INSTANTIATE_TEST_SUITE_P(MemoryLamps, CrashOncePerLoad,
                         testing::Values(Overspeed{Gear, GearPosition, 16383}, Overspeed{Flaps, FlapsPosition, 5000}));

// The wind starts once, with id "1" and loop 1, when the lamp is lit above 40 kt; it keeps
// playing below 40 kt while lit and stops once when the lamp goes dark.
TEST(GearLamp, WindSoundStartsOnceAndStopsOnce) {
    struct Step {
        double position, ias, bus;
        std::optional<i32> lamp_test;
        std::vector<SoundCall> sounds;
    };
    const std::vector<Step> steps = {
        {16383, 40, Powered, {}, {}},         // lit, but not above 40 kt
        {16383, 41, Powered, {}, {WindOn}},   // starts
        {16383, 41, Powered, {}, {}},         // not again
        {8000, 120, Powered, {}, {}},         // in transit: still playing
        {16383, 20, Powered, {}, {}},         // slower than 40 kt: keeps playing
        {0, 20, Powered, {}, {WindOff}},      // dark: stops
        {0, 100, Powered, {}, {}},            // stays off
        {16383, 100, 0.0, {}, {}},            // dark on a dead bus
        {0, 100, Powered, 1, {WindOn}},       // the lamp test lights it
        {0, 100, Powered, 2, {}},
        {0, 100, 0.0, 1, {}},                 // test over the gate: still lit
        {0, 100, Powered, 0, {WindOff}},      // test over: dark
        {16383, 100, -1.0, {}, {WindOn}},     // a negative bus does not gate
        {16383, 100, 0.0, {}, {WindOff}},
    };
    OneLamp lamp(Gear);
    host::Host& h = lamp.g.host;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        h.clear_logs();
        h.set_token(GearPosition, s.position);
        h.set_token(IndicatedAirspeed, s.ias);
        h.set_token(MainBusVoltage, s.bus);
        if (s.lamp_test) h.publish("lamptest", *s.lamp_test);
        h.update();
        EXPECT_EQ(h.sounds(), s.sounds);
    }
}

// ---- Flaps lamp ---------------------------------------------------------------------------------

// One callback from a fresh load: the face and "vt482fla".
INSTANTIATE_TEST_SUITE_P(
    FlapsLamp, Lamp,
    testing::Values(
        LampCase{Flaps, {{FlapsPosition, 0}, {IndicatedAirspeed, 300}}, {}, 0, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 0.001}, {IndicatedAirspeed, 100}}, {}, 1, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 5000}, {IndicatedAirspeed, 175}}, {}, 1, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 5000}, {IndicatedAirspeed, 175.5}}, {}, 2, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 5000}, {IndicatedAirspeed, 200}}, {}, 2, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 5000}, {IndicatedAirspeed, 200.5}}, {}, 3, "vt482fla", 2},
        LampCase{Flaps, {{FlapsPosition, 5000}, {IndicatedAirspeed, nan}}, {}, 1, "vt482fla", 0},
        // A position not above 0 is passed through as given.
        LampCase{Flaps, {{FlapsPosition, -1}, {IndicatedAirspeed, 300}}, {}, -1, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, nan}, {IndicatedAirspeed, 300}}, {}, nan, "vt482fla", 0},
        // Lamp test (1 yellow, 2 red), then the gate; "vt482fla" is written before either.
        LampCase{Flaps, {{FlapsPosition, 0}}, 1, 2, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 0}}, 2, 3, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 0}}, -1, 0, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 5000}, {IndicatedAirspeed, 250}}, 1, 2, "vt482fla", 2},
        LampCase{Flaps, {{FlapsPosition, 0}, {MainBusVoltage, 0}}, 1, 0, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 0}, {MainBusVoltage, 0}}, 2, 0, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 5000}, {IndicatedAirspeed, 250}, {MainBusVoltage, 0}}, {}, 0, "vt482fla", 2},
        LampCase{Flaps, {{FlapsPosition, 5000}, {MainBusVoltage, -1}}, {}, 1, "vt482fla", 0},
        LampCase{Flaps, {{FlapsPosition, 5000}, {MainBusVoltage, 0.001}}, {}, 1, "vt482fla", 0}));

// Out above 200 kt damages the flaps for good: the crash sound and then (65595, 0) on that
// callback; red, "vt482fla" 2 and the event on every later one, also retracted; no further crash.
TEST(FlapsLamp, DamageLatchesWithOneCrash) {
    OneLamp lamp(Flaps);
    host::Host& h = lamp.g.host;
    SoundsBeforeEvents order(h);
    h.set_token(FlapsPosition, 5000);
    h.set_token(IndicatedAirspeed, 200.5);
    EXPECT_EQ(lamp.update(), 3);
    EXPECT_EQ(sent(h, Flaps), (std::vector<Sent>{{65595, 0}}));
    EXPECT_EQ(order.counts, std::vector<u32>{1});  // the crash comes before the event
    EXPECT_EQ(h.sounds(), (std::vector<SoundCall>{Crash, WindOn}));
    EXPECT_EQ(h.named("vt482fla"), 2);
    const std::pair<double, double> later[] = {{5000, 250}, {0, 250}, {0, 0}, {5000, 100}};
    for (auto [position, ias] : later) {
        SCOPED_TRACE(testing::Message() << "flaps " << position << " at " << ias << " kt");
        h.clear_logs();
        h.set_token(FlapsPosition, position);
        h.set_token(IndicatedAirspeed, ias);
        EXPECT_EQ(lamp.update(), 3);
        EXPECT_EQ(sent(h, Flaps), (std::vector<Sent>{{65595, 0}}));
        EXPECT_EQ(count(h.sounds(), Crash), 0u);
        EXPECT_EQ(h.named("vt482fla"), 2);
    }
    h.send(lamp.m, frame::ServiceMessageStart);
    h.clear_logs();
    EXPECT_EQ(lamp.update(), 3);
    h.set_token(MainBusVoltage, 0);
    EXPECT_EQ(lamp.update(), 0);
    EXPECT_EQ(sent(h, Flaps), (std::vector<Sent>{{65595, 0}, {65595, 0}}));
}

// The wind as on the gear lamp, but the gate comes after the lamp test: a test on a dead bus
// leaves the lamp dark and stops the wind.
TEST(FlapsLamp, WindSoundStartsOnceAndStopsOnce) {
    struct Step {
        double position, ias, bus;
        std::optional<i32> lamp_test;
        std::vector<SoundCall> sounds;
    };
    const std::vector<Step> steps = {
        {-1, 100, Powered, {}, {}},  // a position below 0 passes through as a state not above 0
        {5000, 40, Powered, {}, {}},
        {5000, 41, Powered, {}, {WindOn}},
        {5000, 60, Powered, {}, {}},
        {5000, 10, Powered, {}, {}},
        {0, 10, Powered, {}, {WindOff}},
        {0, 100, Powered, {}, {}},
        {0, 100, Powered, 1, {WindOn}},
        {0, 100, 0.0, 1, {WindOff}},
        {5000, 100, 0.0, {}, {}},
        {5000, 100, Powered, 0, {WindOn}},
        {0, 100, Powered, {}, {WindOff}},
    };
    OneLamp lamp(Flaps);
    host::Host& h = lamp.g.host;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        h.clear_logs();
        h.set_token(FlapsPosition, s.position);
        h.set_token(IndicatedAirspeed, s.ias);
        h.set_token(MainBusVoltage, s.bus);
        if (s.lamp_test) h.publish("lamptest", *s.lamp_test);
        h.update();
        EXPECT_EQ(h.sounds(), s.sounds);
    }
}

// ---- Brake lamps -------------------------------------------------------------------------------

// A lamp that reads "vt482gea", over three updates: the gear state published from outside as
// the landing-gear lamp would, the inputs, and what every update gives: the face, the events
// and sounds of that update, and the lamp's published value where it has one.
struct ReaderCase {
    const char* gauge;
    std::vector<Input> inputs;
    std::optional<i32> lamp_test;
    i32 gear;
    double expected;
    std::vector<Sent> events = {};
    std::vector<SoundCall> sounds = {};
    const char* name = nullptr;
    i32 named = 0;
};
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.gauge;
    for (const Input& i : c.inputs) *os << " " << i.token << "=" << i.value;
    if (c.lamp_test) *os << " lamptest=" << *c.lamp_test;
    *os << " vt482gea=" << c.gear << " gives " << c.expected;
}

class Reader : public testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, EveryUpdate) {
    const ReaderCase& c = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(c.gauge);
    if (c.lamp_test) g.host.publish("lamptest", *c.lamp_test);
    g.host.publish("vt482gea", c.gear);
    g.host.start();
    g.host.set_token(MainBusVoltage, Powered);
    for (const Input& i : c.inputs) g.host.set_token(i.token, i.value);
    for (int update = 0; update < 3; ++update) {
        SCOPED_TRACE(testing::Message() << "update " << update);
        g.host.clear_logs();
        g.host.update();
        EXPECT_TRUE(same_state(m.result(1).value, c.expected)) << "state " << m.result(1).value;
        EXPECT_EQ(sent(g.host, c.gauge), c.events);
        EXPECT_EQ(g.host.sounds(), c.sounds);
        if (c.name) {
            EXPECT_EQ(g.host.named(c.name), std::optional<i32>(c.named)) << c.name;
        }
    }
}

const SoundCall BrakesSound{SoundCall::Play, "sound\\Vt482_Brakes_Sound.wav", "", 0};

INSTANTIATE_TEST_SUITE_P(
    WheelBrakeLamp, Reader,
    testing::Values(
        // Applied from 8000; red above 70 kt (and published); not with the parking brake set.
        ReaderCase{GBrakes, {{WheelBrakePosition, 7999.5}, {IndicatedAirspeed, 100}}, {}, 0, 0, {}, {}, "vt482gbr", 0},
        ReaderCase{GBrakes, {{WheelBrakePosition, 8000}, {IndicatedAirspeed, 70}}, {}, 0, 1, {}, {}, "vt482gbr", 0},
        ReaderCase{GBrakes, {{WheelBrakePosition, 8000}, {IndicatedAirspeed, 70.5}}, {}, 0, 2, {}, {}, "vt482gbr", 1},
        ReaderCase{GBrakes, {{WheelBrakePosition, 8000}, {IndicatedAirspeed, nan}}, {}, 0, 1, {}, {}, "vt482gbr", 0},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {ParkingBrakePosition, 1}, {IndicatedAirspeed, 0}}, {}, 0, 0,
                   {}, {}, "vt482gbr", 0},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {ParkingBrakePosition, 1}, {IndicatedAirspeed, 300}}, {}, 0,
                   0, {}, {}, "vt482gbr", 0},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {ParkingBrakePosition, -1}, {IndicatedAirspeed, 300}}, {},
                   0, 2, {}, {}, "vt482gbr", 1},
        // A NaN brake position is not below 8000: lit.
        ReaderCase{GBrakes, {{WheelBrakePosition, nan}, {IndicatedAirspeed, 50}}, {}, 0, 1},
        // The brakes sound while braking on the move at or below 70 kt, with or without power.
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 50}, {TrueAirspeed, 25}}, {}, 0, 1, {},
                   {BrakesSound}, "vt482gbr", 0},
        ReaderCase{GBrakes,
                   {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 50}, {TrueAirspeed, 25}, {MainBusVoltage, 0}},
                   {},
                   0,
                   0,
                   {},
                   {BrakesSound}},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 50}, {TrueAirspeed, 1.0}}, {}, 0, 1},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 80}, {TrueAirspeed, 40}}, {}, 0, 2, {},
                   {}, "vt482gbr", 1},
        // Published before the gate and the lamp test.
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 80}, {MainBusVoltage, 0}}, {}, 0, 0, {},
                   {}, "vt482gbr", 1},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 80}}, 1, 0, 1, {}, {}, "vt482gbr", 1},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 80}, {MainBusVoltage, -1}}, {}, 0, 2},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 80}, {MainBusVoltage, 0.001}}, {}, 0, 2},
        // Lamp test: level 1 green (with the sound on the move), level 2 red (silent).
        ReaderCase{GBrakes, {{TrueAirspeed, 5}}, 0, 0, 0},
        ReaderCase{GBrakes, {{TrueAirspeed, 5}}, 1, 0, 1, {}, {BrakesSound}},
        ReaderCase{GBrakes, {{TrueAirspeed, 5}}, 2, 0, 2},
        ReaderCase{GBrakes, {{TrueAirspeed, 5}}, -1, 0, 0},
        ReaderCase{GBrakes, {{TrueAirspeed, 5}, {MainBusVoltage, 0}}, 2, 0, 0},
        // A damaged gear: red over the lamp test, dark on a dead bus; other gear states do not
        // act.
        ReaderCase{GBrakes, {}, {}, 2, 2, {}, {}, "vt482gbr", 0},
        ReaderCase{GBrakes, {}, 1, 2, 2},
        ReaderCase{GBrakes, {{MainBusVoltage, 0}}, {}, 2, 0},
        ReaderCase{GBrakes, {}, {}, 1, 0},
        ReaderCase{GBrakes, {}, {}, 3, 0},
        ReaderCase{GBrakes, {{WheelBrakePosition, 16383}, {IndicatedAirspeed, 50}, {TrueAirspeed, 25}}, {}, 2, 2, {},
                   {BrakesSound}}));

INSTANTIATE_TEST_SUITE_P(
    ParkingBrakeLamp, Reader,
    testing::Values(
        // Set: green; set while moving: red, published, the brakes sound, with or without power.
        ReaderCase{PBrakes, {{ParkingBrakePosition, 0}, {TrueAirspeed, 10}}, {}, 0, 0, {}, {}, "vt482pbr", 0},
        ReaderCase{PBrakes, {{ParkingBrakePosition, 1}, {TrueAirspeed, 0.5}}, {}, 0, 1, {}, {}, "vt482pbr", 0},
        ReaderCase{PBrakes, {{ParkingBrakePosition, 1}, {TrueAirspeed, 1.0}}, {}, 0, 1, {}, {}, "vt482pbr", 0},
        ReaderCase{PBrakes, {{ParkingBrakePosition, 1}, {TrueAirspeed, nan}}, {}, 0, 1, {}, {}, "vt482pbr", 0},
        ReaderCase{PBrakes, {{ParkingBrakePosition, 1}, {TrueAirspeed, 1.5}}, {}, 0, 2, {}, {BrakesSound}, "vt482pbr",
                   1},
        ReaderCase{PBrakes, {{ParkingBrakePosition, 0.25}, {TrueAirspeed, 1.5}, {MainBusVoltage, 0}}, {}, 0, 0, {},
                   {BrakesSound}, "vt482pbr", 1},
        ReaderCase{PBrakes, {{ParkingBrakePosition, 1}, {TrueAirspeed, 1.5}, {MainBusVoltage, -1}}, {}, 0, 2, {},
                   {BrakesSound}},
        // The indicated airspeed is refreshed and never read.
        ReaderCase{PBrakes, {{ParkingBrakePosition, 1}, {IndicatedAirspeed, 300}}, {}, 0, 1},
        // A released brake's position is passed through as given.
        ReaderCase{PBrakes, {{ParkingBrakePosition, -1}, {TrueAirspeed, 10}}, {}, 0, -1, {}, {}, "vt482pbr", 0},
        ReaderCase{PBrakes, {{ParkingBrakePosition, nan}, {TrueAirspeed, 10}}, {}, 0, nan, {}, {}, "vt482pbr", 0},
        // A damaged gear shows red, but the lamp test wins over it; the gate over both.
        ReaderCase{PBrakes, {}, {}, 2, 2},
        ReaderCase{PBrakes, {}, 1, 2, 1},
        ReaderCase{PBrakes, {}, 2, 2, 2},
        ReaderCase{PBrakes, {}, -1, 2, 2},
        ReaderCase{PBrakes, {{MainBusVoltage, 0}}, 1, 2, 0},
        ReaderCase{PBrakes, {}, {}, 1, 0},
        // Lamp test: level 1 green, level 2 red; a moving set brake still sounds and publishes.
        ReaderCase{PBrakes, {}, 1, 0, 1},
        ReaderCase{PBrakes, {}, 2, 0, 2},
        ReaderCase{PBrakes, {{ParkingBrakePosition, 1}, {TrueAirspeed, 1.5}}, 1, 0, 1, {}, {BrakesSound}, "vt482pbr",
                   1}));

// ---- Take-off trim and steering lamps ----------------------------------------------------------

const std::vector<Sent> TrimPair = {{65706, 0}, {65766, 0}};
const std::vector<Sent> SteeringOff = {{65612, 0}};

INSTANTIATE_TEST_SUITE_P(
    TakeOffTrimLamp, Reader,
    testing::Values(
        // Lit on the ground; the trim pair on every callback on the ground while the gear state
        // is 0, whatever the power and the lamp test.
        ReaderCase{TkOffTrim, {{OnGround, 1}}, {}, 0, 1, TrimPair},
        ReaderCase{TkOffTrim, {{OnGround, 1}, {MainBusVoltage, 0}}, {}, 0, 0, TrimPair},
        ReaderCase{TkOffTrim, {{OnGround, 1}, {MainBusVoltage, -1}}, {}, 0, 1, TrimPair},
        ReaderCase{TkOffTrim, {{OnGround, 1}}, 2, 0, 2, TrimPair},
        ReaderCase{TkOffTrim, {{OnGround, 1}, {MainBusVoltage, 0}}, 2, 0, 0, TrimPair},
        ReaderCase{TkOffTrim, {{OnGround, 0}}, {}, 0, 0},
        ReaderCase{TkOffTrim, {{OnGround, 0.5}}, {}, 0, 0.5},  // passed through, and not on the ground
        ReaderCase{TkOffTrim, {{OnGround, nan}}, {}, 0, nan},
        // Any gear state but 0 stops the pair; 2 shows red, under the lamp test's faces.
        ReaderCase{TkOffTrim, {{OnGround, 1}}, {}, 1, 1},
        ReaderCase{TkOffTrim, {{OnGround, 1}}, {}, 2, 2},
        ReaderCase{TkOffTrim, {{OnGround, 1}}, {}, -1, 1},
        ReaderCase{TkOffTrim, {{OnGround, 0}}, {}, 2, 2},
        ReaderCase{TkOffTrim, {{OnGround, 0}}, 1, 2, 1},
        ReaderCase{TkOffTrim, {{OnGround, 0}, {MainBusVoltage, 0}}, {}, 2, 0},
        // Lamp test in the air: level 1 white, level 2 red.
        ReaderCase{TkOffTrim, {{OnGround, 0}}, 1, 0, 1},
        ReaderCase{TkOffTrim, {{OnGround, 0}}, 2, 0, 2},
        ReaderCase{TkOffTrim, {{OnGround, 0}}, -1, 0, 0},
        ReaderCase{TkOffTrim, {{OnGround, 0}, {MainBusVoltage, 0.001}}, 1, 0, 1}));

INSTANTIATE_TEST_SUITE_P(
    SteeringLamp, Reader,
    testing::Values(
        // Lit on the ground up to 90 kt; above 90 kt dark, with event 65612 on every update while
        // on the ground, powered or not.
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, 90}}, {}, 0, 1},
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, 90.5}}, {}, 0, 0, SteeringOff},
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, 90.5}, {MainBusVoltage, 0}}, {}, 0, 0, SteeringOff},
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, nan}}, {}, 0, 1},
        ReaderCase{Steer, {{OnGround, 0}, {IndicatedAirspeed, 200}}, {}, 0, 0},
        ReaderCase{Steer, {{OnGround, 0}, {IndicatedAirspeed, 50}}, {}, 0, 0},
        ReaderCase{Steer, {{OnGround, 0.5}, {IndicatedAirspeed, 50}}, {}, 0, 0.5},  // passed through
        ReaderCase{Steer, {{OnGround, 0.5}, {IndicatedAirspeed, 200}}, {}, 0, 0},
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, 50}, {MainBusVoltage, -1}}, {}, 0, 1},
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, 50}, {MainBusVoltage, 0}}, {}, 0, 0},
        // A damaged gear: red on the ground and in the air at any speed; the event all the same.
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, 50}}, {}, 2, 3},
        ReaderCase{Steer, {{OnGround, 0}, {IndicatedAirspeed, 300}}, {}, 2, 3},
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, 120}}, {}, 2, 3, SteeringOff},
        ReaderCase{Steer, {{OnGround, 1}, {IndicatedAirspeed, 50}}, {}, 1, 1},
        ReaderCase{Steer, {{OnGround, 0}, {IndicatedAirspeed, 50}}, {}, 2, 3},
        ReaderCase{Steer, {{OnGround, 0}, {IndicatedAirspeed, 50}, {MainBusVoltage, 0}}, {}, 2, 0},
        // Lamp test: level 1 yellow, level 2 red, over the gear too; dark on a dead bus.
        ReaderCase{Steer, {{OnGround, 0}}, 1, 0, 2},
        ReaderCase{Steer, {{OnGround, 0}}, 2, 0, 3},
        ReaderCase{Steer, {{OnGround, 1}}, -1, 0, 1},
        ReaderCase{Steer, {{OnGround, 1}}, 0, 0, 1},
        ReaderCase{Steer, {{OnGround, 1}}, 1, 2, 2},
        ReaderCase{Steer, {{OnGround, 1}, {MainBusVoltage, 0}}, 1, 0, 0}));

// A powered click lights the trim lamp for exactly one callback (seen in the air); an unpowered
// click only plays the click sound.
TEST(TakeOffTrimLamp, PoweredClickLightsForOneCallback) {
    OneLamp lamp(TkOffTrim);
    host::Host& h = lamp.g.host;
    h.set_token(OnGround, 0);
    EXPECT_EQ(lamp.update(), 0);
    h.clear_logs();
    h.click(lamp.m, 0);
    EXPECT_EQ(sent(h, TkOffTrim), TrimPair);
    EXPECT_EQ(h.sounds(), std::vector<SoundCall>{SwitchClick});
    EXPECT_EQ(lamp.update(), 1);
    EXPECT_EQ(lamp.update(), 0);
    // Two clicks before a callback still light it once.
    h.click(lamp.m, 0);
    h.click(lamp.m, 0);
    EXPECT_EQ(lamp.update(), 1);
    EXPECT_EQ(lamp.update(), 0);
    // Unpowered: no events, no light, the sound all the same.
    h.set_token(MainBusVoltage, 0);
    lamp.update();
    h.clear_logs();
    h.click(lamp.m, 0);
    EXPECT_TRUE(sent(h, TkOffTrim).empty());
    EXPECT_EQ(h.sounds(), std::vector<SoundCall>{SwitchClick});
    h.set_token(MainBusVoltage, Powered);
    EXPECT_EQ(lamp.update(), 0);
}

// The steering event belongs to the update, not to the icon callback.
TEST(SteeringLamp, EventComesWithTheRefresh) {
    OneLamp lamp(Steer);
    host::Host& h = lamp.g.host;
    h.set_token(OnGround, 1);
    h.set_token(IndicatedAirspeed, 120);
    h.clear_logs();
    h.send(lamp.m, frame::ServiceMessageRefresh);
    EXPECT_EQ(sent(h, Steer), SteeringOff);
    h.clear_logs();
    EXPECT_EQ(h.call_element(lamp.m, 1).value, 0);
    EXPECT_TRUE(sent(h, Steer).empty());
}

// ---- Speed-brake lamp ----------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    SpeedBrakeLamp, Lamp,
    testing::Values(LampCase{SpdBrakes, {{SpeedBrakePosition, 0}}, {}, 0},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 1000}}, {}, 0},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 1000.5}}, {}, 1},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 16384}}, {}, 1},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, nan}}, {}, 0},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 0}}, 1, 1},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 0}}, 2, 1},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 0}}, -1, 0},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 0}}, 0, 0},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 8000}, {MainBusVoltage, 0}}, {}, 0},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 0}, {MainBusVoltage, 0}}, 2, 0},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 8000}, {MainBusVoltage, -1}}, {}, 1},
                    LampCase{SpdBrakes, {{SpeedBrakePosition, 8000}, {MainBusVoltage, 0.001}}, {}, 1}));

// The first start sets the speed brake in; a later start sends nothing.
TEST(SpeedBrakeLamp, FirstStartSetsTheSpeedBrakeIn) {
    test::GaugeHost g;
    host::Module& m = g.load(SpdBrakes);
    g.host.start();
    EXPECT_EQ(sent(g.host, SpdBrakes), (std::vector<Sent>{{frame::event::SetSpeedBrakePosition, 0}}));
    g.host.clear_logs();
    g.host.send(m, frame::ServiceMessageStart);
    EXPECT_TRUE(g.host.events().empty());
}

// The five steps from both halves: a powered click sends its step event and moves the step,
// held within 0 to 4; every click then commands the step's position, powered or not, and plays
// the switch click (none without the sound module, the events all the same). The lamp shows
// the simulator's speed brake, not the step.
TEST(SpeedBrakeLamp, StepsFromBothHalves) {
    constexpr size_t Out = 0, In = 1;  // the click areas: right half, left half
    constexpr u32 Increase = frame::event::IncreaseSpeedBrake, Decrease = frame::event::DecreaseSpeedBrake,
                  Set = frame::event::SetSpeedBrakePosition;
    struct Step {
        size_t half;
        double bus;
        std::vector<Sent> events;
    };
    const std::vector<Step> steps = {
        {In, Powered, {{Decrease, 0}, {Set, 0}}},  // already in: stays at 0
        {Out, Powered, {{Increase, 0}, {Set, 4000}}},
        {Out, Powered, {{Increase, 0}, {Set, 8000}}},
        {Out, 0.0, {{Set, 8000}}},  // unpowered: no step, the position all the same
        {In, 0.0, {{Set, 8000}}},
        {Out, -1.0, {{Set, 8000}}},
        {In, nan, {{Set, 8000}}},
        {Out, 0.001, {{Increase, 0}, {Set, 12000}}},
        {Out, Powered, {{Increase, 0}, {Set, 16384}}},
        {Out, Powered, {{Increase, 0}, {Set, 16384}}},  // fully out: stays at 4
        {Out, Powered, {{Increase, 0}, {Set, 16384}}},
        {In, Powered, {{Decrease, 0}, {Set, 12000}}},
        {In, Powered, {{Decrease, 0}, {Set, 8000}}},
        {In, Powered, {{Decrease, 0}, {Set, 4000}}},
        {In, Powered, {{Decrease, 0}, {Set, 0}}},
        {In, Powered, {{Decrease, 0}, {Set, 0}}},
        {Out, Powered, {{Increase, 0}, {Set, 4000}}},
    };
    for (bool sound : {true, false}) {
        SCOPED_TRACE(testing::Message() << "sound module " << sound);
        OneLamp lamp(SpdBrakes, sound);
        host::Host& h = lamp.g.host;
        h.set_token(SpeedBrakePosition, 500);
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            SCOPED_TRACE(testing::Message() << "click " << i);
            h.set_token(MainBusVoltage, s.bus);
            lamp.update();
            h.clear_logs();
            EXPECT_EQ(h.click(lamp.m, s.half), 0u);
            EXPECT_EQ(sent(h, SpdBrakes), s.events);
            EXPECT_EQ(h.sounds(), (sound ? std::vector<SoundCall>{SwitchClick} : std::vector<SoundCall>{}));
            h.set_token(MainBusVoltage, Powered);
            EXPECT_EQ(lamp.update(), 0);  // the simulator's speed brake stayed in
        }
    }
}

// ---- The whole cockpit --------------------------------------------------------------------------

// The landing-gear lamp and its four readers in one host, some loaded before it and some after:
// the damage reaches every reader one update after the gear lamp latched it, and stays.
TEST(Cockpit, GearDamageReachesTheReadersOneUpdateLater) {
    test::GaugeHost g;
    host::Host& h = g.host;
    host::Module& gbrakes = g.load(GBrakes);
    host::Module& trim = g.load(TkOffTrim);
    host::Module& gear = g.load(Gear);
    host::Module& pbrakes = g.load(PBrakes);
    host::Module& steer = g.load(Steer);
    h.publish("lamptest", 0);
    h.start();
    h.set_token(MainBusVoltage, Powered);
    h.set_token(OnGround, 1);
    h.set_token(IndicatedAirspeed, 60);
    h.set_token(GearPosition, 16383);
    struct Faces {
        double gear, gbrakes, pbrakes, trim, steer;
        bool operator==(const Faces&) const = default;
    };
    auto faces = [&] {
        return Faces{gear.result(1).value, gbrakes.result(1).value, pbrakes.result(1).value, trim.result(1).value,
                     steer.result(1).value};
    };
    h.update();
    EXPECT_EQ(faces(), (Faces{1, 0, 0, 1, 1}));
    EXPECT_EQ(sent(h, TkOffTrim), TrimPair);

    // Down and locked too fast on the ground run: the gear lamp latches at once, the readers
    // still show the old state on this update.
    h.set_token(IndicatedAirspeed, 185);
    h.clear_logs();
    h.update();
    EXPECT_EQ(faces(), (Faces{2, 0, 0, 1, 0}));
    EXPECT_EQ(h.named("vt482gea"), 2);
    EXPECT_EQ(sent(h, TkOffTrim), TrimPair);
    EXPECT_EQ(sent(h, Steer), SteeringOff);

    for (int update = 0; update < 3; ++update) {
        SCOPED_TRACE(testing::Message() << "update " << update << " after the damage");
        h.clear_logs();
        h.update();
        EXPECT_EQ(faces(), (Faces{2, 2, 2, 2, 3}));
        EXPECT_TRUE(sent(h, TkOffTrim).empty());
        EXPECT_EQ(sent(h, Gear), (std::vector<Sent>{{66079, 0}}));
        h.set_token(IndicatedAirspeed, 40);  // slowing down changes nothing
        h.set_token(GearPosition, 0);
    }
    // Without power the readers go dark, as the gear lamp does.
    h.set_token(MainBusVoltage, 0);
    h.update();
    EXPECT_EQ(faces(), (Faces{0, 0, 0, 0, 0}));
}

// Readers without the landing-gear lamp: the gear state stays 0 for good, even when the gear
// would be damaged and when someone registers "vt482gea" after they bound.
TEST(Cockpit, ReadersWithoutTheGearLampNeverShowDamage) {
    test::GaugeHost g;
    host::Host& h = g.host;
    host::Module& gbrakes = g.load(GBrakes);
    host::Module& pbrakes = g.load(PBrakes);
    host::Module& trim = g.load(TkOffTrim);
    host::Module& steer = g.load(Steer);
    h.start();
    h.publish("vt482gea", 2);
    h.set_token(MainBusVoltage, Powered);
    h.set_token(OnGround, 1);
    h.set_token(IndicatedAirspeed, 300);
    h.set_token(GearPosition, 16383);
    for (int update = 0; update < 3; ++update) {
        SCOPED_TRACE(testing::Message() << "update " << update);
        h.clear_logs();
        h.update();
        EXPECT_EQ(gbrakes.result(1).value, 0);
        EXPECT_EQ(pbrakes.result(1).value, 0);
        EXPECT_EQ(trim.result(1).value, 1);
        EXPECT_EQ(steer.result(1).value, 0);
        EXPECT_EQ(sent(h, TkOffTrim), TrimPair);  // the gear state reads 0
    }
}

// ---- Clicks -------------------------------------------------------------------------------------

// One click area: the events a click sends on a powered bus and on an unpowered one, the switch
// click always (none when the sound module is missing), and where the click sound stands: 1 if
// it comes before the events, 0 if after. The lamp's face does not change by the click alone.
struct ClickCase {
    const char* gauge;
    size_t area;
    std::vector<Sent> powered;
    std::vector<Sent> unpowered;
    u32 sound_before_events;
    std::optional<double> face_after_powered_click = {};  // where a powered click lights the lamp
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.gauge << " area " << c.area; }

class Click : public testing::TestWithParam<ClickCase> {};

TEST_P(Click, EventsAndClickSound) {
    const ClickCase& c = GetParam();
    for (bool sound : {true, false}) {
        for (double bus : {Powered, 0.001, 0.0, -0.0, -1.0, nan}) {
            SCOPED_TRACE(testing::Message() << "sound module " << sound << ", bus " << bus);
            OneLamp lamp(c.gauge, sound);
            host::Host& h = lamp.g.host;
            h.set_token(MainBusVoltage, bus);
            const double before = lamp.update();
            h.clear_logs();
            std::optional<SoundsBeforeEvents> order;
            if (sound) order.emplace(h);
            EXPECT_EQ(h.click(lamp.m, c.area), 0u);
            const std::vector<Sent>& events = bus > 0.0 ? c.powered : c.unpowered;
            EXPECT_EQ(sent(h, c.gauge), events);
            EXPECT_EQ(h.sounds(), (sound ? std::vector<SoundCall>{SwitchClick} : std::vector<SoundCall>{}));
            if (order) {
                EXPECT_EQ(order->counts, std::vector<u32>(events.size(), c.sound_before_events));
            }
            const bool lights = bus > 0.0 && c.face_after_powered_click;
            EXPECT_EQ(h.call_element(lamp.m, 1).value, lights ? *c.face_after_powered_click : before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MemoryLamps, Click,
                         testing::Values(ClickCase{Gear, 0, {{frame::event::ToggleGear, 0}}, {}, 0},
                                         // The brake clicks send without power; the wheel brake's
                                         // click sound comes first.
                                         ClickCase{GBrakes,
                                                   0,
                                                   {{frame::event::ApplyWheelBrakes, 0}},
                                                   {{frame::event::ApplyWheelBrakes, 0}},
                                                   1},
                                         ClickCase{PBrakes,
                                                   0,
                                                   {{frame::event::ToggleParkingBrake, 0}},
                                                   {{frame::event::ToggleParkingBrake, 0}},
                                                   0},
                                         ClickCase{TkOffTrim, 0, TrimPair, {}, 0, 1},
                                         ClickCase{Flaps, 0, {{frame::event::DecreaseFlaps, 0}}, {}, 0},
                                         ClickCase{Flaps, 1, {{frame::event::IncreaseFlaps, 0}}, {}, 0}));

}  // namespace
}  // namespace lamps
