// The head-up display, driven through the host as the simulator drives it: its records as
// listed, the two messages it acts on, every callback rule, its fifteen readouts and its
// thirteen click areas. It never loads, calls or binds anything but the simulator's refreshes
// and the events its clicks send.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/library.h"
#include "support.h"

namespace {

using namespace frame::token;
using frame::u32;
using host::EventRecord;
using host::ServiceCall;

// The one name for the module under test: it is what the host loads, what the module's header must
// report as its gauge name, and the sender expected in each event record.
constexpr const char* Hud = "Hud_verde";
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

using Tokens = std::vector<std::pair<u32, double>>;

double f32(double v) { return static_cast<double>(static_cast<float>(v)); }

// The module, loaded, registered, bound and started.
class Display {
public:
    // Brings the module past its first start, so a test about clicks or messages before that start
    // has to build its own test::GaugeHost instead.
    Display() : m(g.load(Hud)) { g.host.start(); }
    // Sets the given tokens and then runs a single update, so the callbacks see them together.
    // Tokens from earlier calls keep their values, and an empty list just runs the next update.
    // Results read through at() are those of the latest update, so a click needs an update after
    // it before its effect can be seen.
    void update(const Tokens& tokens = {}) {
        for (auto [token, value] : tokens) g.host.set_token(token, value);
        g.host.update();
    }
    const host::ElementResult& at(size_t element) const { return m.result(element); }

