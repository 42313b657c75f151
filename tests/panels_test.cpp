// The cockpit panels: the audio selector, the navigation and ambient information displays, the
// ELT MASTER lever and the SALVO JETTISON button. Each is driven through the host as the
// simulator drives it (tokens, named variables, updates, clicks); the states, texts, hidden
// flags, events, sounds and published names are what is checked, and their records are checked
// against the layout written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <climits>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/library.h"
#include "support.h"

namespace {

using namespace frame::token;
using frame::i32;
using frame::u32;
using host::EventRecord;
using host::ServiceCall;
using host::SoundCall;

// Quiet NaN compares unequal to everything, itself included, so expectations with NaN need
// same_state or std::isnan. FloatMax is the largest finite 32-bit float held in a double. Its
// negative survives a narrowing to float unchanged and so gives the longest finite numbers the
// texts are tested with.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double FloatMax = FLT_MAX;
constexpr const char* SwClick = "sound\\Vt482_SwClick.wav";
constexpr const char* JettisonSound = "sound\\Vt482_SalvJet.wav";

constexpr const char* AudioPanel = "Vt482_Ind_AudioPanel";
constexpr const char* Info2 = "Vt482_Ind_Info2";
constexpr const char* AmbInf = "Vt482_Ind_Amb_Inf";
constexpr const char* EltMast = "Vt482_Sw_EltMast";
constexpr const char* SalvJet = "Vt482_Sw_SalvJet";

using Tokens = std::vector<std::pair<u32, double>>;

// One module, loaded (after any outside names are published), registered, bound and started.
class Panel {
public:
    // The module is loaded while the member m is initialised, and the optional names are published
    // after that but before start, so they exist when the module binds. An empty optional
    // publishes nothing, which is a different case from publishing 0. The first parameter is the
    // lamp test and the second the unit; both have the same type, so swapped arguments still
    // compile.
    explicit Panel(const char* name, std::optional<i32> lamp_test = std::nullopt,
                   std::optional<i32> baro_unit = std::nullopt)
        : m(g.load(name)) {
        if (lamp_test) g.host.publish("lamptest", *lamp_test);
        if (baro_unit) g.host.publish("vt482mbhg", *baro_unit);
        g.host.start();
    }
    // Sets the given tokens first and then runs one update, so the modules see the new values in
    // that same pass. Tokens that are not named keep their earlier values in the host, and the
    // tests rely on this when they call update() with no arguments or change a single token.
    void update(const Tokens& tokens = {}) {
        for (auto [token, value] : tokens) g.host.set_token(token, value);
        g.host.update();
    }
    const host::ElementResult& at(size_t element) const { return m.result(element); }
    double value(size_t element) const { return m.result(element).value; }
    const std::string& text(size_t element) const { return m.result(element).text; }
    // The area index is the position in the module's click list, as in PanelRecord::areas. A zero
    // result from the host is expected for each click, and times = 0 clicks nothing, which the
    // SALVO JETTISON caption test uses.
    void click(size_t area, int times = 1) {
        for (int i = 0; i < times; ++i) EXPECT_EQ(g.host.click(m, area), 0u);
    }
    // Returns the ids in the order they were sent, over everything logged since the last
    // clear_logs. Each event must carry the value 0; the failure message names the event that did
    // not.
    std::vector<u32> events() const {
        std::vector<u32> ids;
        for (const EventRecord& e : g.host.events()) {
            EXPECT_EQ(e.value, 0) << e.event;
            ids.push_back(e.event);
        }
        return ids;
    }
    void clear_logs() { g.host.clear_logs(); }

