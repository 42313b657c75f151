// The flight instruments with set knobs and windows: radar altimeter, airspeed and Mach
// indicator, altimeter and horizontal situation indicator. Each is driven through the host as
// the simulator would drive it: tokens, updates, clicks; the results, texts, hidden flags,
// events, sounds and named variables are what is checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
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
using host::SoundCall;

// A NaN compares unequal to everything, itself included, so tests that expect one ask std::isnan
// instead of EXPECT_EQ. As an input it shows which way a comparison is written: "less than 10" and
// "not at least 10" part ways on it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
// The whole path is compared with the logged sound, so a different folder, file name or letter
// case fails. The doubled backslash is one character in the string.
constexpr const char* SetClick = "sound\\Vt482_SetClick.wav";

using Tokens = std::vector<std::pair<u32, double>>;

// One module, loaded, registered, bound and started.
class Instrument {
public:
    // The module is started before any test code runs. Knob positions, offsets and the last window
    // state live on from one update to the next, so tests whose cases must not affect each other
    // build a new Instrument for each case.
    explicit Instrument(const char* name) : m(g.load(name)) { g.host.start(); }

    // Only stores the values; nothing is refreshed or drawn. Tokens keep their values between
    // calls, so later steps list just what changes, and a test can use this alone to catch a gauge
    // reading a token outside its refresh.
    void set(const Tokens& tokens) {
        for (auto [token, value] : tokens) g.host.set_token(token, value);
    }
    // Sets the tokens and runs one update of every element.
    void update(const Tokens& tokens = {}) {
        set(tokens);
        g.host.update();
    }
    // The index is the place in the element chain, where the face is 0; that is why the element
    // enums below start at 1.
    const host::ElementResult& at(size_t element) const { return m.result(element); }
    double value(size_t element) const { return m.result(element).value; }
    // A click changes the module but draws nothing, so call update() before reading a result that
    // should show it. Zero times is allowed and does nothing, which lets case tables leave a knob
    // alone. Each click must be answered with 0.
    void click(size_t area, int times = 1) {
        for (int i = 0; i < times; ++i) EXPECT_EQ(g.host.click(m, area), 0u);
    }
    const std::vector<EventRecord>& events() const { return g.host.events(); }
    // Empties the events, sounds and service calls together but leaves the tokens and the module's
    // own state, so a test can set up a situation, clear, and then check just what its clicks
    // caused.
    void clear_logs() { g.host.clear_logs(); }
    // The sounds since the last clear are exactly `clicks` one-shot set clicks.
    void expect_set_clicks(size_t clicks) const {
        // The round brackets pick the constructor that repeats one record `clicks` times. The
        // whole log is compared, so an extra sound, a different kind of call or another file
        // fails, and 0 would demand silence.
        EXPECT_EQ(g.host.sounds(), std::vector<SoundCall>(clicks, SoundCall{SoundCall::Play, SetClick, "", 0}));
    }

    // Must stay declared before m: members are initialised in declaration order, and m is bound to
    // what g.load() returns.
    test::GaugeHost g;
    host::Module& m;
};

// The module name is part of the record, so a comparison also proves which gauge sent the event.
EventRecord event(const char* module, u32 id, frame::i32 value) { return EventRecord{module, id, value}; }

// ---- Click areas of all four instruments ------------------------------------------------------

struct AreaCase {
    int x, y, width, height;
    // In the tables below 1 goes with the half that steps up, 2 with the half that steps down and
    // 5 with the push areas.
    int cursor;
    u32 flags;
};

// Compares by position, because click() addresses areas by the same index: the rows must stand in
// the order of the area enums further down. Swapping two areas in a gauge would leave its boxes
// right and still break every click test.
void expect_areas(const char* gauge, std::initializer_list<AreaCase> expected) {
    SCOPED_TRACE(gauge);
    test::GaugeHost g;
    host::Module& m = g.load(gauge);
    // ASSERT leaves this helper at once on a wrong count, so the loop can't index past the
    // module's list. The caller goes on with the next gauge.
    ASSERT_EQ(m.click_areas().size(), expected.size());
    size_t i = 0;
    for (const AreaCase& e : expected) {
        SCOPED_TRACE(i);
        // The trace above has already recorded i, so advancing it here still leaves failures
        // labelled with the right row.
        const frame::MouseArea& a = *m.click_areas()[i++];
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.width, e.width);
        EXPECT_EQ(a.height, e.height);
        EXPECT_EQ(a.cursor, e.cursor);
        EXPECT_EQ(a.mouse_flags, e.flags);
    }
}

// The flag word is compared as a whole, so an area carrying further mouse flags fails even when
// these are among them.
constexpr u32 Click = frame::MouseFlagsClick;
constexpr u32 Knob = frame::MouseFlagsKnob;

TEST(FlightClickAreas, BoxesCursorsAndFlags) {
    // The radar altimeter's knob halves step once per click: plain click flags.
    expect_areas("Vt482_Ind_RadAlt", {{12, 236, 20, 57, 2, Click}, {36, 244, 22, 54, 1, Click},
                                      {237, 251, 42, 38, 5, Click}});
    // The three boxes lie side by side without touching, at x 236 to 250, 253 to 265 and 269 to
    // 283 less a pixel or so for the end: the centre strip between the two halves is the reset.
    expect_areas("Vt482_Ind_ASI_Mac", {{236, 236, 14, 56, 2, Knob}, {253, 240, 12, 47, 5, Click},
                                       {269, 239, 13, 52, 1, Knob}});
    // Here and in the horizontal situation indicator the up half comes first, whereas the radar
    // altimeter and the airspeed indicator list the down half first. An index can't be carried
    // over from one gauge to another.
    expect_areas("Vt482_Ind_ALT_mb", {{37, 239, 33, 63, 1, Knob}, {5, 243, 28, 61, 2, Knob},
                                      {253, 245, 35, 54, 5, Click}, {254, 21, 22, 37, 5, Click}});
    expect_areas("Vt482_Ind_HSI", {{267, 251, 22, 48, 1, Knob}, {239, 247, 22, 52, 2, Knob},
                                   {36, 244, 24, 63, 1, Knob}, {7, 241, 22, 60, 2, Knob},
                                   {122, 266, 50, 20, 5, Click}});
}

// What the host needs to draw the moving images and the sprite: ranges and scales as stored.
TEST(FlightRecords, DrumRangesAndDeviationBarScales) {
    test::GaugeHost g;
    host::Module& alt = g.load("Vt482_Ind_ALT_mb");
    // y_end is the value at the far end of the strip. The hundreds drum is fed 0 to 999 and ends
    // at 999; the digit drums are fed 0 to 9 but end at 9.9, so a 9 stands at 9 / 9.9, about 0.91
    // of the range.
    struct Drum {
        size_t element;
        u32 bitmap;
        int x, y;
        double y_end;
    } drums[] = {{1, 0x1400, 104, 127, 999}, {2, 0x1200, 73, 145, 9.9}, {3, 0x1600, 44, 145, 9.9}};
    for (const Drum& d : drums) {
        SCOPED_TRACE(d.element);
        // The kind has to be settled before the cast below, since a record of another kind would
        // be read with the wrong layout. ASSERT ends the test here instead.
        ASSERT_EQ(alt.elements()[d.element]->element_kind, frame::ElementKindMovingImage);
        const auto* m = reinterpret_cast<const frame::MovingImageElement*>(alt.elements()[d.element]);
        EXPECT_EQ(m->header.bitmap_id, d.bitmap);
        EXPECT_EQ(m->header.position_x, d.x);
        EXPECT_EQ(m->header.position_y, d.y);
        // Equal ends make the horizontal range empty: the drums move in y alone.
        EXPECT_EQ(m->x_range_begin, 0);
        EXPECT_EQ(m->x_range_end, 0);
        EXPECT_EQ(m->y_range_begin, 0);
        EXPECT_EQ(m->y_range_end, d.y_end);
        // With no token of their own the drums depend on their callbacks, which the element chain
        // test requires to be set.
        EXPECT_EQ(m->x_variable.token, 0u);
        EXPECT_EQ(m->y_variable.token, 0u);
    }

    host::Module& hsi = g.load("Vt482_Ind_HSI");
    // Guards the fixed index 16 used below, and pins the chain length that the HsiElement numbers
    // rely on.
    ASSERT_EQ(hsi.elements().size(), 21u);
    ASSERT_EQ(hsi.elements()[16]->element_kind, frame::ElementKindSprite);
    const auto* bar = reinterpret_cast<const frame::SpriteElement*>(hsi.elements()[16]);
    EXPECT_EQ(bar->header.bitmap_id, 0x2000u);
    EXPECT_EQ(bar->header.position_x, 0);
    EXPECT_EQ(bar->header.position_y, 0);
    EXPECT_EQ(bar->header.offset_x, 148);
    EXPECT_EQ(bar->header.offset_y, 136);
    // Compared as exact doubles, not within a tolerance, so the gauge must store this very
    // constant; a value rounded to fewer digits fails.
    EXPECT_EQ(bar->x_scale, -0.393700787401575);
    EXPECT_EQ(bar->y_scale, 0.0);
    EXPECT_EQ(bar->rotation_scale, -1.0);
    EXPECT_EQ(bar->host_float_a, 1.0f);
    EXPECT_EQ(bar->host_float_b, 1.0f);
    EXPECT_EQ(bar->header.image_flags, frame::ImageFlagsPlain);
}