    // Declared before m because members are initialised in declaration order and m is a reference
    // obtained from g.load(). Swapping the two would use the host before it is constructed.
    test::GaugeHost g;
    host::Module& m;
};

// Chain positions (0 is the face).
enum Element : size_t {
    // The order must follow the chain and the rows table, since each name is used directly as an
    // index: Marker is 29 and rows[29] is the icon. ChainLength comes last and so equals the
    // number of elements, 32; an element added to the chain needs its name at the same position
    // here.
    Rose = 1, AirspeedText, HeadingText, AltitudeText, Ladder, PercentText, VsCaret, BankPointer, Diamond,
    RadarAltText, Ring, WindArrow, Bearing2, Bearing1, NavBearing, HeadingBugPointer, WindSpeedText, HorizontalBar,
    VerticalBar, Dme1Text, NavBearingText, HeadingSetText, Dme2Text, TasText, WaypointText, OatText, InHgText,
    MbText, Marker, RateCaret, Cross, ChainLength
};

// ---- Records ----------------------------------------------------------------------------------

using test::TablePoint;

// One element as listed: kind, picture, position, offset, the tokens of its embedded variables
// in record order, its scales or ranges in record order, a needle's table, a readout's box width.
struct Row {
    frame::ElementKind kind;
    u32 bitmap;
    int x, y, offset_x, offset_y;
    // A variable whose token is 0 still takes its place, so a slider lists two entries and a
    // sprite three. Leaving out a 0 would make the vector comparison fail.
    std::vector<u32> tokens;
    // Sliders give x and y scale, sprites add the rotation scale, and moving images give begin and
    // end of x and then of y. The other kinds leave it empty and are compared with an empty
    // vector.
    std::vector<double> numbers = {};
    std::vector<TablePoint> table = {};
    int box_width = 0;
};

// Readouts have no picture and no offset. The widths are not independent of the positions: x plus
// width is 482 in each readout row, such as 36 + 446 and 425 + 57, and the chain test checks that
// sum separately.
Row text_row(int x, int y, int width, u32 token) {
    return {frame::ElementKindString, frame::BitmapIdNone, x, y, 0, 0, {token}, {}, {}, width};
}
// The four pointers built with this share pivot, offset and the table's start at y 22, and differ
// in picture, token and the y reached at 180. The bank pointer starts its table at 20, so its row
// is written out in full.
Row pointer_row(u32 bitmap, u32 token, int bottom) {
    return {frame::ElementKindNeedle, bitmap, 239, 174, 0, 7, {token}, {}, {{0, 239, 22}, {180, 239, bottom}}};
}

// Row i describes chain position i, the face being row 0. The token in a row is what the record
// embeds, which need not be what the callback reads: the navigation bearing readout embeds token
// 0, yet its cases drive it through tokens 836 and 854.
const Row rows[] = {
    {frame::ElementKindStaticImage, 0x100, 0, 0, 0, 0, {}},
    {frame::ElementKindSprite, 0x1200, 0, 0, 239, 174, {0, 0, 81}, {0.0, 0.0, 1.0}},
    text_row(36, 164, 446, 61),
    text_row(225, 0, 257, 81),
    text_row(425, 164, 57, 74),
    {frame::ElementKindSprite, 0x2600, 0, 0, 239, 174, {0, 78, 80}, {0.0, 3.0, -1.0}},
    text_row(2, 164, 480, 156),
    {frame::ElementKindSlider, 0x1500, 402, 172, 0, 0, {0, 65}, {0.0, -0.0773076923076923}},
    {frame::ElementKindNeedle, 0x1600, 239, 174, 0, 7, {80}, {}, {{0, 239, 20}, {180, 239, 325}}},
    {frame::ElementKindMovingImage, 0x2800, 0, 39, 0, 0, {552, 551}, {-14.84, 14.84, 23.76, -14.92}},
    text_row(332, 306, 150, 614),
    {frame::ElementKindSlider, 0x2000, 230, 241, 0, 0, {69, 0}, {0.566929133858268, 0.0}},
    {frame::ElementKindNeedle, 0x2100, 45, 270, 30, 3, {0}, {}, {{90, 75, 270}, {270, 15, 270}}},
    pointer_row(0x2200, 59, 324),
    pointer_row(0x2300, 39, 322),
    pointer_row(0x2400, 0, 324),
    pointer_row(0x2500, 855, 324),
    text_row(34, 304, 448, 343),
    {frame::ElementKindSlider, 0x1900, 200, 173, 0, 0, {0, 850}, {0.0, 40.0}},
    {frame::ElementKindSlider, 0x1800, 238, 134, 0, 0, {849, 0}, {77.0, 0.0}},
    text_row(77, 3, 405, 31),
    text_row(78, 30, 404, 0),
    text_row(338, 30, 144, 107),
    text_row(335, 3, 147, 35),
    text_row(18, 135, 464, 832),
    text_row(99, 311, 383, 835),
    text_row(17, 220, 465, 341),
    text_row(420, 226, 62, 76),
    text_row(415, 254, 67, 75),
    {frame::ElementKindIcon, 0x1400, 267, 8, 0, 0, {0}},
    {frame::ElementKindSlider, 0x1700, 237, 262, 0, 0, {70, 0}, {0.075, 0.0}},
    {frame::ElementKindSlider, 0x3000, 37, 97, 0, 0, {313, 317}, {0.00225843862540438, 0.00228895806628823}},
};

// Views a header as the full element record that begins with it. The cast checks nothing, so the
// caller must have matched element_kind to T first; with the wrong type the fields read would be
// other data.
template <class T>
const T& as(const frame::ElementHeader* h) {
    return *reinterpret_cast<const T*>(h);
}

// Reads the records straight after loading, with no message sent and no callback run, so it sees
// the values the module starts out with.
TEST(HudRecords, ElementChainAsListed) {
    test::GaugeHost g;
    host::Module& m = g.load(Hud);
    EXPECT_STREQ(m.header()->gauge_name, Hud);
    // Both size checks stop the test on failure, because the loop indexes the host's list by the
    // table's length. The second one ties the Element names to the table, so neither can grow
    // without the other.
    ASSERT_EQ(m.elements().size(), std::size(rows));
    ASSERT_EQ(std::size(rows), size_t{ChainLength});
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i + 1);
        const Row& r = rows[i];
        const frame::ElementHeader* h = m.elements()[i];
        // Has to stop the test rather than just report: the switch below picks the record type
        // from the expected kind, and a different actual kind would be read through the wrong
        // type.
        ASSERT_EQ(h->element_kind, r.kind);
        EXPECT_EQ(h->bitmap_id, r.bitmap);
        EXPECT_EQ(h->position_x, r.x);
        EXPECT_EQ(h->position_y, r.y);
        EXPECT_EQ(h->offset_x, r.offset_x);
        EXPECT_EQ(h->offset_y, r.offset_y);
        // An exact comparison is possible because no callback has run yet. Hiding an element
        // changes this same field, so the check would not hold for hidden elements after an
        // update.
        EXPECT_EQ(h->image_flags, 0x83u);
        // Each case of the switch fills these three from the actual record, and the comparisons
        // after it are common to every kind. What a case does not fill stays empty and must be
        // empty in the row too.
        std::vector<u32> tokens;
        std::vector<double> numbers;
        std::vector<const void*> callbacks;
        switch (r.kind) {
            case frame::ElementKindNeedle: {
                const auto& n = as<frame::NeedleElement>(h);
                tokens = {n.source_variable.token};
                callbacks = {reinterpret_cast<const void*>(n.value_callback)};
                // The table's length is checked first because the loop below reads the record's
                // points up to the expected count.
                ASSERT_EQ(n.nonlinearity_count, r.table.size());
                for (size_t k = 0; k < r.table.size(); ++k) {
                    EXPECT_EQ(n.nonlinearity_table[k].value, r.table[k].value);
                    EXPECT_EQ(n.nonlinearity_table[k].x, r.table[k].x);
                    EXPECT_EQ(n.nonlinearity_table[k].y, r.table[k].y);
                }
                break;
            }
            case frame::ElementKindString: {
                const auto& s = as<frame::StringElement>(h);
                tokens = {s.source_variable.token};
                callbacks = {reinterpret_cast<const void*>(s.text_callback)};
                EXPECT_EQ(s.box_width, r.box_width);
                EXPECT_EQ(s.header.position_x + s.box_width, 482);
                EXPECT_EQ(s.box_height, 28);
                EXPECT_EQ(s.text_colour, 0x00FF00u);
                // The length is bounded by the size of the field, so a name that fills it without
                // a terminating zero is still read within the array.
                EXPECT_EQ(std::string(s.font_name, strnlen(s.font_name, sizeof s.font_name)), "Quartz");
                EXPECT_EQ(s.font_weight, 900);
                EXPECT_EQ(s.host_code_a, 1u);
                EXPECT_EQ(s.host_code_b, 0x4240u);
                break;
            }
            case frame::ElementKindSlider: {
                const auto& s = as<frame::SliderElement>(h);
                tokens = {s.x_variable.token, s.y_variable.token};
                numbers = {s.x_scale, s.y_scale};
                callbacks = {reinterpret_cast<const void*>(s.x_callback), reinterpret_cast<const void*>(s.y_callback)};
                break;
            }
            case frame::ElementKindIcon: {
                const auto& c = as<frame::IconElement>(h);
                tokens = {c.source_variable.token};
                callbacks = {reinterpret_cast<const void*>(c.state_callback)};
                EXPECT_EQ(c.host_code, 3u);
                // Two states go with the two pictures 0x1400 and 0x1401. The callback's result is
                // not limited to them: it is the running click count, which the marker tests see
                // reach 3 and far beyond.
                EXPECT_EQ(c.state_count, 2u);
                break;
            }
            case frame::ElementKindMovingImage: {
                const auto& mi = as<frame::MovingImageElement>(h);
                tokens = {mi.x_variable.token, mi.y_variable.token};
                numbers = {mi.x_range_begin, mi.x_range_end, mi.y_range_begin, mi.y_range_end};
                callbacks = {reinterpret_cast<const void*>(mi.x_callback),
                             reinterpret_cast<const void*>(mi.y_callback)};
                break;
            }
            case frame::ElementKindSprite: {
                const auto& sp = as<frame::SpriteElement>(h);
                tokens = {sp.x_variable.token, sp.y_variable.token, sp.rotation_variable.token};
                numbers = {sp.x_scale, sp.y_scale, sp.rotation_scale};
                callbacks = {reinterpret_cast<const void*>(sp.x_callback), reinterpret_cast<const void*>(sp.y_callback),
                             reinterpret_cast<const void*>(sp.rotation_callback)};
                EXPECT_EQ(sp.host_float_a, 1.0f);
                EXPECT_EQ(sp.host_float_b, 1.0f);
                break;
            }
            // The face ends up here. It has neither variable nor callback, so its row lists no
            // tokens and the callback loop below has nothing to visit.
            default:
                break;
        }
        EXPECT_EQ(tokens, r.tokens);
        EXPECT_EQ(numbers, r.numbers);
        for (const void* c : callbacks) EXPECT_NE(c, nullptr);
    }
}