    // The host must stay declared before the module reference: members are initialised in
    // declaration order, and m is taken from g.load(). With the two swapped, load() would run on a
    // host that is not yet constructed.
    test::GaugeHost g;
    host::Module& m;
};

// Builds the expected sound log, one Play call per path in the given order, for a direct
// comparison with the host's log. The order counts: a SALVO JETTISON press logs the switch click
// before the jettison sound.
std::vector<SoundCall> one_shots(std::initializer_list<const char*> paths) {
    std::vector<SoundCall> calls;
    for (const char* p : paths) calls.push_back({SoundCall::Play, p, "", 0});
    return calls;
}

std::vector<SoundCall> switch_clicks(size_t n) { return std::vector<SoundCall>(n, {SoundCall::Play, SwClick, "", 0}); }

// Equal as states: the same number, or both NaN.
bool same_state(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The degree sign is the single byte 0xB0, not a UTF-8 pair, so the comparison is byte for byte.
// It stands in a literal of its own because a hex escape swallows any hex digits that follow it.
std::string degrees(const std::string& before, const std::string& after = "") { return before + "\xB0" + after; }

// ---- Records, transcribed from the layout ----------------------------------------------------

using test::TablePoint;

// One expected element, filled by position: kind, bitmap, x and y are given, and the rest fall
// back to the defaults. The later fields count only for the kinds named beside them;
// ElementChainAsListed reads them in the matching branch of its switch.
struct ElementCase {
    frame::ElementKind kind;
    u32 bitmap;
    int x, y, offset_x = 0, offset_y = 0;
    u32 flags = frame::ImageFlagsPlain;
    u32 token = 0;
    u32 states = 0;                      // icons
    int box_width = 0, box_height = 0;   // strings
    std::vector<TablePoint> table = {};  // needles
    double x_scale = 0, y_scale = 0;     // sliders
};

// A background picture at the origin with no source token. Only the common header is compared for
// it, as the switch in ElementChainAsListed has no branch for static images.
ElementCase plate(u32 bitmap) { return {frame::ElementKindStaticImage, bitmap, 0, 0}; }
ElementCase icon(u32 bitmap, int x, int y, u32 token, u32 states) {
    ElementCase e{frame::ElementKindIcon, bitmap, x, y};
    e.token = token;
    e.states = states;
    return e;
}
// A string element has no picture, so it carries BitmapIdNone and the string flags in place of the
// plain ones. The box height is 34 throughout these panels; only position, width and token differ.
// Token 0 marks a text whose record names no source variable.
ElementCase text(int x, int y, int width, u32 token = 0) {
    ElementCase e{frame::ElementKindString, frame::BitmapIdNone, x, y};
    e.flags = frame::ImageFlagsString;
    e.token = token;
    e.box_width = width;
    e.box_height = 34;
    return e;
}

using test::Picture;


struct AreaCase {
    int x, y, width, height;
    int cursor;
    u32 flags;
};

// The rows below fill this by position. The vectors are compared in order, so refreshed,
// registered and bound state a sequence and not just a set. Registered names are the ones the
// module publishes itself; bound names are the ones it looks up from outside.
struct PanelRecord {
    const char* gauge;
    std::vector<ElementCase> elements;
    std::vector<Picture> pictures;
    std::vector<u32> refreshed;
    std::vector<std::string> registered;
    std::vector<std::string> bound;
    std::vector<AreaCase> areas;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the gauge name for a
// failing parameter instead of a dump of the record's bytes.
void PrintTo(const PanelRecord& r, std::ostream* os) { *os << r.gauge; }

// Expected mouse_flags of the click areas. Only the two caption halves of the SALVO JETTISON
// button use Bit31; the other listed areas use Bit29.
constexpr u32 Bit29 = 0x20000000, Bit31 = 0x80000000;

// Both information displays begin with the same face and two shutter pictures, equal in size and
// depth. Their own pictures are appended after these, so the result is ordered by bitmap id.
std::vector<Picture> display_pictures(std::initializer_list<Picture> own) {
    std::vector<Picture> p = {{0x100, 317, 126, 8}, {0x1100, 317, 126, 8}, {0x1101, 317, 126, 8}};
    p.insert(p.end(), own);
    return p;
}

// The expected layout is written out by hand, so a change in a module's records must be matched
// here on purpose. Adding a row also adds a run of each PanelRecords test, and the position of an
// entry in a row's elements or areas is the index that the behaviour tests further down use.
const PanelRecord Records[] = {
    {AudioPanel,
     {plate(0x100), icon(0x1100, 0, 0, 773, 3), icon(0x1200, 150, 0, 874, 2), icon(0x1300, 299, 0, 875, 2),
      icon(0x1400, 0, 48, 876, 2), icon(0x1500, 150, 48, 877, 2), icon(0x1600, 299, 48, 878, 2),
      icon(0x1700, 0, 96, 881, 2), icon(0x1800, 150, 96, 880, 2), icon(0x1900, 299, 96, 879, 2)},
     {{0x100, 450, 144, 24},  {0x1100, 150, 48, 24}, {0x1101, 150, 48, 24}, {0x1102, 150, 48, 24},
      {0x1200, 150, 48, 24},  {0x1201, 150, 48, 24}, {0x1300, 150, 48, 24}, {0x1301, 150, 48, 24},
      {0x1400, 150, 48, 24},  {0x1401, 150, 48, 24}, {0x1500, 150, 48, 24}, {0x1501, 150, 48, 24},
      {0x1600, 150, 48, 24},  {0x1601, 150, 48, 24}, {0x1700, 150, 48, 24}, {0x1701, 150, 48, 24},
      {0x1800, 150, 48, 24},  {0x1801, 150, 48, 24}, {0x1900, 150, 48, 24}, {0x1901, 150, 48, 24}},
     {773, 875, 753},
     {},
     {"lamptest"},
     {{8, 6, 133, 35, 5, Bit29},
      {159, 9, 138, 30, 5, Bit29},
      {308, 5, 134, 37, 5, Bit29},
      {8, 54, 133, 36, 5, Bit29},
      {159, 54, 132, 35, 5, Bit29},
      {308, 54, 133, 36, 5, Bit29},
      {9, 101, 130, 34, 5, Bit29},
      {157, 100, 137, 35, 5, Bit29},
      {308, 101, 137, 38, 5, Bit29}}},
    {Info2,
     [] {
         // The slider is built in a lambda because its scales come last in ElementCase and are
         // easier to set by name. The marker moves 19.4 pixels per unit sideways and not at all
         // vertically, so at its limit of 5 it stands 5 x 19.4 = 97 pixels from its rest position.
         ElementCase marker{frame::ElementKindSlider, 0x1200, 153, 98};
         marker.x_scale = 19.4;
         marker.y_scale = 0.0;
         return std::vector<ElementCase>{plate(0x100), text(64, 16, 255), text(32, 51, 287), text(200, 51, 119),
                                         icon(0x1500, 43, 84, 0, 2), marker, icon(0x1100, 0, 0, 0, 2)};
     }(),
     display_pictures({{0x1200, 14, 14, 24}, {0x1500, 230, 25, 24}, {0x1501, 230, 25, 24}}),
     {607, 342, 71, 72, 827, 839, 836, 846, 847, 84, 835, 0, 773},
     {},
     {"lamptest"},
     {}},
    {AmbInf,
     [] {
         // The arrow has no source token because its value is worked out from two of them: wind
         // direction less token 86. The table holds the scale points at 0, 180 and 359 that
         // expect_scale compares with the module's own.
         ElementCase arrow{frame::ElementKindNeedle, 0x1200, 256, 97, 5, 7};
         arrow.table = {{0.0, 256, 86}, {180.0, 256, 113}, {359.0, 254, 83}};
         // Two pairs of texts share a box: Celsius and Fahrenheit at 90,16, millibars and inches
         // at 50,86. They would print over each other if both were shown, so the callbacks hide
         // one or both of each pair according to the unit.
         return std::vector<ElementCase>{plate(0x100),     text(90, 16, 229, 341), text(90, 16, 229),
                                         text(28, 51, 291, 343), text(202, 51, 117, 344), text(50, 86, 269),
                                         text(50, 86, 269), arrow, icon(0x1100, 0, 0, 773, 2)};
     }(),
     display_pictures({{0x1200, 14, 14, 24}}),
     {342, 341, 344, 86, 0},
     {},
     {"vt482mbhg", "lamptest"},
     {}},
    {EltMast,
     {plate(0x100), icon(0x1100, 0, 0, 364, 2)},
     {{0x100, 256, 134, 24}, {0x1100, 256, 134, 8}, {0x1101, 256, 134, 8}},
     {895, 773, 363, 364, 753, 759, 0},
     {"vt482eltmast", "vt482sck"},
     {},
     {{27, 30, 196, 77, 5, Bit29}}},
    {SalvJet,
     {plate(0x100), icon(0x1100, 0, 0, 0, 2)},
     {{0x100, 82, 134, 24}, {0x1100, 82, 134, 24}, {0x1101, 82, 134, 24}},
     {753, 0},
     {"recmalfunction"},
     {},
     {{23, 66, 37, 42, 5, Bit29}, {44, 24, 32, 23, 1, Bit31}, {13, 25, 22, 23, 2, Bit31}, {54, 2, 15, 16, 5, Bit29}}},
};

class PanelRecords : public testing::TestWithParam<PanelRecord> {};

// Loads the module without starting it: the chain is part of the module's static records and can
// be read straight after load. The elements are compared in chain order, which is also the order
// the display tests depend on.
TEST_P(PanelRecords, ElementChainAsListed) {
    const PanelRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    EXPECT_STREQ(m.header()->gauge_name, r.gauge);
    // A fatal check, because the loop indexes both lists with the same i and would run past the
    // end of the shorter one.
    ASSERT_EQ(m.elements().size(), r.elements.size());
    for (size_t i = 0; i < r.elements.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        const ElementCase& e = r.elements[i];
        const frame::ElementHeader* h = m.elements()[i];
        // Stops at the first header that does not match. The casts below trust the kind in the
        // record, and reading an element of another kind through them would look at the wrong
        // memory.
        if (!test::expect_header(h, e)) return;
        // The link must be null on the last element and nowhere else. For a chain of two, element
        // 0 needs a successor and element 1 must have none.
        EXPECT_EQ(h->next_list == nullptr, i + 1 == r.elements.size());
        switch (e.kind) {
            case frame::ElementKindIcon: {
                const auto* c = reinterpret_cast<const frame::IconElement*>(h);
                EXPECT_EQ(c->source_variable.token, e.token);
                EXPECT_EQ(c->host_code, 3u);
                EXPECT_EQ(c->state_count, e.states);
                EXPECT_NE(c->state_callback, nullptr);
                break;
            }
            case frame::ElementKindString: {
                const auto* s = reinterpret_cast<const frame::StringElement*>(h);
                EXPECT_EQ(s->source_variable.token, e.token);
                EXPECT_EQ(s->box_width, e.box_width);
                EXPECT_EQ(s->box_height, e.box_height);
                EXPECT_EQ(s->text_colour, 0x0080FFu);
                // The font name sits in a fixed-size field, so strnlen bounds the read by the
                // field's size and the comparison works even if no terminator is found there.
                EXPECT_EQ(std::string(s->font_name, strnlen(s->font_name, sizeof s->font_name)), "Quartz");
                EXPECT_EQ(s->font_weight, 500);
                EXPECT_NE(s->text_callback, nullptr);
                break;
            }
            case frame::ElementKindNeedle: {
                const auto* n = reinterpret_cast<const frame::NeedleElement*>(h);
                EXPECT_EQ(n->source_variable.token, e.token);
                EXPECT_NE(n->value_callback, nullptr);
                test::expect_scale(n, e.table);
                break;
            }
            case frame::ElementKindSlider: {
                const auto* s = reinterpret_cast<const frame::SliderElement*>(h);
                // Neither axis names a token, so the position comes from the two callbacks alone.
                // The y callback must be present although its scale is 0.
                EXPECT_EQ(s->x_variable.token, 0u);
                EXPECT_EQ(s->y_variable.token, 0u);
                EXPECT_EQ(s->x_scale, e.x_scale);
                EXPECT_EQ(s->y_scale, e.y_scale);
                EXPECT_NE(s->x_callback, nullptr);
                EXPECT_NE(s->y_callback, nullptr);
                break;
            }
            default:
                break;
        }
    }
}

TEST_P(PanelRecords, PicturesWithTheirSizesAndDepths) {
    const PanelRecord& r = GetParam();
    test::GaugeHost g;
    test::expect_pictures(g.load(r.gauge), r.pictures);
}

// Follows one module through start and release. The service log of the start must hold only
// registrations and bindings, so an unexpected kind of call fails the test even when the two name
// lists are right.
TEST_P(PanelRecords, NamesRefreshOrderAndClickAreas) {
    const PanelRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    g.host.start();
    std::vector<std::string> registered, bound;
    for (const ServiceCall& c : g.host.service_calls()) {
        if (c.kind == ServiceCall::Register) {
            // A published name must be registered as a 32-bit integer. The host tests read these
            // names back through named() as whole numbers, such as 0 or 1 for the ELT lever.
            EXPECT_EQ(c.token_or_event, frame::VariableTypeInt32) << c.name;
            registered.push_back(c.name);
        } else if (c.kind == ServiceCall::Bind) {
            bound.push_back(c.name);
        } else {
            ADD_FAILURE() << "service call of kind " << c.kind << " at start";
        }
    }
    // Compares order as well as content: the ELT panel must register vt482eltmast before vt482sck.
    // Two names in exchanged order fail here although both are present.
    EXPECT_EQ(registered, r.registered);
    EXPECT_EQ(bound, r.bound);

    EXPECT_EQ(test::refreshed_tokens(g.host, m), r.refreshed);

    ASSERT_EQ(m.click_areas().size(), r.areas.size());
    for (size_t i = 0; i < r.areas.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "click area " << i);
        const frame::MouseArea& a = *m.click_areas()[i];
        const AreaCase& e = r.areas[i];
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.width, e.width);
        EXPECT_EQ(a.height, e.height);
        EXPECT_EQ(a.cursor, e.cursor);
        EXPECT_EQ(a.mouse_flags, e.flags);
    }
    // Nothing else between the list's begin and end: no tooltip.
    EXPECT_EQ(m.mouse_records().size(), r.areas.size() + 3);

    g.host.clear_logs();
    g.host.release();
    std::vector<std::string> unregistered;
    for (const ServiceCall& c : g.host.service_calls())
        if (c.kind == ServiceCall::Unregister) unregistered.push_back(c.name);
    // The names must be given back in the order they were registered, not in reverse. A panel with
    // an empty list, such as the audio selector, must unregister nothing.
    EXPECT_EQ(unregistered, r.registered);
}

// The gauge name becomes part of the test name. GoogleTest accepts letters, digits and underscores
// there and needs each name to be unique, so a second row for the same gauge would need another
// naming rule.
INSTANTIATE_TEST_SUITE_P(Panels, PanelRecords, testing::ValuesIn(Records),
                         [](const testing::TestParamInfo<PanelRecord>& info) { return std::string(info.param.gauge); });

// Pictures that must be the same artwork, pixel for pixel, and pictures that must differ.
TEST(PanelPictures, RepeatedAndDistinctArtwork) {
    test::GaugeHost g;
    auto pixels = [&](const char* gauge, u32 id) {
        // Reuses a module that is already in the host, so a gauge asked for several pictures is
        // loaded only once.
        host::Module* m = g.host.find(gauge);
        if (!m) m = &g.load(gauge);
        auto b = m->library().bitmap(id, true);
        // This check matters for the comparisons below: a picture that cannot be read comes back
        // as an empty vector, and two empty vectors compare equal, just as all_of is true for an
        // empty one.
        EXPECT_TRUE(b) << gauge << " 0x" << std::hex << id;
        return b ? b->bgr : std::vector<std::uint8_t>{};
    };
    for (const char* display : {Info2, AmbInf}) {
        SCOPED_TRACE(display);
        EXPECT_EQ(pixels(display, 0x1100), pixels(display, 0x100)) << "the closed shutter is the face";
        const std::vector<std::uint8_t> open = pixels(display, 0x1101);
        EXPECT_TRUE(std::all_of(open.begin(), open.end(), [](std::uint8_t v) { return v == 0; }))
            << "the open shutter is see-through";
    }
    EXPECT_EQ(pixels(Info2, 0x100), pixels(AmbInf, 0x100)) << "the two displays share their face";
    EXPECT_EQ(pixels(SalvJet, 0x1100), pixels(SalvJet, 0x100));
    EXPECT_NE(pixels(SalvJet, 0x1101), pixels(SalvJet, 0x100));
    EXPECT_NE(pixels(EltMast, 0x1101), pixels(EltMast, 0x1100));

    const std::vector<std::uint8_t> scale = pixels(Info2, 0x1500), centred = pixels(Info2, 0x1501);
    // Equal sizes are a fatal condition since the loop reads both vectors at the same index.
    ASSERT_EQ(scale.size(), centred.size());
    size_t differing = 0;
    // The data holds three bytes per pixel, so the loop steps by 3 and counts a pixel once however
    // many of its bytes differ.
    for (size_t i = 0; i < scale.size(); i += 3)
        if (scale[i] != centred[i] || scale[i + 1] != centred[i + 1] || scale[i + 2] != centred[i + 2]) ++differing;
    EXPECT_EQ(differing, 1u) << "the centred scale differs in one pixel";
}

// ---- Audio selector panel --------------------------------------------------------------------

// The button tokens in chain order after RADIO SYST: COM 1, COM 2, BOTH RX, NAV 1, NAV 2,
// MARKER, ADF, DME.
constexpr u32 AudioTokens[] = {Com1AudioSelect, Com2AudioSelect, BothReceiveSelect, Nav1AudioSelect,
                               Nav2AudioSelect, MarkerAudioSelect, AdfAudioSelect, DmeAudioSelect};
// Runs parallel to AudioTokens: entry i is the event sent by click area i + 1, as area 0 is RADIO
// SYST with its own event 66293. Reordering one array means reordering the other.
constexpr u32 AudioEvents[] = {66463, 66464, 66465, 65842, 65843, 66477, 65846, 65844};

struct AudioStateCase {
    const char* what;
    double avionics;
    double selected;  // every audio token
    std::optional<i32> lamp_test;
    double radio_syst;  // the state of RADIO SYST
    double audio;       // the state of every audio button
};

void PrintTo(const AudioStateCase& c, std::ostream* os) { *os << c.what; }

class AudioPanelStates : public testing::TestWithParam<AudioStateCase> {};

TEST_P(AudioPanelStates, AvionicsGateThenLampTest) {
    const AudioStateCase& c = GetParam();
    Panel p(AudioPanel, c.lamp_test);
    Tokens tokens = {{AvionicsMaster, c.avionics}, {MainBusVoltage, 28}};
    for (u32 t : AudioTokens) tokens.push_back({t, c.selected});
    p.update(tokens);
    // A plain equality would fail the NaN case, as NaN is not equal to itself. RADIO SYST is
    // element 1 and shows the avionics value itself, so 0.5 comes out as 0.5; the eight audio
    // buttons are elements 2 to 9 and pass their own tokens while the avionics value is not zero.
    EXPECT_TRUE(same_state(p.value(1), c.radio_syst)) << p.value(1);
    for (size_t i = 2; i <= 9; ++i) EXPECT_TRUE(same_state(p.value(i), c.audio)) << "button " << i;
}

// The lamp test wins over the avionics gate. Its level goes straight to RADIO SYST, so level 2
// gives state 2 and level 3 gives 3, although the pictures end at state 2, while the audio buttons
// get 1 at each positive level tried. A negative level counts as no test, and -0.0 counts as off
// because it equals zero.
INSTANTIATE_TEST_SUITE_P(
    Panels, AudioPanelStates,
    testing::Values(AudioStateCase{"avionics_on_selected", 1, 1, std::nullopt, 1, 1},
                    AudioStateCase{"avionics_on_unselected", 1, 0, std::nullopt, 1, 0},
                    AudioStateCase{"avionics_off_darkens_all", 0, 1, std::nullopt, 0, 0},
                    AudioStateCase{"avionics_negative_zero_is_off", -0.0, 1, std::nullopt, 0, 0},
                    AudioStateCase{"avionics_half_passes_tokens", 0.5, 1, std::nullopt, 0.5, 1},
                    AudioStateCase{"avionics_nan_passes_tokens", NaN, 0.25, std::nullopt, NaN, 0.25},
                    AudioStateCase{"raw_token_values_pass", 1, 7.5, std::nullopt, 1, 7.5},
                    AudioStateCase{"lamp_test_1_with_avionics_off", 0, 0, 1, 1, 1},
                    AudioStateCase{"lamp_test_2_red_radio_syst", 0, 0, 2, 2, 1},
                    AudioStateCase{"lamp_test_3_past_the_pictures", 1, 0, 3, 3, 1},
                    AudioStateCase{"lamp_test_negative_tests_nothing", 1, 0, -1, 1, 0}),
    [](const testing::TestParamInfo<AudioStateCase>& info) { return std::string(info.param.what); });

TEST(AudioPanel, NothingLitBeforeTheFirstRefreshAndNoLampTestUnpublished) {
    Panel p(AudioPanel);
    // call_element runs the state callback directly, with no update and so no refresh before it.
    // With "lamptest" unpublished the binding finds no value, and that must read as no lamp test
    // rather than as a lit lamp.
    for (size_t i = 1; i <= 9; ++i) EXPECT_EQ(p.g.host.call_element(p.m, i).value, 0.0) << i;
    p.clear_logs();
    p.click(0);
    p.click(1);
    EXPECT_TRUE(p.events().empty()) << "every module variable still reads 0.0";
    EXPECT_EQ(p.g.host.sounds(), switch_clicks(2));
}

struct AudioClickCase {
    double avionics;
    double bus;
    bool radio_syst_sends;
    bool audio_sends;
};

// RADIO SYST needs a bus voltage above zero: 1e-300 is enough, which also shows that the test is
// made in 64 bits, as a float would turn it into 0. The audio buttons need the avionics value to
// be 1.0; 0.5, NaN and infinity send nothing. NaN fails both gates. The click sound plays nine
// times in each case.
TEST(AudioPanel, ClicksSendUnderTheirOwnGatesAndAlwaysClick) {
    const AudioClickCase cases[] = {
        {1.0, 28, true, true},    {0.0, 28, true, false},  {0.5, 28, true, false},   {NaN, 28, true, false},
        {1.0, 0.0, false, true},  {1.0, -1, false, true},  {1.0, NaN, false, true},  {0.0, 0.0, false, false},
        {1.0, 1e-300, true, true}, {Inf, Inf, true, false},
    };
    for (const AudioClickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "avionics " << c.avionics << ", bus " << c.bus);
        Panel p(AudioPanel);
        p.update({{AvionicsMaster, c.avionics}, {MainBusVoltage, c.bus}});
        p.clear_logs();
        for (size_t area = 0; area < 9; ++area) p.click(area);
        // The areas are clicked from 0 to 8, so the RADIO SYST event comes first if it is sent,
        // followed by the eight audio events in array order. A closed gate drops its events
        // without changing the order of the others.
        std::vector<u32> expected;
        if (c.radio_syst_sends) expected.push_back(66293);
        if (c.audio_sends) expected.insert(expected.end(), std::begin(AudioEvents), std::end(AudioEvents));
        EXPECT_EQ(p.events(), expected);
        EXPECT_EQ(p.g.host.sounds(), switch_clicks(9));
    }
}