// ---- Element records, pictures and refreshes of all four instruments --------------------------

// One element's record as the module must carry it, written out apart from the gauge's own
// source so that a change to the binary layout shows: kind, picture, position and offset, flags,
// its own token, and the fields of its kind (needle table; string box, colour and font; icon
// state count).
using test::TablePoint;

struct ElementCase {
    // The records are filled by position, so the order of these fields is binding: moving one
    // silently shifts values in every table row and helper below.
    frame::ElementKind kind;
    u32 bitmap;
    int x, y, offset_x, offset_y;
    u32 flags;
    // 0 means the element names no token and its callback works from the module's variables alone.
    // The defaults from here on let a plain picture's row stop after its flags.
    u32 token = 0;
    std::vector<TablePoint> table = {};  // needles
    int box_width = 0, box_height = 0;   // strings
    u32 colour = 0;
    const char* font = "";
    int weight = 0;
    u32 states = 0;  // icons
};

constexpr u32 Plain = frame::ImageFlagsPlain;
// String elements have no picture and are expected with this flag word where all other kinds have
// Plain.
constexpr u32 Text = frame::ImageFlagsString;

ElementCase face(u32 bitmap) { return {frame::ElementKindStaticImage, bitmap, 0, 0, 0, 0, Plain}; }
// The x and y pair is the place on the panel, the inside pair the matching point within the
// needle's own bitmap. The table is taken by value and moved into the record, so a caller's list
// is not copied twice.
ElementCase needle_at(u32 bitmap, int x, int y, int inside_x, int inside_y, std::vector<TablePoint> table,
                      u32 token = 0) {
    return {frame::ElementKindNeedle, bitmap, x, y, inside_x, inside_y, Plain, token, std::move(table)};
}
// The state count is assigned afterwards because it stands behind the string fields in
// ElementCase; a positional list would have to fill all of those first.
ElementCase icon_at(u32 bitmap, int x, int y, u32 states, u32 token = 0) {
    ElementCase e{frame::ElementKindIcon, bitmap, x, y, 0, 0, Plain, token};
    e.states = states;
    return e;
}
ElementCase string_at(int x, int y, int width, int height, u32 colour, const char* font, int weight,
                      u32 token = 0) {
    ElementCase e{frame::ElementKindString, frame::BitmapIdNone, x, y, 0, 0, Text, token};
    e.box_width = width;
    e.box_height = height;
    e.colour = colour;
    e.font = font;
    e.weight = weight;
    return e;
}

using test::Picture;


// The lists are compared in order as well as in content. An empty `names` is an expectation too:
// that gauge must register nothing.
struct InstrumentRecord {
    const char* gauge;
    std::vector<ElementCase> elements;
    std::vector<Picture> pictures;
    std::vector<u32> refreshed;     // module variables, in refresh order
    std::vector<std::string> names;  // named variables it registers
};

// googletest finds this through the type's namespace when it prints a parameter. Without it a
// failure would show the raw bytes of the struct instead of the gauge's name.
void PrintTo(const InstrumentRecord& r, std::ostream* os) { *os << r.gauge; }

class FlightInstrumentRecords : public testing::TestWithParam<InstrumentRecord> {};

// Walks the module's chain beside the expected list. The header fields are checked for every
// element, then the fields of its kind through a cast, so the kind has to be right before the rest
// is read.
TEST_P(FlightInstrumentRecords, ElementChainAsListed) {
    const InstrumentRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    EXPECT_STREQ(m.header()->gauge_name, r.gauge);
    // Both lists are indexed with the same i below, so a length mismatch must end the test here.
    ASSERT_EQ(m.elements().size(), r.elements.size());
    for (size_t i = 0; i < r.elements.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        const ElementCase& e = r.elements[i];
        const frame::ElementHeader* h = m.elements()[i];
        // Leaves the whole test on a false return, before the casts below would read a mismatched
        // record as something it isn't.
        if (!test::expect_header(h, e)) return;
        // Both sides are true for the last element only: a chain that ends early fails, and so
        // does one whose last record still points on.
        EXPECT_EQ(h->next_list == nullptr, i + 1 == r.elements.size());
        switch (e.kind) {
            case frame::ElementKindNeedle: {
                const auto* n = reinterpret_cast<const frame::NeedleElement*>(h);
                EXPECT_EQ(n->source_variable.token, e.token);
                // Required even where the needle has its own token, so the displayed value comes
                // through code and not straight from the simulator.
                EXPECT_NE(n->value_callback, nullptr);
                test::expect_scale(n, e.table);
                break;
            }
            case frame::ElementKindString: {
                const auto* s = reinterpret_cast<const frame::StringElement*>(h);
                EXPECT_EQ(s->source_variable.token, e.token);
                EXPECT_EQ(s->box_width, e.box_width);
                EXPECT_EQ(s->box_height, e.box_height);
                EXPECT_EQ(s->text_colour, e.colour);
                // strnlen stops at the size of the array, so a name that fills it without a
                // terminating zero is still read within bounds.
                EXPECT_EQ(std::string(s->font_name, strnlen(s->font_name, sizeof s->font_name)), e.font);
                EXPECT_EQ(s->font_weight, e.weight);
                EXPECT_NE(s->text_callback, nullptr);
                break;
            }
            case frame::ElementKindIcon: {
                const auto* c = reinterpret_cast<const frame::IconElement*>(h);
                EXPECT_EQ(c->source_variable.token, e.token);
                EXPECT_EQ(c->state_count, e.states);
                EXPECT_NE(c->state_callback, nullptr);
                break;
            }
            // The table rows carry no ranges for moving images; those are checked in
            // DrumRangesAndDeviationBarScales.
            case frame::ElementKindMovingImage: {
                const auto* mi = reinterpret_cast<const frame::MovingImageElement*>(h);
                EXPECT_NE(mi->x_callback, nullptr);
                EXPECT_NE(mi->y_callback, nullptr);
                break;
            }
            case frame::ElementKindSprite: {
                const auto* sp = reinterpret_cast<const frame::SpriteElement*>(h);
                // The three tokens are joined bit by bit, so the result is 0 only if every one is
                // 0. A failure doesn't tell which of them was set.
                EXPECT_EQ(sp->x_variable.token | sp->y_variable.token | sp->rotation_variable.token, 0u);
                EXPECT_NE(sp->x_callback, nullptr);
                EXPECT_NE(sp->y_callback, nullptr);
                EXPECT_NE(sp->rotation_callback, nullptr);
                break;
            }
            default:
                break;
        }
    }
}

TEST_P(FlightInstrumentRecords, PicturesWithTheirSizesAndDepths) {
    const InstrumentRecord& r = GetParam();
    test::GaugeHost g;
    test::expect_pictures(g.load(r.gauge), r.pictures);
}

// Message 6 refreshes the module variables in their listed order and makes no other call; a
// publisher registers its name as a 32-bit integer; nothing binds a name or sends an event from
// the service routine.
TEST_P(FlightInstrumentRecords, RefreshOrderAndRegistrations) {
    const InstrumentRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    g.host.start();
    std::vector<std::string> registered;
    // Nothing has cleared the log since the module was loaded, so the calls made while loading and
    // those made at the start are both examined.
    for (const ServiceCall& call : g.host.service_calls()) {
        EXPECT_NE(call.kind, ServiceCall::Bind) << call.name;
        EXPECT_NE(call.kind, ServiceCall::SendEvent) << call.token_or_event;
        if (call.kind == ServiceCall::Register) {
            EXPECT_EQ(call.token_or_event, frame::VariableTypeInt32) << call.name;
            registered.push_back(call.name);
        }
    }
    // The order counts, and the two gauges that publish nothing must leave this list empty.
    EXPECT_EQ(registered, r.names);

    EXPECT_EQ(test::refreshed_tokens(g.host, m), r.refreshed);

    // A whole update, powered or not, sends no event and plays no sound.
    for (double power : {0.0, 1.0}) {
        // Cleared in each round so that the checks see this one update and not the start or the
        // round before.
        g.host.clear_logs();
        g.host.set_token(MainBusVoltage, 28 * power);
        g.host.set_token(AvionicsMaster, power);
        g.host.update();
        EXPECT_TRUE(g.host.events().empty());
        EXPECT_TRUE(g.host.sounds().empty());
        // The radar altimeter writes its published window state during such an update, yet no call
        // other than a refresh is accepted. Publishing a value therefore must not go through a
        // service call.
        for (const ServiceCall& call : g.host.service_calls()) EXPECT_EQ(call.kind, ServiceCall::Refresh);
    }
}