// The sprites, the moving image and the icon each have a second picture under the next number,
// such as 0x1201 beside 0x1200. Their element records name just the first one, so the second is
// covered here and not by the chain test.
TEST(HudRecords, EightBitPicturesWithTheirSizes) {
    test::GaugeHost g;
    const std::vector<test::Picture> eight_bit = {
        {0x100, 480, 330, 8}, {0x1200, 320, 320, 8}, {0x1201, 480, 330, 8}, {0x1400, 6, 8, 8},
        {0x1401, 6, 8, 8}, {0x1500, 6, 5, 8}, {0x1600, 156, 15, 8}, {0x1700, 5, 6, 8},
        {0x1800, 3, 80, 8}, {0x1900, 80, 3, 8}, {0x2000, 19, 19, 8}, {0x2100, 61, 7, 8},
        {0x2200, 156, 15, 8}, {0x2300, 156, 15, 8}, {0x2400, 156, 15, 8}, {0x2500, 156, 15, 8},
        {0x2600, 260, 560, 8}, {0x2601, 480, 330, 8}, {0x2800, 11, 11, 8}, {0x2801, 81, 101, 8},
        {0x3000, 7, 7, 8},
    };
    test::expect_pictures(g.load(Hud), eight_bit);
}

// The position of a case in the table below is also the index passed to the host's click, so the
// order matters as much as the values.
struct AreaCase {
    int x, y, width, height;
    int cursor;
    u32 event;  // 0: none
};

// The last area sends no event; it is the one that counts clicks for the marker. The marker tests
// reach it as the last entry, so a new area has to go before it.
const AreaCase areas[] = {
    {22, 100, 25, 23, 5, 65866}, {20, 67, 33, 30, 1, 65862},  {20, 137, 35, 27, 2, 65863},
    {2, 108, 17, 28, 2, 65864},  {49, 107, 22, 32, 1, 65865}, {98, 28, 18, 28, 1, 65663},
    {77, 27, 17, 31, 2, 65662},  {334, 26, 19, 35, 2, 65880}, {357, 25, 21, 36, 1, 65879},
    {439, 225, 26, 54, 1, 65883}, {414, 223, 22, 55, 2, 65884}, {220, 2, 42, 19, 5, 66375},
    {264, 3, 23, 18, 5, 0},
};