// ---- Navigation information display ----------------------------------------------------------

constexpr size_t FlightTime = 1, Distance = 2, Bearing = 3, Scale = 4, Marker = 5, Shutter = 6;

// A fresh module whose first start comes after a refresh at the given running time.
struct StartedAt {
    // The messages are sent one by one because the refresh has to come before the start: start
    // takes the start minute from the time the refresh last read. GaugeHost's ordinary start, as
    // Panel uses it, has no refresh before it and leaves that minute at 0.
    explicit StartedAt(double seconds) : m(g.load(Info2)) {
        g.host.set_token(ElapsedTime, seconds);
        g.host.send(m, frame::ServiceMessageRegister);
        g.host.send(m, frame::ServiceMessageBind);
        g.host.send(m, frame::ServiceMessageRefresh);
        g.host.send(m, frame::ServiceMessageStart);
    }
    std::string flight_time(double seconds) {
        g.host.set_token(ElapsedTime, seconds);
        g.host.update();
        return m.result(FlightTime).text;
    }
    test::GaugeHost g;
    host::Module& m;
};

// The start time is cut to whole seconds and then to whole minutes; the current time keeps its
// fraction and is rounded only when printed. From 119.9 to 150 seconds that is 2.5 - 1 = 1.5,
// printed as 2. For 1e300 the start minute is 2147483647 / 60 = 35791394, so 1 - 35791394 =
// -35791393, and the nearest float is -35791392.
TEST(Info2, FlightTimeCountsFromTheStartMinute) {
    struct Case {
        double started, now;
        const char* text;
    } cases[] = {
        {125, 185, "Flt Time   1 Min"},     // start minute 2, 185 s is 3.083 minutes
        {0, 0, "Flt Time   0 Min"},
        {0, 5400, "Flt Time  90 Min"},
        {119.9, 150, "Flt Time   2 Min"},   // 119.9 s is 119 whole seconds: minute 1
        {600, 300, "Flt Time  -5 Min"},     // the running time fell: negative, as it is
        {-90, 0, "Flt Time   1 Min"},       // -90 s is minute -1, truncated toward zero
        {1e300, 60, "Flt Time-35791392 Min"},  // start minute from the largest whole second, printed narrowed
        {NaN, 120, "Flt Time   2 Min"},
        {0, NaN, "Flt Time nan Min"},
        {0, Inf, "Flt Time inf Min"},
        {0, -Inf, "Flt Time-inf Min"},
        {0, -FloatMax, "Flt Time-5671372443975480996861736391408615424 Min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << c.started << ", now " << c.now);
        // A fresh module for each case, because a module keeps the minute of its first start and
        // would carry it into the next case.
        StartedAt d(c.started);
        EXPECT_EQ(d.flight_time(c.now), c.text);
    }
}

// Without a refresh before the start the start minute is 0, so 754 seconds print as 12.57, rounded
// to 13. Had the second start taken the minute again, it would be 12 and the text would fall to 1
// minute.
TEST(Info2, StartedBeforeAnyRefreshCountsTheWholeRunningTime) {
    Panel p(Info2);
    p.update({{ElapsedTime, 754}});
    EXPECT_EQ(p.text(FlightTime), "Flt Time  13 Min");
    p.g.host.send(p.m, frame::ServiceMessageStart);  // a later start keeps the start minute
    p.update();
    EXPECT_EQ(p.text(FlightTime), "Flt Time  13 Min");
}

struct WaypointCase {
    double distance, bearing;
    const char* distance_text;
    std::string bearing_text;
};

// The distance token is in metres and is divided by 1852: 6482 / 1852 = 3.5. The result stops at
// 9999.9 above and has no limit below, and NaN slips past the upper limit. The bearing is rounded
// to a whole degree and not wrapped, so 359.9 prints as 360 and -45 stays negative.
TEST(Info2, DistanceAndBearingTexts) {
    const WaypointCase cases[] = {
        {6482, 275.6, "WP   3.5 Nm", degrees("BRG 276")},
        {18519814.8, 0.4, "WP9999.9 Nm", degrees("BRG   0")},
        {1e9, 359.9, "WP9999.9 Nm", degrees("BRG 360")},
        {0, 0, "WP   0.0 Nm", degrees("BRG   0")},
        {-1852, -45, "WP  -1.0 Nm", degrees("BRG -45")},  // no lower limit
        // Next to a rounding edge, where a near miss of the metres per mile prints another tenth:
        {2500, 12, "WP   1.3 Nm", degrees("BRG  12")},  // 1.34989; 1850 or 1851 would print 1.4
        {1760, 12, "WP   1.0 Nm", degrees("BRG  12")},  // 0.950324; 1853 or 1854 would print 0.9
        {NaN, NaN, "WP   nan Nm", degrees("BRG nan")},
        {Inf, Inf, "WP9999.9 Nm", degrees("BRG inf")},
        {-Inf, -Inf, "WP  -inf Nm", degrees("BRG-inf")},
        {-FloatMax, -FloatMax, "WP-183737774195302253954090596206379008.0 Nm",
         degrees("BRG-340282346638528859811704183484516925440")},
    };
    for (const WaypointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", bearing " << c.bearing);
        Panel p(Info2);
        p.update({{WaypointDistance, c.distance}, {WaypointBearing, c.bearing}});
        EXPECT_EQ(p.text(Distance), c.distance_text);
        EXPECT_EQ(p.text(Bearing), c.bearing_text);
        // A text callback delivers its result through the text alone; the element's numeric value
        // stays 0 even when the number shown is NaN or infinite.
        EXPECT_EQ(p.value(Distance), 0.0);
        EXPECT_EQ(p.value(Bearing), 0.0);
    }
}