// A row's position in `elements` is the index used by the element enums further down: in the HSI,
// row 1 is Card and row 16 DeviationBar. An icon's states are pictures with consecutive numbers,
// so the radar altimeter's five-state icon at 0x1300 needs 0x1300 to 0x1304 in its picture list.
// Inserting an element means changing both this table and the enum.
const InstrumentRecord flight_records[] = {
    {"Vt482_Ind_HSI",
     {
         face(0x100),
         needle_at(0x1100, 148, 136, 107, 108,
                   {{0, 148, 35}, {90, 247, 135}, {180, 148, 236}, {270, 49, 136}, {360, 148, 36}}),
         icon_at(0x1200, 8, 8, 2),
         icon_at(0x1200, 241, 8, 2),
         icon_at(0x1200, 177, 267, 2),
         icon_at(0x1200, 71, 267, 2),
         icon_at(0x1400, 124, 267, 2),
         string_at(13, 10, 283, 22, 0xCFCFCF, "Arial", 800),
         string_at(250, 10, 46, 22, 0xCFCFCF, "Arial", 800),
         string_at(186, 269, 110, 22, 0xCFCFCF, "Arial", 800),
         string_at(80, 269, 216, 22, 0xCFCFCF, "Arial", 800),
         needle_at(0x1700, 148, 136, 129, 133, {{0, 148, 37}, {180, 148, 251}}),
         needle_at(0x1800, 148, 136, 2, 12, {{0, 148, 26}, {180, 148, 253}, {360, 148, 19}}),
         needle_at(0x3300, 148, 136, 122, 9, {{0, 148, 18}, {180, 148, 253}, {360, 148, 23}}),
         needle_at(0x2200, 148, 136, 0, 11, {{0, 148, 19}, {180, 148, 254}, {360, 148, 22}}),
         needle_at(0x1600, 148, 136, 98, 44, {{0, 148, 34}, {180, 148, 253}, {360, 148, 19}}),
         {frame::ElementKindSprite, 0x2000, 0, 0, 148, 136, Plain},
         needle_at(0x2400, 148, 136, 2, 3, {{0, 148, 21}, {180, 148, 252}, {360, 148, 21}}),
         needle_at(0x3400, 148, 136, 122, 9, {{0, 148, 19}, {180, 148, 251}, {360, 148, 21}}),
         needle_at(0x3000, 34, 273, 21, 3, {{0, 54, 272}, {180, 13, 274}, {360, 54, 272}}),
         needle_at(0x3100, 263, 273, 19, 3, {{0, 282, 274}, {180, 242, 272}, {360, 282, 275}}),
     },
     {{0x100, 294, 314, 8}, {0x1100, 214, 215, 8}, {0x1200, 48, 20, 24}, {0x1201, 48, 20, 24},
      {0x1400, 48, 20, 24}, {0x1401, 48, 20, 24}, {0x1600, 195, 87, 24}, {0x1700, 261, 265, 8},
      {0x1800, 116, 23, 8}, {0x2000, 291, 291, 24}, {0x2001, 291, 291, 24}, {0x2200, 60, 23, 24},
      {0x2400, 124, 7, 8}, {0x3000, 41, 18, 8}, {0x3100, 37, 18, 8}, {0x3300, 245, 17, 24},
      {0x3400, 245, 17, 24}},
     {86, 753, 854, 31, 773, 81, 48, 0, 830, 82, 50, 59, 49, 550, 99, 45, 853, 855, 826, 40, 107, 54, 35, 39, 20, 58},
     {}},
    {"Vt482_Ind_ALT_mb",
     {
         face(0x100),
         {frame::ElementKindMovingImage, 0x1400, 104, 127, 0, 0, Plain},
         {frame::ElementKindMovingImage, 0x1200, 73, 145, 0, 0, Plain},
         {frame::ElementKindMovingImage, 0x1600, 44, 145, 0, 0, Plain},
         string_at(147, 191, 149, 23, 0x9F9F9F, "Arial", 600, AltimeterSettingMb),
         string_at(147, 191, 149, 23, 0x9F9F9F, "Arial", 600, AltimeterSettingInHg),
         icon_at(0x1800, 62, 92, 2),
         needle_at(0x1100, 150, 150, 45, 16, {{0, 148, 34}, {500, 148, 269}, {1000, 148, 36}}),
     },
     {{0x100, 294, 307, 24}, {0x1100, 150, 30, 8}, {0x1200, 27, 315, 24}, {0x1201, 27, 27, 8},
      {0x1400, 27, 351, 24}, {0x1401, 23, 61, 8}, {0x1600, 27, 315, 24}, {0x1601, 27, 27, 8},
      {0x1800, 26, 20, 24}, {0x1801, 26, 20, 24}},
     {IndicatedAltitude, MainBusVoltage},
     {"vt482mbhg"}},
    {"Vt482_Ind_RadAlt",
     {
         face(0x100),
         needle_at(0x1100, 148, 151, 5, 5,
                   {{0, 147, 43}, {100, 255, 151}, {500, 148, 256}, {800, 63, 217}, {1000, 40, 151}, {1500, 72, 75}}),
         needle_at(0x1200, 148, 151, 4, 19,
                   {{0, 148, 42}, {100, 256, 151}, {500, 148, 255}, {800, 61, 217}, {1000, 40, 151}, {1500, 70, 73}}),
         needle_at(0x1400, 148, 151, 4, 11,
                   {{0, 149, 45}, {100, 253, 152}, {500, 148, 252}, {800, 60, 219}, {1000, 41, 152}, {1500, 74, 77}}),
         icon_at(0x1300, 90, 51, 5),
     },
     {{0x100, 293, 308, 8}, {0x1100, 104, 11, 8}, {0x1200, 130, 29, 24}, {0x1300, 40, 21, 24},
      {0x1301, 40, 21, 24}, {0x1302, 40, 21, 24}, {0x1303, 40, 21, 24}, {0x1304, 40, 21, 24},
      {0x1400, 130, 29, 24}},
     {GroundElevation, Altitude, MainBusVoltage, OnGround, AvionicsMaster, 0},
     {"vt482raa"}},
    {"Vt482_Ind_ASI_Mac",
     {
         face(0x1400),
         icon_at(0x2200, 116, 95, 2, AvionicsMaster),
         icon_at(0x2300, 116, 172, 2, AvionicsMaster),
         string_at(123, 97, 171, 27, 0x1443FC, "Quartz", 600),
         string_at(129, 174, 165, 27, 0x1443FC, "Quartz", 600),
         needle_at(0x1600, 146, 149, 1, 3,
                   {{0, 145, 34}, {50, 193, 44}, {100, 254, 119}, {150, 239, 214}, {200, 154, 259},
                    {300, 64, 229}, {400, 30, 138}, {500, 80, 55}, {600, 110, 41}},
                   LimitAirspeed),
         needle_at(0x1500, 146, 149, 34, 13,
                   {{0, 145, 31}, {50, 193, 43}, {100, 253, 119}, {150, 240, 215}, {200, 155, 260},
                    {300, 63, 229}, {400, 29, 138}, {500, 80, 55}, {600, 109, 38}},
                   IndicatedAirspeed),
         needle_at(0x1700, 146, 149, 18, 8,
                   {{0, 145, 31}, {100, 255, 118}, {150, 240, 215}, {200, 154, 261}, {300, 62, 230},
                    {400, 32, 138}, {500, 78, 51}}),
         needle_at(0x1800, 146, 149, 17, 3,
                   {{0, 143, 32}, {100, 254, 119}, {150, 237, 213}, {200, 154, 261}, {300, 62, 230},
                    {400, 31, 138}, {500, 79, 53}}),
     },
     {{0x1400, 292, 296, 24}, {0x1500, 158, 25, 24}, {0x1600, 117, 5, 8}, {0x1700, 150, 15, 24},
      {0x1800, 150, 5, 24}, {0x2200, 60, 24, 24}, {0x2201, 60, 24, 24}, {0x2300, 60, 24, 24},
      {0x2301, 60, 24, 24}},
     {LimitAirspeed, MainBusVoltage, IndicatedAirspeed, TrueAirspeed, MachNumber, AvionicsMaster},
     {}},
};

// Runs each TEST_P above once per record, giving every gauge its own host in every test.
INSTANTIATE_TEST_SUITE_P(AllFour, FlightInstrumentRecords, testing::ValuesIn(flight_records));

// ---- Radar altimeter ------------------------------------------------------------------------

constexpr const char* RadAlt = "Vt482_Ind_RadAlt";
// Plain enums with size_t beneath convert by themselves where an element or area index is wanted.
// Index 0, the face, has no name because no test reads it.
enum RadAltElement : size_t { RadAltNeedle = 1, RadAltDhBug = 2, RadAltUpperBug = 3, RadAltWindow = 4 };
enum RadAltArea : size_t { DhDown = 0, DhUp = 1, Reset = 2 };

// An altitude that truncates to exactly `feet` above flat ground at sea level.
double metres_for(double feet) { return (feet + 0.5) / 3.28; }