TEST(HudRecords, ClickAreasInListOrder) {
    test::GaugeHost g;
    host::Module& m = g.load(Hud);
    const auto& records = m.mouse_records();
    // Thirteen areas sit between one opening record and two closing ones, sixteen in all. Area i
    // is therefore record i + 1, which the pointer comparison in the loop relies on.
    ASSERT_EQ(records.size(), std::size(areas) + 3);
    EXPECT_EQ(records.front()->area_kind, frame::MouseAreaBegin);
    EXPECT_EQ(records[records.size() - 2]->area_kind, frame::MouseAreaEnd);
    EXPECT_EQ(records.back()->area_kind, frame::MouseAreaListEnd);
    ASSERT_EQ(m.click_areas().size(), std::size(areas));
    for (size_t i = 0; i < std::size(areas); ++i) {
        SCOPED_TRACE(testing::Message() << "area " << i + 1);
        const frame::MouseArea& a = *m.click_areas()[i];
        // Compares addresses, not contents: the host's list of click areas must point at the very
        // records of the module, in the same order, or click indices would not match this table.
        EXPECT_EQ(records[i + 1], &a);
        EXPECT_EQ(a.x, areas[i].x);
        EXPECT_EQ(a.y, areas[i].y);
        EXPECT_EQ(a.width, areas[i].width);
        EXPECT_EQ(a.height, areas[i].height);
        EXPECT_EQ(a.cursor, areas[i].cursor);
        EXPECT_EQ(a.mouse_flags, 0x20000000u);
    }
}

// ---- Service messages --------------------------------------------------------------------------

// Only refresh and start are acted on: nothing is registered, bound, loaded or released, and
// the refreshes come in the listed order, token-0 records and never-read records included.
TEST(HudService, RefreshesInOrderAndIgnoresEveryOtherMessage) {
    test::GaugeHost g;
    host::Module& m = g.load(Hud);
    // Start is sent twice so that both the first start, which resets the module's state, and a
    // later one are shown to make no service call.
    for (u32 message : {frame::ServiceMessageRegister, frame::ServiceMessageBind, frame::ServiceMessageStart,
                        frame::ServiceMessageStart, frame::ServiceMessageRelease}) {
        g.host.send(m, message);
        EXPECT_TRUE(g.host.service_calls().empty()) << "message " << message;
    }
    // The release sent above does not stop the refreshes: the complete list is still expected
    // afterwards. The order is part of the check, since the tokens are compared as a sequence.
    EXPECT_EQ(test::refreshed_tokens(g.host, m),
              (std::vector<u32>{344, 81, 58, 20, 852, 851, 551, 848, 836, 854, 320, 70}));
}

// A whole life, powered or not, with every area clicked: no sound module is ever called, and
// the only calls are refreshes and the clicks' events.
TEST(HudService, NeverCallsASoundModule) {
    // Runs the same life with and without a sound module at hand, so the result does not depend on
    // whether one could have been found.
    for (bool sound_module : {true, false}) {
        SCOPED_TRACE(sound_module);
        test::GaugeHost g(sound_module);
        host::Module& m = g.load(Hud);
        g.host.start();
        for (double bus : {0.0, 28.0}) {
            g.host.set_token(MainBusVoltage, bus);
            g.host.update();
            for (size_t area = 0; area < std::size(areas); ++area) g.host.click(m, area);
        }
        g.host.release();
        EXPECT_TRUE(g.host.sounds().empty());
        // The logs are not cleared at any point in this life, so the loop covers start, updates,
        // clicks and release together.
        for (const ServiceCall& call : g.host.service_calls())
            EXPECT_TRUE(call.kind == ServiceCall::Refresh || call.kind == ServiceCall::SendEvent) << call.kind;
    }
}

// ---- Symbology ----------------------------------------------------------------------------------

struct SymbolCase {
    const char* what;
    Tokens tokens;
    size_t element;
    // Results for axes an element does not have, or whose callback gives nothing, are expected to
    // be 0. The ladder, for instance, gives x 0, y as the pitch and rotation as the bank.
    double value, y, rotation;  // value: x of sliders, moving images and sprites
    bool hidden;
};

// Found by the test framework through the parameter's namespace, so it must stay beside the type.
// A failing case is then reported by its description instead of a dump of its bytes.
void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.what; }

class HudSymbol : public testing::TestWithParam<SymbolCase> {};

TEST_P(HudSymbol, CallbackRule) {
    const SymbolCase& c = GetParam();
    // A fresh display for each case: tokens a case does not name read 0, and no hidden state is
    // left over from the case before.
    Display d;
    d.update(c.tokens);
    const host::ElementResult& r = d.at(c.element);
    // Without a call, the values compared below would say nothing about the callback, least of all
    // in the cases that expect 0.
    ASSERT_TRUE(r.called);
    // Compares exactly, with no tolerance, but lets NaN match NaN. Plain equality would fail the
    // vertical speed case where NaN passes through, as NaN never equals itself.
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    EXPECT_TRUE(same(r.value, c.value)) << r.value;
    EXPECT_TRUE(same(r.y, c.y)) << r.y;
    EXPECT_TRUE(same(r.rotation, c.rotation)) << r.rotation;
    EXPECT_EQ(r.hidden, c.hidden);
}