// Both lamp test levels put eights in the three texts, while the marker goes on showing the real
// difference, here 93 - 90 = 3.
TEST(Info2, LampTestFiguresLeaveMarkerAndScale) {
    for (i32 level : {1, 2}) {
        Panel p(Info2, level);
        p.update({{ElapsedTime, 600}, {WaypointDistance, 5000}, {WaypointBearing, 93}, {84, 90}});
        EXPECT_EQ(p.text(FlightTime), "Flt Time 888 Min");
        EXPECT_EQ(p.text(Distance), "WP 888.8 Nm");
        EXPECT_EQ(p.text(Bearing), degrees("BRG 888"));
        EXPECT_EQ(p.at(Marker).value, 3.0);
    }
}

// The two results belong to different passes: marker is read after the first update, centred after
// a second one with the same tokens, because the scale is worked out before the marker in each
// pass.
struct MarkerCase {
    double bearing, reference, distance;
    double marker;   // the x value
    double centred;  // the scale's state on the next pass
};

// The marker is bearing less token 84. A difference beyond 180 either way is brought round by
// whole turns, so 1172 - 90 = 1082 becomes 2; the result then stops at 5 and -5. The scale is
// centred only while the marker lies strictly between -1 and 1. The no-waypoint test cuts the
// distance to whole nautical miles: 1851 metres give 0 and force the marker to 0, 1852 give 1 and
// do not.
TEST(Info2, SteeringMarker) {
    const MarkerCase cases[] = {
        {93, 90, 10000, 3.0, 0},       // 3 x 19.4 = 58.2 pixels right
        {90, 93, 10000, -3.0, 0},
        {91, 90, 10000, 1.0, 0},       // exactly one unit: not centred
        {89, 90, 10000, -1.0, 0},
        {90.5, 90, 10000, 0.5, 1},
        {89.5, 90, 10000, -0.5, 1},
        {150, 90, 10000, 5.0, 0},      // stops at the limits
        {30, 90, 10000, -5.0, 0},
        {95, 90, 10000, 5.0, 0},
        // Beyond a half-turn the short way round: 359 against 1 is 2 to the left.
        {359, 1, 10000, -2.0, 0},
        {1, 359, 10000, 2.0, 0},
        {359.5, 0, 10000, -0.5, 1},
        {270, 90, 10000, 5.0, 0},      // exactly a half-turn is kept as it is
        {90, 270, 10000, -5.0, 0},
        {3 * 360.0 + 92, 90, 10000, 2.0, 0},
        {1e300, 0, 10000, 0.0, 1},     // a finite difference of any size is taken round: 1e300 is whole turns
        {Inf, 0, 10000, 5.0, 0},       // the infinities stop at the limits
        {-Inf, 0, 10000, -5.0, 0},
        {50, -Inf, 10000, 5.0, 0},
        // No waypoint: whole bearing and whole distance both 0.
        {0, 90, 0, 0.0, 1},
        {0.9, 90, 1851, 0.0, 1},
        {0, 90, 1852, -5.0, 0},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "bearing " << c.bearing << ", token 84 " << c.reference << ", distance "
                                        << c.distance);
        Panel p(Info2);
        p.update({{WaypointBearing, c.bearing}, {84, c.reference}, {WaypointDistance, c.distance}});
        EXPECT_EQ(p.at(Marker).value, c.marker);
        EXPECT_EQ(p.at(Marker).y, 0.0);
        // Runs a second pass on unchanged tokens so that the scale can pick up the flag the marker
        // set in the first.
        p.update();
        EXPECT_EQ(p.value(Scale), c.centred);
    }
}