// The half foot in metres_for keeps the height clear of whole numbers: 160 / 3.28 * 3.28 could
// land a hair under 160 and truncate to 159. OnGround is not set here, so it keeps whatever the
// test gave it last.
Tokens radalt_powered(double feet) {
    return {{MainBusVoltage, 28}, {AvionicsMaster, 1}, {GroundElevation, 0}, {Altitude, metres_for(feet)}};
}

TEST(RadarAltimeter, HeightFromAltitudeAndGroundElevation) {
    const struct {
        double altitude, ground;  // metres, and 1/256 metre
        double needle;
    } cases[] = {
        {100, 23040, 32},   // 100 m over ground at 90 m: 32.8 ft, truncated
        {80, 23040, -32},   // below the ground: -32.8 truncated toward zero, handed on unchanged
        {122.25, 0, 400},   // 400.98 ft; 3.281 or 3.28084 feet per metre would give 401
        {250.25, 32768, 400},  // the same height over ground at 128 m
    };
    // One instrument serves all cases because RES is never pressed: the offset stays 0 and the
    // needle depends on the current tokens alone.
    Instrument r(RadAlt);
    for (const auto& c : cases) {
        r.update({{MainBusVoltage, 28}, {AvionicsMaster, 1}, {Altitude, c.altitude}, {GroundElevation, c.ground}});
        EXPECT_EQ(r.value(RadAltNeedle), c.needle) << c.altitude << " m over " << c.ground / 256 << " m";
    }
}

// From the starting bugs, 160 and 260, below 160 gives state 2, 161 to 260 gives 4, 261 to 1500
// gives 1, and above 1500 gives 3 with the needle at 0. Both 260 and 1500 belong to the lower
// band. Exactly 160 is left out because its result depends on the draw before.
TEST(RadarAltimeter, AnnunciatorAgainstTheBugs) {
    struct Case {
        double feet;
        double needle;
        int state;
    } cases[] = {
        {100, 100, 2},  {159, 159, 2},  {161, 161, 4},   {200, 200, 4},  {260, 260, 4},
        {261, 261, 1},  {300, 300, 1},  {1500, 1500, 1}, {1501, 0, 3},   {40000, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feet);
        // A new instrument for each height, so no state left by the previous case can make a wrong
        // comparison look right.
        Instrument r(RadAlt);
        r.update(radalt_powered(c.feet));
        EXPECT_EQ(r.value(RadAltNeedle), c.needle);
        EXPECT_EQ(r.value(RadAltDhBug), 160);
        EXPECT_EQ(r.value(RadAltUpperBug), 260);
        EXPECT_EQ(r.value(RadAltWindow), c.state);
        EXPECT_EQ(r.g.host.named("vt482raa"), c.state);
    }
}

// Either supply at zero is enough to switch the display off, and negative zero counts since it
// compares equal to 0.0. The altitude stays at 300 ft throughout, so the zero needle comes from
// the power test and not from the height.
TEST(RadarAltimeter, UnpoweredShowsOffAndZero) {
    const Tokens unpowered[] = {
        {{MainBusVoltage, 0}, {AvionicsMaster, 1}},
        {{MainBusVoltage, 28}, {AvionicsMaster, 0}},
        {{MainBusVoltage, -0.0}, {AvionicsMaster, 1}},
    };
    for (const Tokens& power : unpowered) {
        Instrument r(RadAlt);
        r.update({{Altitude, metres_for(300)}});
        r.update(power);
        EXPECT_EQ(r.value(RadAltNeedle), 0);
        EXPECT_EQ(r.value(RadAltWindow), 0);
        EXPECT_EQ(r.g.host.named("vt482raa"), 0);
        // The knob still moves the bugs.
        r.click(DhUp);
        r.update();
        EXPECT_EQ(r.value(RadAltDhBug), 170);
        EXPECT_EQ(r.value(RadAltUpperBug), 270);
    }
    // A negative bus or a NaN is not exactly 0.0: powered.
    for (double bus : {-5.0, NaN}) {
        // Powered at 300 ft first, then only the bus changes. State 1 and a needle at 300
        // afterwards show that the odd bus value was taken as power.
        Instrument r(RadAlt);
        r.update(radalt_powered(300));
        r.update({{MainBusVoltage, bus}});
        EXPECT_EQ(r.value(RadAltWindow), 1);
        EXPECT_EQ(r.value(RadAltNeedle), 300);
    }
}

// At exactly the decision height no test fires: the window keeps what the last draw left.
TEST(RadarAltimeter, ExactlyAtDecisionHeightKeepsTheLastState) {
    // The steps share one instrument on purpose: each result at 160 ft depends on the step before
    // it, so they can't be reordered. Going 100, 160 keeps 2, while 200, 160 keeps 4. After the
    // power has been off, 160 keeps 0 until 161 lets a comparison fire again.
    Instrument r(RadAlt);
    struct Step {
        Tokens tokens;
        int state;
    } steps[] = {
        {radalt_powered(100), 2}, {{{Altitude, metres_for(160)}}, 2},
        {radalt_powered(200), 4}, {{{Altitude, metres_for(160)}}, 4},
        {{{MainBusVoltage, 0}}, 0}, {{{MainBusVoltage, 28}}, 0},  // still at 160: OFF stays
        {{{Altitude, metres_for(161)}}, 4},
    };
    for (const Step& s : steps) {
        r.update(s.tokens);
        EXPECT_EQ(r.value(RadAltWindow), s.state);
        EXPECT_EQ(r.g.host.named("vt482raa"), s.state);
    }
}

// Each click is 10 ft, starting from 160: fifteen down leave 10, two more stop at 0. The yellow
// bug stays 100 above until it reaches 1500.
TEST(RadarAltimeter, SetKnobStepsAndStopsAtTheEnds) {
    Instrument r(RadAlt);
    r.update(radalt_powered(0));
    r.click(DhDown, 15);
    r.update();
    EXPECT_EQ(r.value(RadAltDhBug), 10);
    r.click(DhDown, 2);  // 0, and 0 again
    r.update();
    EXPECT_EQ(r.value(RadAltDhBug), 0);
    EXPECT_EQ(r.value(RadAltUpperBug), 100);
    // Counted from 0: 140 steps reach 1400, the last setting at which the yellow bug still stands
    // a full 100 higher. The next twelve would make 1520 and are held at 1500 for both bugs.
    r.click(DhUp, 140);
    r.update();
    EXPECT_EQ(r.value(RadAltDhBug), 1400);
    EXPECT_EQ(r.value(RadAltUpperBug), 1500);
    r.click(DhUp, 12);
    r.update();
    EXPECT_EQ(r.value(RadAltDhBug), 1500);
    EXPECT_EQ(r.value(RadAltUpperBug), 1500);
    // The decision height belongs to the gauge alone; turning its knob tells the simulator
    // nothing.
    EXPECT_TRUE(r.events().empty());

    // Decision height 1500: 1500 keeps the last state, 1499 is below it, 1501 is OUT.
    struct Case {
        double feet;
        int state;
    } cases[] = {{1500, 2}, {1499, 2}, {1500, 2}, {1501, 3}, {1500, 3}};
    for (const Case& c : cases) {
        r.update({{Altitude, metres_for(c.feet)}});
        EXPECT_EQ(r.value(RadAltWindow), c.state) << c.feet;
    }
    // A later start leaves the decision height alone.
    r.g.host.send(r.m, frame::ServiceMessageStart);
    r.update();
    EXPECT_EQ(r.value(RadAltDhBug), 1500);
}

// The annunciator is drawn after the yellow bug, so it compares the bug of the same update: a
// knob step shows in the window on the very next draw.
TEST(RadarAltimeter, WindowUsesTheBugsOfTheSameUpdate) {
    Instrument r(RadAlt);
    r.update(radalt_powered(350));
    EXPECT_EQ(r.value(RadAltWindow), 1);  // above 260
    // 350 ft now lies between the bugs, so 4 is expected. A window that still compared with the
    // previous draw's 260 would show 1 for one update.
    r.click(DhUp, 14);                    // decision height 300, yellow bug 400
    r.update();
    EXPECT_EQ(r.value(RadAltDhBug), 300);
    EXPECT_EQ(r.value(RadAltUpperBug), 400);
    EXPECT_EQ(r.value(RadAltWindow), 4);
    EXPECT_EQ(r.g.host.named("vt482raa"), 4);
    r.update({{Altitude, metres_for(401)}});
    EXPECT_EQ(r.value(RadAltWindow), 1);
    r.update({{Altitude, metres_for(299)}});
    EXPECT_EQ(r.value(RadAltWindow), 2);
}

TEST(RadarAltimeter, EveryClickPlaysTheSetClick) {
    Instrument r(RadAlt);
    r.update(radalt_powered(50));
    // Drops what loading and the first update logged, so exactly the three clicks below are
    // counted.
    r.clear_logs();
    r.click(DhDown);
    r.click(DhUp);
    r.click(Reset);
    r.expect_set_clicks(3);
    EXPECT_TRUE(r.events().empty());
}