// Limits are tested on both sides. Differences are not wrapped: bug 10 on heading 350 gives -340,
// and wind 320 on heading 275 gives 320 - 275 - 180 = -135. The conditions differ in kind: the
// bars show at flag 1 and hide at 0.5 or 2, a bearing shows even at 0.001, and the GPS counts as
// source at 1 but not at 0.5 or 2. Hidden elements still return their value. NaN passes the clamp
// because every ordered comparison with it is false.
const SymbolCase symbol_cases[] = {
    {"rose turns with the heading", {{Heading, 275}}, Rose, 0, 0, 275, false},
    {"ladder moves with pitch and rolls with bank", {{PitchAttitude, -10}, {BankAttitude, 30}}, Ladder, 0, -10, 30,
     false},
    {"vertical speed 2000 passes", {{VerticalSpeedRaw, 2000}}, VsCaret, 0, 2000, 0, false},
    {"vertical speed 2000.5 stops at 2000", {{VerticalSpeedRaw, 2000.5}}, VsCaret, 0, 2000, 0, false},
    {"vertical speed -2000 passes", {{VerticalSpeedRaw, -2000}}, VsCaret, 0, -2000, 0, false},
    {"vertical speed below -2000 stops there", {{VerticalSpeedRaw, -1e9}}, VsCaret, 0, -2000, 0, false},
    {"vertical speed infinite stops at 2000", {{VerticalSpeedRaw, Inf}}, VsCaret, 0, 2000, 0, false},
    {"vertical speed NaN passes unclamped", {{VerticalSpeedRaw, NaN}}, VsCaret, 0, NaN, 0, false},
    {"bank pointer", {{BankAttitude, -20}}, BankPointer, -20, 0, 0, false},
    {"diamond at exactly 25 shows", {{551, 25}, {552, -3}}, Diamond, -3, 25, 0, false},
    {"diamond above 25 hides", {{551, 25.01}, {552, 4}}, Diamond, 4, 25.01, 0, true},
    {"inclinometer ring", {{SlipBall, -40}}, Ring, -40, 0, 0, false},
    {"wind 90 on heading 90", {{WindDirection, 90}, {Heading, 90}}, WindArrow, -180, 0, 0, false},
    {"wind 320 on heading 275", {{WindDirection, 320}, {Heading, 275}}, WindArrow, -135, 0, 0, false},
    {"bearing 2 without signal hides", {{RelativeBearing2Valid, 0}, {RelativeBearing2, 40}}, Bearing2, 40, 0, 0,
     true},
    {"bearing 2 with signal", {{RelativeBearing2Valid, 1}, {RelativeBearing2, 40}}, Bearing2, 40, 0, 0, false},
    {"bearing 1 with a weak signal shows", {{RelativeBearing1Valid, 0.001}, {RelativeBearing1, -30}}, Bearing1,
     -30, 0, 0, false},
    {"bearing 1 without signal hides", {{RelativeBearing1Valid, 0}, {RelativeBearing1, -30}}, Bearing1, -30, 0, 0,
     true},
    {"navigation bearing from the GPS, in degrees", {{GpsDrivesNav, 1}, {836, 1}, {854, 200}, {Heading, 30}},
     NavBearing, 57.2957 - 30, 0, 0, false},
    {"navigation bearing 0 from the GPS stays 0", {{GpsDrivesNav, 1}, {836, 0}, {Heading, 30}}, NavBearing, -30, 0,
     0, false},
    {"navigation source 0.5 is the radio", {{GpsDrivesNav, 0.5}, {836, 1}, {854, 200}, {Heading, 30}}, NavBearing,
     170, 0, 0, false},
    {"navigation source 2 is the radio", {{GpsDrivesNav, 2}, {836, 1}, {854, 10}, {Heading, 30}}, NavBearing, -20,
     0, 0, false},
    {"heading bug ahead to the right", {{HeadingBug, 300}, {Heading, 275}}, HeadingBugPointer, 25, 0, 0, false},
    {"heading bug across north", {{HeadingBug, 10}, {Heading, 350}}, HeadingBugPointer, -340, 0, 0, false},
    {"horizontal bar shown at flag 1", {{852, 1}, {850, -0.5}}, HorizontalBar, 0, -0.5, 0, false},
    {"horizontal bar hidden at flag 2", {{852, 2}, {850, -0.5}}, HorizontalBar, 0, -0.5, 0, true},
    {"horizontal bar hidden at flag 0", {{852, 0}}, HorizontalBar, 0, 0, 0, true},
    {"vertical bar shown at flag 1", {{851, 1}, {849, 0.25}}, VerticalBar, 0.25, 0, 0, false},
    {"vertical bar hidden at flag 0.5", {{851, 0.5}, {849, 0.25}}, VerticalBar, 0.25, 0, 0, true},
    {"lower caret 1000 passes", {{70, 1000}}, RateCaret, 1000, 0, 0, false},
    {"lower caret 1000.1 stops at 1000", {{70, 1000.1}}, RateCaret, 1000, 0, 0, false},
    {"lower caret below -1000 stops there", {{70, -1500}}, RateCaret, -1000, 0, 0, false},
    {"cross follows the stick", {{313, 16383}, {317, -8000}}, Cross, 16383, -8000, 0, false},
    {"marker before any click", {}, Marker, 0, 0, 0, false},
};