TEST(Info2, MarkerUnderNaNAndTheKeptSum) {
    Panel p(Info2);
    p.update({{WaypointBearing, NaN}, {84, 0}, {WaypointDistance, 10000}});
    EXPECT_TRUE(std::isnan(p.at(Marker).value)) << "a NaN passes every limit";
    p.update();
    EXPECT_EQ(p.value(Scale), 0.0);

    // The largest whole bearing and distance: their sum is formed without overflow, so the
    // marker is not taken for "no waypoint".
    p.update({{WaypointBearing, 3e9}, {84, 3e9 - 4}, {WaypointDistance, 1e300}});
    // Needs the subtraction in 64 bits. Near 3e9 neighbouring floats are 256 apart, so 3e9 and 3e9
    // - 4 would narrow to the same value and the marker would read 0.
    EXPECT_EQ(p.at(Marker).value, 4.0);
    // The negative end is the sharper test of the sum: two values of -2147483648 added in 32 bits
    // would wrap to exactly 0, which is the sign for no waypoint, and the marker would stand at 0
    // instead of 2.
    p.update({{WaypointBearing, -3e9}, {84, -3e9 - 2}, {WaypointDistance, -1e300}});
    EXPECT_EQ(p.at(Marker).value, 2.0);
}

TEST(Info2, ScaleShowsTheFlagOfThePassBefore) {
    Panel p(Info2);
    p.update({{WaypointBearing, 90}, {84, 90}, {WaypointDistance, 10000}});
    EXPECT_EQ(p.value(Scale), 0.0) << "the marker comes after the scale in the chain";
    p.update();
    EXPECT_EQ(p.value(Scale), 1.0);
    // Only token 84 changes, so the difference becomes 10 and the marker stops at 5. The scale
    // still shows 1 in this pass, from the flag left by the pass before, and drops to 0 one update
    // later.
    p.update({{84, 80}});
    EXPECT_EQ(p.value(Scale), 1.0);
    p.update();
    EXPECT_EQ(p.value(Scale), 0.0);
}

// The raw token value is the shutter's state, with no rounding or limit: 0.5 and -2.0 arrive as
// they are.
TEST(Info2, ShutterPassesTheAvionicsMaster) {
    for (double avionics : {0.0, 1.0, 0.5, -2.0}) {
        Panel p(Info2);
        p.update({{AvionicsMaster, avionics}, {WaypointDistance, 6482}});
        EXPECT_EQ(p.value(Shutter), avionics);
        EXPECT_EQ(p.text(Distance), "WP   3.5 Nm") << "the texts run under the shutter";
    }
}

// ---- Ambient information display -------------------------------------------------------------

constexpr size_t TempC = 1, TempF = 2, WindSpeedText = 3, WindDirText = 4, PressMb = 5, PressHg = 6, Arrow = 7,
                 AmbShutter = 8;

// The unit is listed before the lamp test here, and the six texts follow in the order of elements
// 1 to 6. An empty unit means that the name is not published at all.
struct AmbientCase {
    const char* what;
    Tokens tokens;
    std::optional<i32> unit;  // "vt482mbhg" published from outside; none: no altimeter
    std::optional<i32> lamp_test;
    std::string celsius, fahrenheit, speed, direction, millibars, inches;
};

void PrintTo(const AmbientCase& c, std::ostream* os) { *os << c.what; }

class AmbientTexts : public testing::TestWithParam<AmbientCase> {};

TEST_P(AmbientTexts, Printed) {
    const AmbientCase& c = GetParam();
    // The struct lists the unit before the lamp test, but Panel takes the lamp test first. Both
    // have the same type, so the compiler would not notice an exchange.
    Panel p(AmbInf, c.lamp_test, c.unit);
    p.update(c.tokens);
    // The texts of both units are checked in each case, although at most one of each pair is
    // shown: a hidden element still has its text written.
    EXPECT_EQ(p.text(TempC), c.celsius);
    EXPECT_EQ(p.text(TempF), c.fahrenheit);
    EXPECT_EQ(p.text(WindSpeedText), c.speed);
    EXPECT_EQ(p.text(WindDirText), c.direction);
    EXPECT_EQ(p.text(PressMb), c.millibars);
    EXPECT_EQ(p.text(PressHg), c.inches);
    for (size_t i = TempC; i <= PressHg; ++i) EXPECT_EQ(p.value(i), 0.0) << i;
}