// RES stores the current height as an offset that is later subtracted for the needle only. Here 3
// ft is stored, so 163 shows as 160.
TEST(RadarAltimeter, ResetZeroesTheNeedleOnTheGroundOnly) {
    Instrument r(RadAlt);
    r.update(radalt_powered(3));
    r.update({{OnGround, 1}});
    r.click(Reset);
    r.update({{Altitude, metres_for(163)}});
    EXPECT_EQ(r.value(RadAltNeedle), 160);
    // Had the window used the reduced 160, it would have matched the decision height and kept
    // state 2 from the 3 ft draw; 4 proves it used 163.
    EXPECT_EQ(r.value(RadAltWindow), 4);  // the window compares the unreduced 163
    // The offset is taken off before the 1500 limit: 1502 shows 1499 but the window says OUT.
    r.update({{Altitude, metres_for(1502)}});
    EXPECT_EQ(r.value(RadAltNeedle), 1499);
    EXPECT_EQ(r.value(RadAltWindow), 3);

    // In the air (OnGround not exactly 1.0) RES puts the offset back to 0.
    r.update({{Altitude, metres_for(163)}, {OnGround, 0.5}});
    // This press must clear the stored 3 and not take 163 as the new offset, which would leave the
    // needle at 0.
    r.click(Reset);
    r.update();
    EXPECT_EQ(r.value(RadAltNeedle), 163);

    // On the ground but unpowered: 0 as well.
    r.update({{Altitude, metres_for(5)}, {OnGround, 1}});
    r.click(Reset);
    r.update({{Altitude, metres_for(100)}});
    EXPECT_EQ(r.value(RadAltNeedle), 95);
    r.update({{Altitude, metres_for(5)}, {AvionicsMaster, 0}});
    // The offset is 5 before this press and the height is 5 as well, so keeping the old offset or
    // storing a new one would both show 95 next. Only a true reset gives 100.
    r.click(Reset);
    r.update({{Altitude, metres_for(100)}, {AvionicsMaster, 1}});
    EXPECT_EQ(r.value(RadAltNeedle), 100);
}

// Heights far outside the scale saturate in the truncation and subtract without overflow.
TEST(RadarAltimeter, ExtremeHeightsStayDefined) {
    Instrument r(RadAlt);
    r.update(radalt_powered(0));
    // Truncation saturates at INT_MAX, which is beyond 1500: the needle goes to 0 and the window
    // to OUT. OnGround is set so that the press below can store this height.
    r.update({{Altitude, 1e300}, {OnGround, 1}});
    EXPECT_EQ(r.value(RadAltNeedle), 0);
    EXPECT_EQ(r.value(RadAltWindow), 3);
    r.click(Reset);  // offset INT_MAX
    r.update({{Altitude, -1e300}});
    // The result is -4294967295, far outside an int, so the subtraction has to be done in double.
    // The cast on the first operand makes the expected value follow the same route.
    EXPECT_EQ(r.value(RadAltNeedle), static_cast<double>(INT_MIN) - INT_MAX);
    EXPECT_EQ(r.value(RadAltWindow), 2);
    r.update({{Altitude, NaN}});  // NaN truncates to 0
    EXPECT_EQ(r.value(RadAltNeedle), -static_cast<double>(INT_MAX));
    // Infinity less infinity is NaN, which truncates to height 0, below the decision height of
    // 160.
    r.update({{Altitude, Inf}, {GroundElevation, Inf}});  // NaN again
    EXPECT_EQ(r.value(RadAltWindow), 2);
}

TEST(RadarAltimeter, PublishesItsWindowAndWithdrawsIt) {
    Instrument r(RadAlt);
    EXPECT_EQ(r.g.host.named("vt482raa"), 0);  // registered, zero before the first draw
    r.update(radalt_powered(300));
    EXPECT_EQ(r.g.host.named("vt482raa"), 1);
    r.clear_logs();
    // The log was cleared just before, so the one call found below is the one that release causes.
    r.g.host.release();
    EXPECT_FALSE(r.g.host.named("vt482raa").has_value());
    // ASSERT guards the [0] on the following lines as well as the count: a second withdrawal would
    // fail too.
    ASSERT_EQ(r.g.host.service_calls().size(), 1u);
    EXPECT_EQ(r.g.host.service_calls()[0].kind, ServiceCall::Unregister);
    EXPECT_EQ(r.g.host.service_calls()[0].name, "vt482raa");
}

// ---- Airspeed and Mach indicator -------------------------------------------------------------

constexpr const char* Asi = "Vt482_Ind_ASI_Mac";
// The order of the chain in flight_records: two window icons, their two texts, then the needles
// from the bottom up.
enum AsiElement : size_t {
    MachWindow = 1, TasWindow = 2, MachText = 3, TasText = 4, RedPointer = 5, WhiteNeedle = 6,
    TriangleMark = 7, BarMark = 8,
};
enum AsiArea : size_t { OffsetDown = 0, OffsetReset = 1, OffsetUp = 2 };

// A click moves the offset by one knot, and the sum is limited at the top only. So 598 + 5 is held
// at 600 and 300 + 10 - 4 gives 306, but -3 and -50 pass unchanged. A NaN is not caught by the
// limit and goes through; infinity is.
TEST(AirspeedIndicator, NeedleIsAirspeedPlusOffsetHeldAt600) {
    struct Case {
        double airspeed;
        int up, down;  // clicks on the right half, then on the left half
        double needle;
    } cases[] = {
        {250, 5, 0, 255}, {598, 5, 0, 600}, {0, 0, 3, -3}, {-50, 0, 0, -50}, {601, 0, 0, 600},
        {595, 5, 0, 600}, {595, 4, 0, 599}, {300, 10, 4, 306}, {NaN, 1, 0, NaN}, {Inf, 0, 2, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.airspeed);
        Instrument a(Asi);
        // Clicked before the first update, since the offset needs no refreshed variable.
        a.click(OffsetUp, c.up);
        a.click(OffsetDown, c.down);
        a.update({{IndicatedAirspeed, c.airspeed}});
        if (std::isnan(c.needle))
            EXPECT_TRUE(std::isnan(a.value(WhiteNeedle)));
        else
            EXPECT_EQ(a.value(WhiteNeedle), c.needle);
    }
}

// The offset has no bound: a thousand steps up hold a deep negative airspeed well on the dial,
// and the centre takes it all away at once.
TEST(AirspeedIndicator, OffsetGrowsWithoutBoundUntilReset) {
    Instrument a(Asi);
    a.clear_logs();
    a.click(OffsetUp, 1000);
    a.update({{IndicatedAirspeed, -900}});
    EXPECT_EQ(a.value(WhiteNeedle), 100);
    a.click(OffsetReset);
    a.update();
    EXPECT_EQ(a.value(WhiteNeedle), -900);
    a.click(OffsetDown, 700);
    a.update({{IndicatedAirspeed, 750}});
    EXPECT_EQ(a.value(WhiteNeedle), 50);
    // All clicks since the clear at the top: 1000 up, one reset and 700 down.
    a.expect_set_clicks(1701);
    EXPECT_TRUE(a.events().empty());
    // A later start keeps the offset; nothing is power-gated.
    a.g.host.send(a.m, frame::ServiceMessageStart);
    a.update({{AvionicsMaster, 0}, {MainBusVoltage, 0}});
    EXPECT_EQ(a.value(WhiteNeedle), 50);
}

TEST(AirspeedIndicator, RedPointerAndFixedMarks) {
    Instrument a(Asi);
    // The token counts 1/128 knot, so 44800 shows as 350. Dividing by a power of two is exact,
    // which is why 100 can be compared with 0.78125 without a tolerance.
    a.update({{LimitAirspeed, 350 * 128}});
    EXPECT_EQ(a.value(RedPointer), 350);
    a.update({{LimitAirspeed, 100}});
    EXPECT_EQ(a.value(RedPointer), 0.78125);
    // These two needles stand at fixed values, whatever the tokens are.
    EXPECT_EQ(a.value(TriangleMark), 130);
    EXPECT_EQ(a.value(BarMark), 147);
}

TEST(AirspeedIndicator, WindowsLitByTheAvionicsMaster) {
    struct Case {
        double avionics;
        bool shown;  // strictly above 0
    } cases[] = {{1, true}, {0.5, true}, {0, false}, {-0.0, false}, {-1, false}, {NaN, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avionics);
        // A new instrument for each switch value, so a text shown by the previous case can't
        // linger.
        Instrument a(Asi);
        a.update({{AvionicsMaster, c.avionics}, {MachNumber, 20312.5}, {TrueAirspeed, 100}});
        // The icons show the switch value itself.
        for (size_t window : {MachWindow, TasWindow}) {
            // The NaN row needs its own check, because EXPECT_EQ would fail even on the right
            // value.
            if (std::isnan(c.avionics))
                EXPECT_TRUE(std::isnan(a.value(window)));
            else
                EXPECT_EQ(a.value(window), c.avionics);
        }
        // Texts are printed whether shown or not.
        EXPECT_EQ(a.at(MachText).hidden, !c.shown);
        EXPECT_EQ(a.at(TasText).hidden, !c.shown);
        EXPECT_EQ(a.at(MachText).text, "1.00");
        EXPECT_EQ(a.at(TasText).text, "194");
        EXPECT_EQ(a.value(MachText), 0);
        // The needles keep working.
        EXPECT_EQ(a.value(TriangleMark), 130);
    }
}