// Makes one test per row, named by the row's index. A row added in the middle renumbers those
// after it, which matters to anyone selecting tests by name.
INSTANTIATE_TEST_SUITE_P(Rules, HudSymbol, testing::ValuesIn(symbol_cases));

// A callback that hid its element shows it again once the condition goes.
TEST(HudSymbology, HiddenElementsShowAgain) {
    // One display is used for both updates, since hiding is a state that lasts in the element. The
    // four elements hide for different reasons: above 25, no signal, a flag other than 1, and a
    // distance of exactly -1.
    Display d;
    d.update({{551, 30}, {RelativeBearing1Valid, 0}, {852, 0}, {Dme1Distance, -1}});
    for (size_t e : {size_t{Diamond}, size_t{Bearing1}, size_t{HorizontalBar}, size_t{Dme1Text}})
        EXPECT_TRUE(d.at(e).hidden) << e;
    d.update({{551, 0}, {RelativeBearing1Valid, 1}, {852, 1}, {Dme1Distance, 3}});
    for (size_t e : {size_t{Diamond}, size_t{Bearing1}, size_t{HorizontalBar}, size_t{Dme1Text}})
        EXPECT_FALSE(d.at(e).hidden) << e;
}

// ---- Readouts -------------------------------------------------------------------------------------

struct TextCase {
    const char* what;
    Tokens tokens;
    size_t element;
    const char* text;
    // Often less precise than the token: most readouts return a 32-bit value, while percent and
    // waypoint distance return the full 64 bits.
    double value;  // what the callback returns: the value it printed
    bool hidden;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class HudReadout : public testing::TestWithParam<TextCase> {};

TEST_P(HudReadout, PrintsAndReturnsItsValue) {
    const TextCase& c = GetParam();
    Display d;
    d.update(c.tokens);
    const host::ElementResult& r = d.at(c.element);
    ASSERT_TRUE(r.called);
    // Text and value are checked separately because the format rounds and the value does not:
    // 359.6 prints as 360 but is returned as f32(359.6).
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.hidden, c.hidden);
    EXPECT_EQ(d.g.host.text_overruns(), 0);
}