// The pressure token counts sixteenths of a millibar, hence the factor 16: 16210 / 16 = 1013.125,
// printed as 1013 millibars or 29.92 inches. 15 degrees Celsius are exactly 59 Fahrenheit.
const Tokens Standard = {{OutsideAirTemperature, 15}, {BarometricPressure, 16 * 1013.125}, {WindSpeed, 12.5},
                         {WindDirection, 270}};

// 20.25 and -149.75 are exact in binary, so one decimal is a true tie and goes to the even digit:
// 20.2 and -149.8. In the longest case the Fahrenheit value is about 1.8 times the largest float,
// which 32 bits would turn into minus infinity. The lamp test case sets unit 1 to show that its
// eights do not depend on the unit.
INSTANTIATE_TEST_SUITE_P(
    Panels, AmbientTexts,
    testing::Values(
        AmbientCase{"standard", Standard, 0, std::nullopt, degrees("EAT  15.0", " C"), degrees("EAT  59.0", " F"),
                    "WND 12.5 Knts", degrees("DIR 270"), "Press 1013 mb  WD", "Press 29.92 Hg WD"},
        AmbientCase{"lamp_test", Standard, 1, 1, degrees("EAT  88.8", " C"), degrees("EAT  88.8", " F"),
                    "WND 88.8 Knts", degrees("DIR 888"), "Press 8888 mb  WD", "Press 88.88 Hg WD"},
        // The Fahrenheit line is worked in 64 bits from the narrowed Celsius value: a tie in
        // the last printed tenth falls as the exact 64-bit result says.
        AmbientCase{"fahrenheit_in_64_bits", {{OutsideAirTemperature, 20.25}}, 1, std::nullopt,
                    degrees("EAT  20.2", " C"), degrees("EAT  68.5", " F"), "WND  0.0 Knts", degrees("DIR   0"),
                    "Press    0 mb  WD", "Press  0.00 Hg WD"},
        AmbientCase{"fahrenheit_below_zero", {{OutsideAirTemperature, -149.75}}, 1, std::nullopt,
                    degrees("EAT-149.8", " C"), degrees("EAT-237.6", " F"), "WND  0.0 Knts", degrees("DIR   0"),
                    "Press    0 mb  WD", "Press  0.00 Hg WD"},
        // 972.0625 millibars are 28.704996 inches, next to a rounding edge: 0.02953 inches per
        // millibar would print 28.71, 0.0295 28.68.
        AmbientCase{"inches_next_to_a_rounding_edge", {{BarometricPressure, 15553}}, 1, std::nullopt,
                    degrees("EAT   0.0", " C"), degrees("EAT  32.0", " F"), "WND  0.0 Knts", degrees("DIR   0"),
                    "Press  972 mb  WD", "Press 28.70 Hg WD"},
        AmbientCase{"nan",
                    {{OutsideAirTemperature, NaN}, {BarometricPressure, NaN}, {WindSpeed, NaN}, {WindDirection, NaN}},
                    0, std::nullopt, degrees("EAT   nan", " C"), degrees("EAT   nan", " F"), "WND  nan Knts",
                    degrees("DIR nan"), "Press  nan mb  WD", "Press   nan Hg WD"},
        AmbientCase{"infinity",
                    {{OutsideAirTemperature, Inf}, {BarometricPressure, Inf}, {WindSpeed, Inf}, {WindDirection, Inf}},
                    0, std::nullopt, degrees("EAT   inf", " C"), degrees("EAT   inf", " F"), "WND  inf Knts",
                    degrees("DIR inf"), "Press  inf mb  WD", "Press   inf Hg WD"},
        AmbientCase{"minus_infinity",
                    {{OutsideAirTemperature, -Inf}, {BarometricPressure, -Inf}, {WindSpeed, -Inf},
                     {WindDirection, -Inf}},
                    0, std::nullopt, degrees("EAT  -inf", " C"), degrees("EAT  -inf", " F"), "WND -inf Knts",
                    degrees("DIR-inf"), "Press -inf mb  WD", "Press  -inf Hg WD"},
        // The longest texts: the pressure lines reach 51 characters.
        AmbientCase{"longest",
                    {{OutsideAirTemperature, -FloatMax}, {BarometricPressure, -FloatMax}, {WindSpeed, -FloatMax},
                     {WindDirection, -FloatMax}},
                    0, std::nullopt, degrees("EAT-340282346638528859811704183484516925440.0", " C"),
                    degrees("EAT-612508223949351947661067530272130465792.0", " F"),
                    "WND-340282346638528859811704183484516925440.0 Knts",
                    degrees("DIR-340282346638528859811704183484516925440"),
                    "Press-21267646664908053738231511467782307840 mb  WD",
                    "Press-628033404521671920612913165742637056.00 Hg WD"}),
    [](const testing::TestParamInfo<AmbientCase>& info) { return std::string(info.param.what); });

// Both lines come to 51 characters. Millibars: 5 for "Press", a minus sign, 38 digits and 7 for
// the unit and "WD". Inches: 5, a minus sign, 36 digits, 3 for ".00" and 6 for the ending. A
// longer label or another decimal changes the count and must be weighed against the text buffer.
TEST(AmbientDisplay, LongestPressureLinesFitTheBuffer) {
    Panel p(AmbInf);
    p.update({{BarometricPressure, -FloatMax}});
    EXPECT_EQ(p.text(PressMb).size(), 51u);
    EXPECT_EQ(p.text(PressHg).size(), 51u);
    EXPECT_EQ(p.g.host.text_overruns(), 0);
}

// Unit 0, or no published unit, shows Celsius and millibars; 1 shows Fahrenheit and inches. Other
// values hide both texts of each pair, and the wind lines stay visible throughout. The lamp test
// has no say in what is hidden, which is why each unit is run with and without it.
TEST(AmbientDisplay, UnitCopyChoosesOneTextOfEachPair) {
    struct Case {
        std::optional<i32> unit;
        bool celsius_shown, fahrenheit_shown;
    } cases[] = {{std::nullopt, true, false}, {0, true, false}, {1, false, true}, {2, false, false},
                 {-1, false, false}, {INT32_MIN, false, false}};
    for (const Case& c : cases) {
        for (std::optional<i32> lamp_test : {std::optional<i32>{}, std::optional<i32>{1}}) {
            // The 99 only labels the case with no published unit in the failure message; it is not
            // a unit given to the module.
            SCOPED_TRACE(testing::Message() << "unit " << (c.unit ? *c.unit : 99) << ", lamp test " << lamp_test.has_value());
            Panel p(AmbInf, lamp_test, c.unit);
            p.update(Standard);
            EXPECT_EQ(!p.at(TempC).hidden, c.celsius_shown);
            EXPECT_EQ(!p.at(PressMb).hidden, c.celsius_shown);
            EXPECT_EQ(!p.at(TempF).hidden, c.fahrenheit_shown);
            EXPECT_EQ(!p.at(PressHg).hidden, c.fahrenheit_shown);
            EXPECT_FALSE(p.at(WindSpeedText).hidden);
            EXPECT_FALSE(p.at(WindDirText).hidden);
        }
    }
}

TEST(AmbientDisplay, WindArrowAndShutterPassTheirValues) {
    struct Case {
        // The arrow is the plain difference of the two tokens and is not brought round to a
        // half-turn as the steering marker is: 10 - 350 stays -340.
        double wind, reference, arrow;
    } cases[] = {{270, 90, 180}, {10, 350, -340}, {0, 0, 0}, {359, 0, 359}, {Inf, 0, Inf}};
    for (const Case& c : cases) {
        Panel p(AmbInf);
        p.update({{WindDirection, c.wind}, {86, c.reference}, {AvionicsMaster, 0.5}});
        EXPECT_EQ(p.value(Arrow), c.arrow) << c.wind << " against " << c.reference;
        EXPECT_EQ(p.value(AmbShutter), 0.5);
    }
    {
        Panel p(AmbInf);
        p.update({{WindDirection, NaN}});
        EXPECT_TRUE(std::isnan(p.value(Arrow)));
    }
    Panel tested(AmbInf, 2);
    tested.update({{WindDirection, 270}, {86, 90}, {AvionicsMaster, 0}});
    EXPECT_EQ(tested.value(Arrow), 180.0) << "the lamp test leaves the arrow";
    EXPECT_EQ(tested.value(AmbShutter), 0.0) << "and the shutter";
}