// Mach is the raw value over 20312.5, and knots are m/s times about 1.943844. Knots print whole
// and at least three wide, so 19.43844 becomes 019 and -5 m/s, -9.72 kt, becomes -10. Zeros fill
// only real figures: a NaN Mach is padded to four places with a blank.
TEST(AirspeedIndicator, WindowTexts) {
    struct Case {
        double mach_raw, tas;
        const char* mach;
        const char* knots;
    } cases[] = {
        {20312.5, 100, "1.00", "194"},
        {10156.25, 0, "0.50", "000"},
        {0, 10, "0.00", "019"},        // 19.43844
        {40625, 300, "2.00", "583"},   // 583.1532
        // Next to a rounding edge, where a near miss of either factor prints another figure:
        // Mach 0.204997 (20312 would print 0.21) and 200.6047 kt (1.9428 knots per m/s: 200);
        {4164, 103.2, "0.20", "201"},
        // Mach 0.195003 (20313: 0.19) and 100.4967 kt (1.944: 101).
        {3961, 51.7, "0.20", "100"},
        {-2031.25, -5, "-0.10", "-10"},
        {NaN, Inf, " nan", "inf"},
    };
    Instrument a(Asi);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mach);
        a.update({{AvionicsMaster, 1}, {MachNumber, c.mach_raw}, {TrueAirspeed, c.tas}});
        EXPECT_EQ(a.at(MachText).text, c.mach);
        EXPECT_EQ(a.at(TasText).text, c.knots);
        EXPECT_FALSE(a.at(MachText).hidden);
    }
}

// ---- Altimeter ------------------------------------------------------------------------------

constexpr const char* Alt = "Vt482_Ind_ALT_mb";
// The three drums come first, from the lowest digits to the highest, then both texts, which share
// one box on the panel.
enum AltElement : size_t {
    HundredsDrum = 1, ThousandsDrum = 2, TenThousandsDrum = 3, MbText = 4, InHgText = 5, StandbyFlag = 6,
    AltPointer = 7,
};
enum AltArea : size_t { SetKnobUp = 0, SetKnobDown = 1, AltReset = 2, UnitSwitch = 3 };

// The pointer and drums from the truncated altitude; the remainders keep the altitude's sign.
TEST(Altimeter, PointerAndDrums) {
    // The altitude is truncated once, then split: 12345 gives 12345 % 1000 = 345, 12345 / 1000 %
    // 10 = 2 and 12345 / 10000 % 10 = 1. At 100000 all three are back at 0. C++ gives a remainder
    // the sign of the dividend, hence -345, -2 and -1 for -12345.
    struct Case {
        double feet;
        double hundreds, thousands, ten_thousands;
    } cases[] = {
        {12345.9, 345, 2, 1}, {9999, 999, 9, 0},     {10000, 0, 0, 1},    {100000, 0, 0, 0},
        {99999.9, 999, 9, 9}, {-150, -150, 0, 0},    {-150.9, -150, 0, 0}, {-1500, -500, -1, 0},
        {-12345, -345, -2, -1}, {0.99, 0, 0, 0},
        {1e300, 647, 3, 8},  // saturated at 2147483647
        {-Inf, -648, -3, -8},  // -2147483648
        {NaN, 0, 0, 0},
    };
    Instrument a(Alt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feet);
        a.update({{IndicatedAltitude, c.feet}});
        EXPECT_EQ(a.value(AltPointer), c.hundreds);
        EXPECT_EQ(a.at(HundredsDrum).y, c.hundreds);
        EXPECT_EQ(a.at(ThousandsDrum).y, c.thousands);
        EXPECT_EQ(a.at(TenThousandsDrum).y, c.ten_thousands);
        // A moving image reports its x result as its value, which stays 0; the drum's figure is in
        // y.
        for (size_t drum : {HundredsDrum, ThousandsDrum, TenThousandsDrum}) EXPECT_EQ(a.value(drum), 0);
    }
}

// The truncation happens at the refresh: a drawing between refreshes shows the last one.
TEST(Altimeter, AltitudeIsTakenAtTheRefresh) {
    Instrument a(Alt);
    a.update({{IndicatedAltitude, 4321}});
    // Stores the new altitude without a refresh, so the single element drawn next must still show
    // 321 from 4321.
    a.set({{IndicatedAltitude, 8765}});
    EXPECT_EQ(a.g.host.call_element(a.m, AltPointer).value, 321);
    a.g.host.send(a.m, frame::ServiceMessageRefresh);
    EXPECT_EQ(a.g.host.call_element(a.m, AltPointer).value, 765);
}

TEST(Altimeter, SettingWindowInEitherUnit) {
    Instrument a(Alt);
    // Clicks add up over the steps because the instrument is shared: the unit goes 0, 1, 1, 0 and,
    // after two clicks, 0 again. The millibar text is filled with zeros to four places, the inch
    // text with a blank, as in " 2.50Hg".
    struct Step {
        int switch_clicks;
        double mb, inhg;
        int unit;
        const char* mb_text;
        const char* inhg_text;
    } steps[] = {
        {0, 1013.25, 29.92, 0, "1013 mb", "29.92Hg"},
        {1, 1013.25, 29.92, 1, "1013 mb", "29.92Hg"},
        {0, 998.6, 29.49, 1, "0999 mb", "29.49Hg"},
        {1, 950, 2.5, 0, "0950 mb", " 2.50Hg"},
        {2, 1013.5, 29.925, 0, "1014 mb", "29.92Hg"},  // 1013.5 is a tie, to even; 29.925f lies below
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mb);
        a.click(UnitSwitch, s.switch_clicks);
        a.update({{AltimeterSettingMb, s.mb}, {AltimeterSettingInHg, s.inhg}});
        EXPECT_EQ(a.g.host.named("vt482mbhg"), s.unit);
        // Exactly one of the two overlapping texts is visible at a time, yet both are printed on
        // every draw, so the texts below are checked whether hidden or not.
        EXPECT_EQ(a.at(MbText).hidden, s.unit != 0);
        EXPECT_EQ(a.at(InHgText).hidden, s.unit != 1);
        EXPECT_EQ(a.at(MbText).text, s.mb_text);
        EXPECT_EQ(a.at(InHgText).text, s.inhg_text);
    }
}