// Radar height rounds metres times 3.281 to 32 bits before taking off 4: 763 gives 2503.4, prints
// 2499 and shows, since the limit is 2500. Waypoint 12350 gives 12.35, which lies just below the
// tie in 64 bits and prints 12.3; as a float it would print 12.4. A distance hides at exactly -1,
// not at -0.5 or -2. A zero prints as 360 for the GPS bearing and the selected heading, but as 000
// for the heading. A hidden readout still prints its text.
const TextCase text_cases[] = {
    {"airspeed", {{IndicatedAirspeed, 250}}, AirspeedText, "250", 250, false},
    {"airspeed with leading zeros", {{IndicatedAirspeed, 5}}, AirspeedText, "005", 5, false},
    {"airspeed rounded by the format", {{IndicatedAirspeed, 99.6}}, AirspeedText, "100", f32(99.6), false},
    {"heading 0 prints 000", {{Heading, 0}}, HeadingText, "000", 0, false},
    {"heading 275.4", {{Heading, 275.4}}, HeadingText, "275", f32(275.4), false},
    {"altitude 850", {{IndicatedAltitude, 850}}, AltitudeText, "00850", 850, false},
    {"altitude -120", {{IndicatedAltitude, -120}}, AltitudeText, "-0120", -120, false},
    {"percent of 16340", {{156, 8170}}, PercentText, "50", 50, false},
    {"percent in 64 bits", {{156, 1000}}, PercentText, "6", 1000 / 16340.0 * 100.0, false},
    {"percent, a true tie to even", {{156, 408.5}}, PercentText, "2", 408.5 / 16340.0 * 100.0, false},
    {"radar height 763 m shows", {{614, 763}}, RadarAltText, "2499", f32(763 * 3.281) - 4.0, false},
    {"radar height 765 m hides", {{614, 765}}, RadarAltText, "2506", f32(765 * 3.281) - 4.0, true},
    // The two 32-bit heights either side of the limit: exactly 2500 ft shows, the next above hides.
    {"radar height of exactly 2500 ft shows", {{614, 763.1819458007812}}, RadarAltText, "2500", 2500, false},
    {"radar height just above 2500 ft hides", {{614, 763.1820068359375}}, RadarAltText, "2500", 2500.000244140625,
     true},
    {"radar height 0 m", {{614, 0}}, RadarAltText, "-4", -4, false},
    {"wind speed", {{WindSpeed, 12.4}}, WindSpeedText, "12", f32(12.4), false},
    {"DME 1 of -1 hides", {{Dme1Distance, -1}}, Dme1Text, "-1.0", -1, true},
    {"DME 1 of -0.5 shows", {{Dme1Distance, -0.5}}, Dme1Text, "-0.5", -0.5, false},
    {"DME 1 of -2 shows", {{Dme1Distance, -2}}, Dme1Text, "-2.0", -2, false},
    {"DME 1 of 12.34", {{Dme1Distance, 12.34}}, Dme1Text, "12.3", f32(12.34), false},
    {"DME 2 of -1 hides", {{Dme2Distance, -1}}, Dme2Text, "-1.0", -1, true},
    {"DME 2 of 7.25", {{Dme2Distance, 7.25}}, Dme2Text, "7.2", 7.25, false},
    {"GPS bearing 0 prints 360", {{GpsDrivesNav, 1}, {836, 0}, {854, 45}}, NavBearingText, "360", 360, false},
    {"GPS bearing in degrees", {{GpsDrivesNav, 1}, {836, 1}, {Heading, 100}}, NavBearingText, "057", f32(57.2957),
     false},
    {"radio bearing", {{GpsDrivesNav, 0}, {836, 1}, {854, 45}}, NavBearingText, "045", 45, false},
    {"radio bearing negative", {{GpsDrivesNav, 0}, {854, -45}}, NavBearingText, "-45", -45, false},
    {"radio bearing small and negative", {{GpsDrivesNav, 0}, {854, -5}}, NavBearingText, "-05", -5, false},
    {"selected heading 0 prints 360", {{SelectedHeading, 0}}, HeadingSetText, "360", 360, false},
    {"selected heading 5", {{SelectedHeading, 5}}, HeadingSetText, "005", 5, false},
    {"selected heading 359.6 rounds to 360", {{SelectedHeading, 359.6}}, HeadingSetText, "360", f32(359.6), false},
    {"true airspeed hidden below 25", {{551, 24.99}, {TrueAirspeed, 100}}, TasText, "194", f32(100 * 1.9428), true},
    {"true airspeed shown at 25", {{551, 25}, {TrueAirspeed, 100}}, TasText, "194", f32(100 * 1.9428), false},
    {"waypoint distance with the GPS", {{GpsDrivesNav, 1}, {WaypointDistance, 12345}}, WaypointText, "12.3",
     12345 / 1000.0, false},
    {"waypoint distance printed from its 64-bit value", {{GpsDrivesNav, 1}, {WaypointDistance, 12350}},
     WaypointText, "12.3", 12350 / 1000.0, false},
    {"waypoint distance, negative", {{GpsDrivesNav, 1}, {WaypointDistance, -299950}}, WaypointText, "-299.9",
     -299950 / 1000.0, false},
    {"waypoint distance, a true tie to even", {{GpsDrivesNav, 1}, {WaypointDistance, 250}}, WaypointText, "0.2",
     0.25, false},
    {"waypoint distance hidden without", {{GpsDrivesNav, 0}, {WaypointDistance, 12345}}, WaypointText, "12.3",
     12345 / 1000.0, true},
    {"outside air temperature", {{OutsideAirTemperature, -5}}, OatText, "-5", -5, false},
    {"setting in inches", {{AltimeterSettingInHg, 29.92}}, InHgText, "29.92", f32(29.92), false},
    {"setting in millibars, a tie to even", {{AltimeterSettingMb, 1013.25}}, MbText, "1013.2", 1013.25, false},
};

INSTANTIATE_TEST_SUITE_P(Rules, HudReadout, testing::ValuesIn(text_cases));

// Extreme values print within the buffer and stay defined.
TEST(HudReadouts, ExtremeValuesStayInTheBuffer) {
    // Covers what does not survive narrowing, since 1e300 becomes infinity in 32 bits, and what
    // stays finite but is very long: the percent readout prints from 64 bits, so 1e300 would need
    // nearly 300 digits and must be cut at the buffer's end.
    for (double v : {NaN, Inf, -Inf, 1e300, -1e300, 3.4e38}) {
        SCOPED_TRACE(v);
        Display d;
        // The navigation source is held at 1 while the rest take the extreme value. At any other
        // value the bearing would come from token 854, and the conversion of token 836 to degrees
        // would go untested.
        d.update({{IndicatedAirspeed, v}, {Heading, v}, {IndicatedAltitude, v}, {156, v}, {614, v}, {WindSpeed, v},
                  {Dme1Distance, v}, {GpsDrivesNav, 1}, {836, v}, {SelectedHeading, v}, {Dme2Distance, v},
                  {TrueAirspeed, v}, {WaypointDistance, v}, {OutsideAirTemperature, v},
                  {AltimeterSettingInHg, v}, {AltimeterSettingMb, v}});
        EXPECT_EQ(d.g.host.text_overruns(), 0);
        // The face has no callback, so it is the one element allowed to go uncalled.
        for (size_t e = 0; e < ChainLength; ++e) EXPECT_TRUE(d.at(e).called || e == 0) << e;
    }
}