// ---- ELT MASTER lever ------------------------------------------------------------------------

struct CutOffCase {
    double token_759, avionics, fuel_pump, token_363;
    std::vector<u32> events;
};

// Each system has its own test. Token 759 must be above zero, so 1e-300 and infinity count but NaN
// does not. Avionics and fuel pump must be exactly 1.0, so 0.5 and 2 send nothing. Token 363 must
// differ from zero, so -1 and NaN count but -0.0 does not. The events follow in that fixed order.
TEST(EltMaster, CutOffWhileOffTestsFourSystemsOnEveryUpdate) {
    const CutOffCase cases[] = {
        {1, 1, 1, 1, {66241, 66293, 66493, 66242}},
        {0, 0, 0, 0, {}},
        {-1, 0.5, 0.5, -1, {66242}},
        {1e-300, 1.0, 0, 0, {66241, 66293}},
        {NaN, NaN, NaN, NaN, {66242}},
        {Inf, 2, 1, -0.0, {66241, 66493}},
        {-Inf, 0, 0, Inf, {66242}},
    };
    for (const CutOffCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.token_759 << " " << c.avionics << " " << c.fuel_pump << " "
                                        << c.token_363);
        Panel p(EltMast);
        p.g.host.set_token(759, c.token_759);
        p.g.host.set_token(AvionicsMaster, c.avionics);
        p.g.host.set_token(FuelPump, c.fuel_pump);
        p.g.host.set_token(363, c.token_363);
        // Nothing in this host answers the events, so the tokens stay as they are and the same
        // events must come again on each update. The module keeps no note of having sent them.
        for (int update = 0; update < 3; ++update) {
            p.clear_logs();
            p.update();
            EXPECT_EQ(p.events(), c.events) << "update " << update;
        }
        // The lever starts OFF, so a single click puts it ON, and the next update must send
        // nothing whatever the tokens hold.
        p.click(0);  // ON: no cut-off
        p.clear_logs();
        p.update();
        EXPECT_TRUE(p.events().empty());
    }
}

TEST(EltMaster, LeverFlipsPublishesAndClicksWhateverThePower) {
    Panel p(EltMast);
    p.update({{AvionicsMaster, 1}, {MainBusVoltage, 0}});
    EXPECT_EQ(p.g.host.named("vt482eltmast"), 0);
    EXPECT_EQ(p.value(1), 0.0);
    p.clear_logs();
    p.click(0);
    EXPECT_EQ(p.g.host.named("vt482eltmast"), 1) << "at once, before any update";
    EXPECT_TRUE(p.events().empty()) << "the click sends nothing";
    EXPECT_EQ(p.g.host.sounds(), switch_clicks(1));
    p.update();
    EXPECT_EQ(p.value(1), 1.0);
    EXPECT_TRUE(p.events().empty());
    p.click(0);
    EXPECT_EQ(p.g.host.named("vt482eltmast"), 0);
    p.clear_logs();
    p.update();
    EXPECT_EQ(p.value(1), 0.0);
    // Only the avionics event is expected, because the avionics token is the only one of the four
    // that this test sets to a non-zero value.
    EXPECT_EQ(p.events(), std::vector<u32>{66293}) << "OFF again: the cut-off resumes";
}

// The name vt482sck is 1 only while the lever is ON and the bus reads zero. -0.0 equals zero and
// counts; -1 and NaN do not.
TEST(EltMaster, SckFollowsTheBusWhileOnAtEachStateCall) {
    struct Case {
        bool on;
        double bus;
        i32 sck;
    } cases[] = {{true, 0.0, 1}, {true, -0.0, 1}, {true, 28, 0}, {true, -1, 0}, {true, NaN, 0},
                 {false, 0.0, 0}, {false, 28, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "on " << c.on << ", bus " << c.bus);
        Panel p(EltMast);
        if (c.on) p.click(0);
        p.update({{MainBusVoltage, c.bus}});
        EXPECT_EQ(p.g.host.named("vt482sck"), c.sck);
    }
    // Only the state callback writes it: a refresh alone leaves it.
    Panel p(EltMast);
    p.click(0);
    p.update({{MainBusVoltage, 0}});
    EXPECT_EQ(p.g.host.named("vt482sck"), 1);
    // Separates the two steps of an update. The refresh brings in the new voltage but leaves the
    // published name at 1; the call of element 1 then runs the state callback, which writes 0.
    p.g.host.set_token(MainBusVoltage, 28);
    p.g.host.send(p.m, frame::ServiceMessageRefresh);
    EXPECT_EQ(p.g.host.named("vt482sck"), 1);
    p.g.host.call_element(p.m, 1);
    EXPECT_EQ(p.g.host.named("vt482sck"), 0);
}

// ---- SALVO JETTISON button -------------------------------------------------------------------

constexpr size_t Button = 0, CaptionRight = 1, CaptionLeft = 2, Screw = 3;

// The first press only arms. Presses 2 to 8 send one event each from the fixed sequence, and the
// ninth sends none. The sounds play on each press, and recmalfunction goes to 1 with the second
// press and stays there.
TEST(SalvoJettison, ArmThenSevenEventsThenNothing) {
    Panel p(SalvJet);
    p.update({{MainBusVoltage, 0}});  // no power gate
    const std::vector<u32> sequence = {66307, 66305, 66309, 66310, 66308, 66313, 66306};
    for (int press = 1; press <= 9; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press);
        p.clear_logs();
        p.click(Button);
        std::vector<u32> expected;
        // Press 2 takes entry 0 and press 8 takes entry 6, so the bounds also keep the index
        // inside the seven entries.
        if (press >= 2 && press <= 8) expected.push_back(sequence[press - 2]);
        EXPECT_EQ(p.events(), expected);
        EXPECT_EQ(p.g.host.sounds(), one_shots({SwClick, JettisonSound}));
        EXPECT_EQ(p.g.host.named("recmalfunction"), press >= 2 ? 1 : 0);
        p.update();
        EXPECT_EQ(p.value(1), 1.0);
    }
}

// The screw works in one state only: armed, with no event sent yet. There it returns the button to
// its first state, so the next press arms again and sends nothing. It makes no sound and sends no
// event itself.
TEST(SalvoJettison, ScrewDisarmsOnlyBeforeTheFirstArmedPress) {
    Panel p(SalvJet);
    p.click(Screw);  // safe: nothing to disarm
    p.update();
    EXPECT_EQ(p.value(1), 0.0);
    p.click(Button);
    p.update();
    EXPECT_EQ(p.value(1), 1.0);
    p.clear_logs();
    p.click(Screw);
    EXPECT_TRUE(p.events().empty());
    EXPECT_TRUE(p.g.host.sounds().empty());
    p.update();
    EXPECT_EQ(p.value(1), 0.0) << "back to safe";
    p.click(Button);  // arms again, no event
    EXPECT_TRUE(p.events().empty());
    EXPECT_EQ(p.g.host.named("recmalfunction"), 0);
    p.click(Button);
    EXPECT_EQ(p.events(), std::vector<u32>{66307});
    p.click(Screw);
    p.update();
    EXPECT_EQ(p.value(1), 1.0) << "the screw does nothing after an armed press";
}