TEST(Altimeter, ClicksSendTheirEventsAndPlayTheSetClick) {
    struct Case {
        size_t area;
        std::vector<EventRecord> events;
    } cases[] = {
        {SetKnobUp, {event(Alt, frame::event::IncreaseAltimeterSetting, 0)}},
        {SetKnobDown, {event(Alt, frame::event::DecreaseAltimeterSetting, 0)}},
        {AltReset, {event(Alt, frame::event::ResetAltimeter, 0)}},
        {UnitSwitch, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        Instrument a(Alt);
        a.update({{MainBusVoltage, 0}});  // nothing is power-gated
        a.clear_logs();
        a.click(c.area);
        // The whole log is compared, so one click must send one event with value 0, and the unit
        // switch none at all.
        EXPECT_EQ(a.events(), c.events);
        a.expect_set_clicks(1);
    }
}

TEST(Altimeter, StandbyFlagUntilSetOrResetIsFirstUsed) {
    for (size_t first_use : {SetKnobUp, SetKnobDown, AltReset}) {
        SCOPED_TRACE(first_use);
        Instrument a(Alt);
        struct Step {
            double bus;
            size_t click;  // a click area, or none
            double picture;  // 0 red flag, 1 dark window
        };
        // Lies outside the four area numbers, so it can't be taken for a real click.
        constexpr size_t None = 99;
        // Until first use the flag follows the bus: dark at exactly 0, red at any other value, and
        // the unit switch doesn't count as use. The first use happens on a dead bus, where the
        // picture is 1 either way; the step after it, at 28 V, is the one that proves the flag has
        // gone for good.
        const Step steps[] = {
            {0, None, 1}, {28, None, 0}, {-1, None, 0}, {28, UnitSwitch, 0},
            {0, first_use, 1}, {28, None, 1}, {0, None, 1}, {28, None, 1},
        };
        for (const Step& s : steps) {
            a.update({{MainBusVoltage, s.bus}});
            if (s.click != None) a.click(s.click);
            // The first update gives the click a fresh bus value, this one draws its outcome.
            a.update();
            EXPECT_EQ(a.value(StandbyFlag), s.picture) << s.bus;
        }
        // A later start leaves it alone.
        a.g.host.send(a.m, frame::ServiceMessageStart);
        a.update();
        EXPECT_EQ(a.value(StandbyFlag), 1);
    }
}

TEST(Altimeter, PublishesTheUnitAndWithdrawsIt) {
    Instrument a(Alt);
    EXPECT_EQ(a.g.host.named("vt482mbhg"), 0);
    // No update follows before the variable is read, so a gauge that published only while drawing
    // would fail here.
    a.click(UnitSwitch);
    EXPECT_EQ(a.g.host.named("vt482mbhg"), 1);  // written by the click itself
    a.g.host.send(a.m, frame::ServiceMessageStart);  // a later start keeps it
    EXPECT_EQ(a.g.host.named("vt482mbhg"), 1);
    a.clear_logs();
    a.g.host.release();
    EXPECT_FALSE(a.g.host.named("vt482mbhg").has_value());
    ASSERT_EQ(a.g.host.service_calls().size(), 1u);
    EXPECT_EQ(a.g.host.service_calls()[0].kind, ServiceCall::Unregister);
    EXPECT_EQ(a.g.host.service_calls()[0].name, "vt482mbhg");
}

// ---- Horizontal situation indicator ----------------------------------------------------------

constexpr const char* Hsi = "Vt482_Ind_HSI";
// Matches the HSI rows in flight_records one for one. The four OFF flags stand before the four
// texts they belong to, in the same order.
enum HsiElement : size_t {
    Card = 1, DmeFlag = 2, HeadingFlag = 3, CourseSetFlag = 4, HeadingSetFlag = 5, DmeSelect = 6,
    MilesText = 7, HeadingText = 8, CourseSetText = 9, HeadingSetText = 10, Overlay = 11, HeadingBugNeedle = 12,
    Bearing1 = 13, NavFlag = 14, CourseArrow = 15, DeviationBar = 16, ShortPointer = 17, Bearing2 = 18,
    HeadingKnobCap = 19, CourseKnobCap = 20,
};
enum HsiArea : size_t { CourseUp = 0, CourseDown = 1, HeadingUp = 2, HeadingDown = 3, DmeButton = 4 };
// One byte, the degree sign in the single-byte Windows and Latin-1 character sets, not UTF-8.
// Keeping it in its own literal stops a digit or letter after it from being read as part of the
// hex escape.
constexpr const char* Degrees = "\xB0";

// The course and heading knobs from the simulator's setting: inside 0 to 360 exactly the knob
// rule (truncate, one degree on, round the dial at 360); outside it, the setting brought onto
// the dial by whole turns first, so that the set events only ever carry 0 to 359.
struct KnobCase {
    // `up` and `down` are the values expected in the two events, not click counts. For example 400
    // is brought to 40 and gives 41 and 39, and 359.5 truncates to 359 and gives 0 and 358.
    double setting;
    int up, down;
};
const KnobCase knob_cases[] = {
    {359.5, 0, 358}, {0.2, 1, 359}, {359.6, 0, 358}, {0, 1, 359},    {360, 0, 359},   {360.9, 0, 359},
    {180.9, 181, 179}, {1, 2, 0},   {358, 359, 357}, {-0.5, 1, 359}, {361, 2, 0},     {400, 41, 39},
    {-10, 351, 349}, {-360, 1, 359}, {725.3, 6, 4},  {-1e300, 233, 231},  // -2147483648 is 232 round the dial
    {1e300, 128, 126},  // 2147483647 is 127
    {NaN, 1, 359},   {-Inf, 233, 231},
};

TEST(HorizontalSituation, CourseKnobStepsTheSelectedReceiver) {
    for (int source : {0, 1}) {
        for (const KnobCase& c : knob_cases) {
            SCOPED_TRACE(testing::Message() << "receiver " << source + 1 << " course " << c.setting);
            Instrument h(Hsi);
            // One press moves the knob, the course window and the distance to receiver 2. Its
            // sound is dropped by the clear further down.
            if (source == 1) h.click(DmeButton);
            // The other receiver's course is nowhere near, so a wrong source shows.
            h.update({{source == 0 ? Nav1Course : Nav2Course, c.setting}, {source == 0 ? Nav2Course : Nav1Course, 90}});
            h.clear_logs();
            h.click(CourseUp);
            // No update or token change happens between the two clicks, so both step from the same
            // setting: 180.9 gives 181 and 179, not 181 and 180.
            h.click(CourseDown);
            const u32 id = source == 0 ? frame::event::SetNav1Course : frame::event::SetNav2Course;
            EXPECT_EQ(h.events(), (std::vector<EventRecord>{event(Hsi, id, c.up), event(Hsi, id, c.down)}));
            h.expect_set_clicks(2);
        }
    }
}

TEST(HorizontalSituation, HeadingKnobStepsTheSelectedHeading) {
    for (const KnobCase& c : knob_cases) {
        SCOPED_TRACE(c.setting);
        Instrument h(Hsi);
        // The bug variable is set far from the selected heading, so a knob that read the wrong one
        // of the two would send 91 and 89.
        h.update({{SelectedHeading, c.setting}, {HeadingBug, 90}});
        h.clear_logs();
        h.click(HeadingUp);
        h.click(HeadingDown);
        EXPECT_EQ(h.events(), (std::vector<EventRecord>{event(Hsi, frame::event::SetSelectedHeading, c.up),
                                                        event(Hsi, frame::event::SetSelectedHeading, c.down)}));
        h.expect_set_clicks(2);
    }
}

// Over a sweep of settings, every event stays on the dial and the two halves stand two degrees
// apart round it: the knob always steps one degree from where the simulator says it is. (At a
// whole 360 the knob rule gives 0 and 359.)
TEST(HorizontalSituation, KnobEventsStayOnTheDialForEverySetting) {
    Instrument h(Hsi);
    // Multiples of 0.75 are exact in binary, so no error builds up over the sweep. The range
    // covers about three turns either way, and 360.25 is the one sample whose whole part is 360.
    for (double setting = -1100; setting <= 1100; setting += 0.75) {
        h.set({{SelectedHeading, setting}});
        // A refresh alone is enough for the knob; nothing has to be drawn, which also keeps the
        // long sweep short.
        h.g.host.send(h.m, frame::ServiceMessageRefresh);
        h.clear_logs();
        h.click(HeadingUp);
        h.click(HeadingDown);
        // Must hold before the two events are indexed.
        ASSERT_EQ(h.events().size(), 2u);
        const int up = h.events()[0].value, down = h.events()[1].value;
        ASSERT_TRUE(up >= 0 && up <= 359 && down >= 0 && down <= 359) << setting << ": " << up << " " << down;
        const int whole = static_cast<int>(std::trunc(setting));
        // Adding 360 keeps the remainder positive across north: 0 and 358 give 2, while 0 and 359,
        // the case at 360, give 1.
        ASSERT_EQ((up - down + 360) % 360, whole == 360 ? 1 : 2) << setting;
        // Stops at 358 because 359 steps to 0. Settings between -1 and 0 are included, as they
        // truncate to 0 and step to 1.
        if (whole >= 0 && whole < 359) {
            ASSERT_EQ(up, whole + 1) << setting;
        }
    }
}

TEST(HorizontalSituation, PoweredDisplay) {
    Instrument h(Hsi);
    h.update({{AvionicsMaster, 1}, {Heading, 5.9}, {Nav1Course, 359.6}, {SelectedHeading, 12.4}, {HeadingBug, 40},
              {Dme1Distance, 12.34}, {Dme2Distance, 7}, {Nav2Course, 200}, {Nav1Signal, 50}, {LateralDeviation, -64},
              {RelativeBearing1Valid, 1}, {RelativeBearing1, 33}, {RelativeBearing2, -75}, {86, 12.5}});
    // Headings are truncated first: 5.9 becomes 5, so the card is 90 - 5 = 85 and the bug 40 - 5 =
    // 35. The course is not truncated. 359.6 - 5 is written as a sum so that it yields the same
    // double as the gauge's own subtraction. The flags and knob caps show their variables
    // unchanged.
    struct Value {
        size_t element;
        double value;
    } values[] = {
        {Card, 85},          {CourseArrow, 359.6 - 5}, {NavFlag, 359.6 - 5}, {HeadingBugNeedle, 35},
        {Bearing1, 33},      {Bearing2, -75},          {ShortPointer, -12.5}, {Overlay, 90},
        {HeadingKnobCap, 12.4}, {CourseKnobCap, 359.6}, {DmeSelect, 0},
        {DmeFlag, 1}, {HeadingFlag, 1}, {CourseSetFlag, 1}, {HeadingSetFlag, 1},
    };
    for (const Value& v : values) EXPECT_EQ(h.value(v.element), v.value) << v.element;
    EXPECT_EQ(h.at(DeviationBar).value, -64);
    EXPECT_EQ(h.at(DeviationBar).y, -64);
    EXPECT_EQ(h.at(DeviationBar).rotation, 359.6 - 5);
    struct Text {
        size_t element;
        std::string text;
    } texts[] = {
        {MilesText, "012.3"},
        {HeadingText, std::string("005") + Degrees},
        {CourseSetText, std::string("360") + Degrees},  // the window rounds where the knob truncates
        {HeadingSetText, std::string("012") + Degrees},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(h.at(t.element).text, t.text) << t.element;
        EXPECT_FALSE(h.at(t.element).hidden) << t.element;
        EXPECT_EQ(h.value(t.element), 0);
    }
    EXPECT_TRUE(h.at(NavFlag).hidden);  // a usable signal
    // The knob works on the truncated course while the window shows it rounded.
    h.clear_logs();
    h.click(CourseUp);
    // 359.6 truncates to 359, and one degree on is 0, although the window reads 360.
    EXPECT_EQ(h.events(), (std::vector<EventRecord>{event(Hsi, frame::event::SetNav1Course, 0)}));
}

// Without the avionics master the card parks at heading 120, the arrow and bar at 325, and the
// four windows hide over their OFF flags; everything else keeps working.
TEST(HorizontalSituation, UnpoweredDisplay) {
    for (double avionics : {0.0, -0.0}) {
        Instrument h(Hsi);
        h.update({{AvionicsMaster, avionics}, {Heading, 45}, {Nav1Course, 100}, {HeadingBug, 90}, {SelectedHeading, 30},
                  {Dme1Distance, 5}, {Nav1Signal, 3}, {LateralDeviation, 20}, {RelativeBearing1Valid, 1},
                  {RelativeBearing1, 10}, {RelativeBearing2, 20}, {86, -4}});
        // 90 - 120 for the parked card. The bug below still works from the true heading, 90 - 45 =
        // 45, so the parked heading must not leak into the variable they share.
        EXPECT_EQ(h.value(Card), -30);
        EXPECT_EQ(h.value(CourseArrow), 325);
        EXPECT_EQ(h.value(NavFlag), 325);
        EXPECT_EQ(h.at(DeviationBar).rotation, 325);
        EXPECT_EQ(h.at(DeviationBar).value, 20);
        for (size_t text : {MilesText, HeadingText, CourseSetText, HeadingSetText}) EXPECT_TRUE(h.at(text).hidden);
        for (size_t flag : {DmeFlag, HeadingFlag, CourseSetFlag, HeadingSetFlag}) EXPECT_EQ(h.value(flag), 0);
        // Texts are printed all the same.
        EXPECT_EQ(h.at(HeadingText).text, std::string("045") + Degrees);
        EXPECT_EQ(h.at(MilesText).text, "005.0");
        EXPECT_EQ(h.value(HeadingBugNeedle), 45);
        EXPECT_EQ(h.value(Bearing1), 10);
        EXPECT_EQ(h.value(Bearing2), 20);
        EXPECT_EQ(h.value(ShortPointer), 4);
        EXPECT_EQ(h.value(HeadingKnobCap), 30);
        EXPECT_EQ(h.value(CourseKnobCap), 100);
        // Signal 3 is under the limit of 10, so this flag is shown for its own reason and not
        // because the power is off.
        EXPECT_FALSE(h.at(NavFlag).hidden);
        h.click(DmeButton);
        h.update();
        EXPECT_EQ(h.value(DmeSelect), 1);
        h.clear_logs();
        h.click(HeadingUp);
        h.click(CourseDown);
        // The heading steps from 30 to 31. The button press above selected receiver 2, so the
        // course click goes to Nav2Course, which this test never sets: 359 is one step down from
        // 0.
        EXPECT_EQ(h.events(), (std::vector<EventRecord>{event(Hsi, frame::event::SetSelectedHeading, 31),
                                                        event(Hsi, frame::event::SetNav2Course, 359)}));
    }
    // Any other value is powered, a negative one included; the flags show the value itself.
    Instrument h(Hsi);
    h.update({{AvionicsMaster, -1}, {Heading, 45}, {Dme1Distance, 5}});
    EXPECT_EQ(h.value(Card), 45);
    EXPECT_FALSE(h.at(HeadingText).hidden);
    EXPECT_EQ(h.value(HeadingFlag), -1);
}

TEST(HorizontalSituation, DmeSourceChoosesDistanceAndCourse) {
    Instrument h(Hsi);
    // The two receivers differ in both distance and course, so a window that followed the wrong
    // one would show it. A negative distance stands for none: the text hides and the flag reads 0.
    const Tokens tokens = {{AvionicsMaster, 1}, {Dme1Distance, -1}, {Dme2Distance, 0}, {Nav1Course, 10},
                           {Nav2Course, 250.4}, {LateralDeviation, 7}, {Nav1Signal, 50}};
    h.update(tokens);
    EXPECT_TRUE(h.at(MilesText).hidden);
    EXPECT_EQ(h.value(DmeFlag), 0);
    EXPECT_EQ(h.value(DmeSelect), 0);
    EXPECT_EQ(h.at(CourseSetText).text, std::string("010") + Degrees);

    h.click(DmeButton);
    h.update();
    EXPECT_FALSE(h.at(MilesText).hidden);
    EXPECT_EQ(h.at(MilesText).text, "000.0");
    EXPECT_EQ(h.value(DmeFlag), 1);
    EXPECT_EQ(h.value(DmeSelect), 1);
    EXPECT_EQ(h.at(CourseSetText).text, std::string("250") + Degrees);
    EXPECT_EQ(h.value(CourseKnobCap), 250.4);
    // The arrow, bar and flag keep showing receiver 1.
    EXPECT_EQ(h.value(CourseArrow), 10);
    EXPECT_EQ(h.at(DeviationBar).value, 7);

    // Any negative value counts as no distance, not just the -1 used above.
    h.update({{Dme2Distance, -0.5}});
    EXPECT_TRUE(h.at(MilesText).hidden);
    EXPECT_EQ(h.value(DmeFlag), 0);
    h.click(DmeButton);
    h.update({{Dme1Distance, 3.25}});
    EXPECT_FALSE(h.at(MilesText).hidden);
    EXPECT_EQ(h.at(MilesText).text, "003.2");  // a tie, to even
    // A distance of exactly 0, of either sign, is a distance: no flag.
    for (double zero : {0.0, -0.0}) {
        h.update({{Dme1Distance, zero}});
        EXPECT_EQ(h.value(DmeFlag), 1);
        EXPECT_FALSE(h.at(MilesText).hidden);
    }
    // The button plays its click and sends nothing; a later start keeps the source.
    h.clear_logs();
    h.click(DmeButton);
    EXPECT_TRUE(h.events().empty());
    h.expect_set_clicks(1);
    h.g.host.send(h.m, frame::ServiceMessageStart);
    h.update();
    EXPECT_EQ(h.value(DmeSelect), 1);
}

TEST(HorizontalSituation, NavFlagAndBearingPointer) {
    struct Case {
        double signal;
        // The flag hides from 10 upwards, 10 included. NaN hides it as well, so the gauge must
        // show the flag on "below 10" and not hide it on "at least 10"; the two agree on
        // everything else.
        bool hidden;
    } flags[] = {{10, true}, {9.99, false}, {0, false}, {-5, false}, {200, true}, {NaN, true}};
    Instrument h(Hsi);
    for (const Case& c : flags) {
        h.update({{Nav1Signal, c.signal}});
        EXPECT_EQ(h.at(NavFlag).hidden, c.hidden) << c.signal;
    }
    struct Bearing {
        // A validity of zero, of either sign, parks pointer 1 at 90. Anything else passes the
        // bearing through, NaN included, since NaN is not equal to 0.
        double valid, bearing, pointer;
    } bearings[] = {{0, 200, 90}, {-0.0, 200, 90}, {1, 200, 200}, {0.5, -30, -30}, {NaN, 15, 15}};
    for (const Bearing& b : bearings) {
        // Pointer 2 is marked invalid throughout, so following its bearing here proves that its
        // validity is not consulted.
        h.update({{RelativeBearing1Valid, b.valid}, {RelativeBearing1, b.bearing}, {RelativeBearing2Valid, 0},
                  {RelativeBearing2, b.bearing}});
        EXPECT_EQ(h.value(Bearing1), b.pointer) << b.valid;
        EXPECT_EQ(h.value(Bearing2), b.bearing);  // no validity test on pointer 2
    }
}

// The heading is truncated at each refresh; out-of-range headings saturate and stay defined.
TEST(HorizontalSituation, HeadingTruncation) {
    // The card is 90 less the truncated heading: -45.7 becomes -45 and gives 135. At 1e300 the
    // card works with 2147483647 while the text reads 2147483648, which is the nearest
    // single-precision value.
    struct Case {
        double heading;
        double card;
        const char* text;
    } cases[] = {
        {5.9, 85, "005"}, {359.99, -269, "359"}, {-0.5, 90, "000"}, {-45.7, 135, "-45"},
        {1e300, 90 - 2147483647.0, "2147483648"}, {-Inf, 90 + 2147483648.0, "-2147483648"}, {NaN, 90, "000"},
    };
    Instrument h(Hsi);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        h.update({{AvionicsMaster, 1}, {Heading, c.heading}, {Nav1Course, 0}, {HeadingBug, 0}});
        EXPECT_EQ(h.value(Card), c.card);
        EXPECT_EQ(h.at(HeadingText).text, std::string(c.text) + Degrees);
        // Course and bug are both 0, so each needle is just minus the heading, which is the card's
        // value less its 90.
        EXPECT_EQ(h.value(CourseArrow), c.card - 90);
        EXPECT_EQ(h.value(HeadingBugNeedle), c.card - 90);
    }
}

}  // namespace