// A readout's text is what its last call left in the buffer, from update to update: longer,
// shorter, the same again, and where one text begins with the other.
TEST(HudReadouts, TextFollowsEachUpdate) {
    // Kept across all steps so that each text is written over the one before. Going from 1234 to
    // 123 would show a leftover 4 if the new text were not ended properly, and -12 to -1 is the
    // same trap with a sign.
    Display d;
    const std::pair<double, const char*> steps[] = {
        {7, "7"},     {1234, "1234"}, {123, "123"}, {123, "123"}, {12, "12"},     {123, "123"},
        {-12, "-12"}, {-1, "-1"},     {-12, "-12"}, {0, "0"},     {1234, "1234"}, {1234, "1234"}};
    for (auto [speed, text] : steps) {
        d.update({{WindSpeed, speed}});
        EXPECT_EQ(d.at(WindSpeedText).text, text) << speed;
    }
    EXPECT_EQ(d.g.host.text_overruns(), 0);
}

// ---- Clicks -----------------------------------------------------------------------------------------

// Each area sends its own event with value 0, powered or not; none plays a sound.
TEST(HudClicks, EachAreaSendsItsEventWithoutPower) {
    for (double bus : {0.0, 28.0}) {
        Display d;
        d.update({{MainBusVoltage, bus}, {AvionicsMaster, bus > 0 ? 1.0 : 0.0}});
        for (size_t i = 0; i < std::size(areas); ++i) {
            SCOPED_TRACE(testing::Message() << "area " << i + 1 << " bus " << bus);
            // Clears the events of the previous areas, so that the comparison below sees what this
            // one click sent and nothing else.
            d.g.host.clear_logs();
            EXPECT_EQ(d.g.host.click(d.m, i), 0u);
            std::vector<EventRecord> expected;
            // For the last area, whose event is 0, the expected list stays empty: the click must
            // then send nothing at all, not an event numbered 0.
            if (areas[i].event) expected.push_back({Hud, areas[i].event, 0});
            EXPECT_EQ(d.g.host.events(), expected);
            EXPECT_TRUE(d.g.host.sounds().empty());
        }
    }
}

// The marker counts every click from the first start: a later start does not reset it, and
// every count from 1 on shows the letter.
TEST(HudClicks, MarkerCountsClicksAcrossLaterStarts) {
    Display d;
    const size_t marker_area = std::size(areas) - 1;
    d.g.host.click(d.m, marker_area);
    d.g.host.click(d.m, marker_area);
    d.update();
    EXPECT_EQ(d.at(Marker).value, 2.0);
    // Comes after two counted clicks on purpose. If a later start reset the count, the next click
    // would give 1 instead of 3.
    d.g.host.send(d.m, frame::ServiceMessageStart);
    d.g.host.click(d.m, marker_area);
    d.update();
    EXPECT_EQ(d.at(Marker).value, 3.0);
    EXPECT_TRUE(d.g.host.events().empty());
}

// Clicked more often than a 32-bit count can hold, the marker stops at the largest count
// instead of wrapping to a negative one. (The area's callback is called directly: the host's
// own bookkeeping per click would make two thousand million clicks take minutes.)
TEST(HudClicks, MarkerCountStopsAtTheLimit) {
    Display d;
    // Taken from the last click area, the one that feeds the marker. Calling it directly skips the
    // host, so the events checked at the end are those the callback itself might have sent.
    const frame::MouseCallback click = d.m.click_areas().back()->callback;
    // Makes 2147483655 calls, eight more than the count can hold, so the limit is reached and then
    // pushed against. The sum is formed in unsigned arithmetic because adding 8 to INT32_MAX as a
    // signed value would overflow.
    for (std::uint32_t i = 0; i < std::uint32_t{INT32_MAX} + 8; ++i) click(0, 0);
    d.update();
    // The comparison is exact, as a double holds every 32-bit integer without rounding.
    EXPECT_EQ(d.at(Marker).value, double{INT32_MAX});
    EXPECT_TRUE(d.g.host.events().empty());
}

// The first start sets the count to 0 even after clicks before it.
TEST(HudClicks, FirstStartResetsTheMarker) {
    // Built by hand because Display has already made the first start by the time a test can click.
    test::GaugeHost g;
    host::Module& m = g.load(Hud);
    g.host.click(m, std::size(areas) - 1);
    // A start alone is enough for the host to drive the module in the update that follows; this
    // test sends neither register nor bind.
    g.host.send(m, frame::ServiceMessageStart);
    g.host.update();
    EXPECT_EQ(m.result(Marker).value, 0.0);
}

}  // namespace