// Long after the sequence is spent every press is the same: no event, both sounds, and the
// screw never works again.
TEST(SalvoJettison, SpentButtonStaysSpent) {
    Panel p(SalvJet);
    // Eight presses use up the whole sequence: one to arm and seven that send.
    p.click(Button, 8);
    p.clear_logs();
    // Enough presses to carry a one-byte counter past its end many times over; a press count that
    // wrapped would start the sequence again. The sound count below is 5001 presses with two
    // sounds each, the screw adding none.
    p.click(Button, 5000);
    p.click(Screw);
    p.click(Button);
    p.update();
    EXPECT_TRUE(p.events().empty());
    EXPECT_EQ(p.g.host.sounds().size(), 2u * 5001);
    EXPECT_EQ(p.value(1), 1.0);
    EXPECT_EQ(p.g.host.named("recmalfunction"), 1);
}

TEST(SalvoJettison, CaptionHalvesSendInEveryStateSilently) {
    Panel p(SalvJet);
    // The presses add up on one panel to 0, 1, 2 and 9, which covers the button unarmed, armed, in
    // the middle of its sequence and spent. The log is cleared after them, so only the two caption
    // clicks are checked.
    for (int presses : {0, 1, 1, 7}) {
        p.click(Button, presses);
        p.clear_logs();
        p.click(CaptionRight);
        p.click(CaptionLeft);
        // The expected vector is wrapped in parentheses because the macro would otherwise take the
        // comma inside the braces as separating its arguments.
        EXPECT_EQ(p.events(), (std::vector<u32>{65732, 65591}));
        EXPECT_TRUE(p.g.host.sounds().empty());
    }
    EXPECT_EQ(p.g.host.named("recmalfunction"), 1);
}

// ---- Across modules, in one host -------------------------------------------------------------

TEST(PanelsTogether, AltimeterUnitSwitchesTheAmbientDisplayOnItsNextUpdate) {
    test::GaugeHost g;
    host::Module& altimeter = g.load("Vt482_Ind_ALT_mb");
    host::Module& ambient = g.load(AmbInf);
    g.host.start();
    g.host.set_token(OutsideAirTemperature, 15);
    g.host.set_token(BarometricPressure, 16 * 1013.125);
    g.host.update();
    EXPECT_FALSE(ambient.result(TempC).hidden);
    EXPECT_FALSE(ambient.result(PressMb).hidden);
    EXPECT_TRUE(ambient.result(TempF).hidden);
    EXPECT_TRUE(ambient.result(PressHg).hidden);

    ASSERT_EQ(g.host.click(altimeter, 3), 0u);  // the mb / Hg switch
    // Calls the text callback alone, without a refresh, after the altimeter has published the new
    // unit. The display works from a copy made at refresh time, so nothing changes until the full
    // update below.
    g.host.call_element(ambient, TempC);
    EXPECT_FALSE(ambient.result(TempC).hidden) << "the copy changes only at the next refresh";
    g.host.update();
    EXPECT_TRUE(ambient.result(TempC).hidden);
    EXPECT_TRUE(ambient.result(PressMb).hidden);
    EXPECT_FALSE(ambient.result(TempF).hidden);
    EXPECT_FALSE(ambient.result(PressHg).hidden);
    EXPECT_EQ(ambient.result(TempF).text, degrees("EAT  59.0", " F"));
    EXPECT_EQ(ambient.result(PressHg).text, "Press 29.92 Hg WD");
}

// With no altimeter loaded the unit name is never published, and the display must fall back to
// what it shows for unit 0.
TEST(PanelsTogether, WithoutAnAltimeterMillibarsAndCelsius) {
    test::GaugeHost g;
    host::Module& ambient = g.load(AmbInf);
    g.host.start();
    g.host.set_token(OutsideAirTemperature, 15);
    g.host.update();
    EXPECT_FALSE(ambient.result(TempC).hidden);
    EXPECT_FALSE(ambient.result(PressMb).hidden);
    EXPECT_TRUE(ambient.result(TempF).hidden);
    EXPECT_TRUE(ambient.result(PressHg).hidden);
}

TEST(PanelsTogether, FirstArmedSalvoPressLightsTheMalfunctionLamp) {
    test::GaugeHost g;
    host::Module& salvo = g.load(SalvJet);
    host::Module& lamp = g.load("Vt482_Lamp_MIL_Malfunction");
    g.host.start();
    g.host.set_token(MainBusVoltage, 28);
    g.host.update();
    EXPECT_EQ(lamp.result(1).value, 0.0);
    g.host.click(salvo, Button);  // arms only
    g.host.update();
    EXPECT_EQ(lamp.result(1).value, 0.0);
    g.host.click(salvo, Button);  // the first armed press
    // The name is already 1 at this point, but the lamp's callback uses the value from its last
    // refresh. The update that follows brings it in.
    g.host.call_element(lamp, 1);
    EXPECT_EQ(lamp.result(1).value, 0.0) << "the lamp reads the name at its next refresh";
    g.host.update();
    EXPECT_EQ(lamp.result(1).value, 1.0);
    // After an armed press the screw has no effect, so it cannot put the malfunction lamp out
    // again.
    g.host.click(salvo, Screw);
    g.host.update();
    EXPECT_EQ(lamp.result(1).value, 1.0);
}

// The ELT lever OFF switches the avionics off through the simulator's toggle, and the panel
// follows: the avionics push-button, RADIO SYST and both displays' shutters. With the lever ON
// the avionics can be switched on again and stay on.
TEST(PanelsTogether, EltLeverCutsTheAvionicsAndTheirDisplays) {
    test::GaugeHost g;
    host::Module& elt = g.load(EltMast);
    host::Module& avionics = g.load("Vt482_Lamp_MIL_Avionics");
    host::Module& audio = g.load(AudioPanel);
    host::Module& info = g.load(Info2);
    host::Module& ambient = g.load(AmbInf);
    // Plays the simulator's part: a toggle event turns its token from 0 to 1 or from another value
    // to 0. Other events are ignored. Without this the cut-off would repeat on each update and the
    // avionics would stay on.
    g.host.set_responder([](host::Host& h, const EventRecord& e) {
        if (e.event == frame::event::ToggleAvionicsMaster)
            h.set_token(AvionicsMaster, h.token(AvionicsMaster) == 0 ? 1 : 0);
        if (e.event == frame::event::ToggleFuelPump) h.set_token(FuelPump, h.token(FuelPump) == 0 ? 1 : 0);
    });
    g.host.start();
    g.host.set_token(MainBusVoltage, 28);
    g.host.set_token(FuelPump, 1);
    // The lever is OFF from the start and the fuel pump is on, so this one update already sends
    // the pump's toggle and the responder switches it off. The pump then stays out of the event
    // log below.
    g.host.update();
    EXPECT_EQ(g.host.token(FuelPump), 0.0) << "the lever starts OFF";

    // Runs one update and then compares the avionics button, RADIO SYST and the two shutters with
    // a single expected value. For the cut-off cases to read 0 after one update, the ELT module's
    // event has to take effect before the other modules read the token in that pass.
    auto avionics_shown = [&](double expected) {
        g.host.update();
        EXPECT_EQ(avionics.result(1).value, expected);
        EXPECT_EQ(audio.result(1).value, expected);
        EXPECT_EQ(info.result(Shutter).value, expected);
        EXPECT_EQ(ambient.result(AmbShutter).value, expected);
    };

    g.host.click(avionics, 0);  // switched on with the lever OFF: cut off again at once
    EXPECT_EQ(g.host.token(AvionicsMaster), 1.0);
    avionics_shown(0);
    EXPECT_EQ(g.host.token(AvionicsMaster), 0.0);

    // With the lever ON first, the toggle sent by RADIO SYST is not undone. The check runs twice
    // to show that the avionics also stay on in a later update.
    g.host.click(elt, 0);  // ON
    g.host.click(audio, 0);  // RADIO SYST
    avionics_shown(1);
    avionics_shown(1);

    g.host.clear_logs();
    g.host.click(elt, 0);  // OFF
    avionics_shown(0);
    // Exactly one event may be logged. It is a toggle, so a second one sent while the avionics are
    // already off would switch them on again; the further avionics_shown(0) below makes sure that
    // this does not happen on the next update.
    EXPECT_EQ(g.host.events(), (std::vector<EventRecord>{{EltMast, 66293, 0}}));
    avionics_shown(0);

    g.host.click(elt, 0);  // ON again
    g.host.click(avionics, 0);
    avionics_shown(1);
    avionics_shown(1);
}

}  // namespace
