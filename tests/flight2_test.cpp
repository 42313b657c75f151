// The accelerometer, the angle-of-attack indicator, the fuel quantity indicator and the attitude
// director, driven through the host as the simulator would drive them: their records against an
// independent transcription, then callbacks, clicks, sounds and events against their rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <tuple>
#include <cmath>
#include <cstring>
#include <limits>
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

// Tokens take these like other doubles. NaN never equals itself, so the tests check for it with
// std::isnan and not with EXPECT_EQ.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr const char* SetClick = "sound\\Vt482_SetClick.wav";

using Tokens = std::vector<std::pair<u32, double>>;

// One module, loaded, registered, bound and started.
class Instrument {
public:
    // The host is started in the constructor body, so whatever a gauge sends on start is already
    // in the logs when a test begins. Tests that count later events or sounds either know that the
    // start sends none or clear the logs first.
    explicit Instrument(const char* name, bool sound = true) : g(sound), m(g.load(name)) { g.host.start(); }
    // Sets the tokens in the order given, then runs one host update. A token left out keeps the
    // value of an earlier call, and tests lean on that: TestButton expects "0454" at its end from
    // the 1000 pounds it set near its beginning.
    void update(const Tokens& tokens = {}) {
        for (auto [token, value] : tokens) g.host.set_token(token, value);
        g.host.update();
    }
    const host::ElementResult& at(size_t element) const { return m.result(element); }
    double value(size_t element) const { return m.result(element).value; }
    // Read from the module's own element record, not from the host's result, so it shows what the
    // callbacks have written into the flags.
    u32 flags(size_t element) const { return m.elements()[element]->image_flags; }
    // Only clicks, without an update after it. A test that wants to see the effect in an element's
    // value must call update() next.
    void click(size_t area, int times = 1) {
        for (int i = 0; i < times; ++i) EXPECT_EQ(g.host.click(m, area), 0u);
    }
    std::vector<SoundCall> set_clicks(size_t n) const {
        return std::vector<SoundCall>(n, SoundCall{SoundCall::Play, SetClick, "", 0});
    }

    // Declared before m on purpose: members are initialised in declaration order, and m is bound
    // to a module that g loads and owns the host for.
    test::GaugeHost g;
    host::Module& m;
};

// ---- Records: an independent transcription of each gauge's tables ---------------------------

using test::TablePoint;

// One axis of a slider or sprite: the token it reads and the factor stored beside it. Token 0
// marks an axis with no token of its own.
struct Variable {
    u32 token;
    double scale;
};

// One flat record for all element kinds. The first seven fields apply to each kind; the others
// have defaults, so a row can stop early and a kind leaves the fields it does not use at zero or
// empty. ElementChainAsListed picks by kind which of them to compare.
struct ElementCase {
    frame::ElementKind kind;
    u32 bitmap;
    int x, y, offset_x, offset_y;
    u32 flags;
    u32 token = 0;                       // needles, strings, icons
    std::vector<TablePoint> table = {};  // needles
    std::vector<Variable> axes = {};     // sliders: x, y; sprites: x, y, rotation
    int box_width = 0, box_height = 0;   // strings
    u32 colour = 0;
    const char* font = "";
    int weight = 0;
    u32 states = 0;  // icons
};

constexpr u32 Plain = frame::ImageFlagsPlain;
// Each element of the attitude director is listed with this value, which
// EveryCallbackMarksItsElement expects to read as 0x83 before the first update.
constexpr u32 Flat = frame::ImageFlagsString;

// The background is element 0 in all four gauges, so the element enums further down start their
// first name at 1.
ElementCase face(u32 flags = Plain) { return {frame::ElementKindStaticImage, 0x100, 0, 0, 0, 0, flags}; }
// Here ix and iy go into offset_x and offset_y. The table rows are value, x and y, where the value
// is what the callback returns and not the raw token.
ElementCase needle(u32 bitmap, int x, int y, int ix, int iy, u32 token, std::vector<TablePoint> table,
                   u32 flags = Plain) {
    return {frame::ElementKindNeedle, bitmap, x, y, ix, iy, flags, token, std::move(table)};
}
// An icon's pictures are numbered upwards from its bitmap, one for each state: two states from
// 0x1200 need 0x1200 and 0x1201 in the picture list, nine need 0x1200 to 0x1208.
ElementCase icon(u32 bitmap, int x, int y, u32 token, u32 states) {
    ElementCase e{frame::ElementKindIcon, bitmap, x, y, 0, 0, Plain, token};
    e.states = states;
    return e;
}
// The axes must stay in the order x, y, because the record check reads them by index.
ElementCase slider(u32 bitmap, int x, int y, Variable ax, Variable ay) {
    ElementCase e{frame::ElementKindSlider, bitmap, x, y, 0, 0, Flat};
    e.axes = {ax, ay};
    return e;
}

struct AreaCase {
    u32 kind;
    int x, y, width, height, cursor;
    u32 flags;
};

using test::Picture;

struct GaugeRecord {
    const char* gauge;
    std::vector<ElementCase> elements;
    std::vector<Picture> pictures;
    // Order matters here: RefreshOrder compares the whole sequence, not a set.
    std::vector<u32> refreshed;
    std::vector<AreaCase> areas;  // between begin and end
};

// GoogleTest finds this by argument-dependent lookup when it prints a test parameter. Without it a
// failure would show the record as raw bytes instead of the gauge's name.
void PrintTo(const GaugeRecord& r, std::ostream* os) { *os << r.gauge; }

// Covers the click areas that share the action cursor and the flags 0x20000000. The attitude
// director's arrows differ in both, so they are written out in full in the table.
constexpr AreaCase Action(int x, int y, int w, int h) {
    return {frame::MouseAreaChild, x, y, w, h, frame::CursorAction, 0x20000000};
}

// The values are written out by hand and not taken from the gauges' headers, so a changed table in
// a gauge fails here. Change a row only together with an intended change of the gauge. The
// accelerometer's tables run in index units, g + 5, so their point at 6 is where the needle stands
// at 1 g.
const GaugeRecord Records[] = {
    {"Vt482_Ind_GMet",
     {
         face(),
         needle(0x1100, 146, 157, 11, 11, LoadFactor, {{0, 226, 234}, {5, 45, 199}, {6, 33, 157}, {15, 253, 203}}),
         needle(0x1400, 146, 157, 6, 12, 0, {{0, 229, 233}, {5, 42, 200}, {6, 31, 157}, {15, 249, 201}}),
         needle(0x1500, 146, 157, 6, 12, 0, {{0, 229, 235}, {5, 41, 201}, {6, 33, 158}, {15, 250, 202}}),
         needle(0x1600, 146, 157, 6, 12, 0,
                {{0, 230, 237}, {5, 41, 200}, {6, 32, 158}, {10, 167, 44}, {15, 247, 200}}),
         needle(0x1700, 146, 157, 6, 12, 0, {{0, 231, 237}, {5, 43, 200}, {6, 32, 157}, {15, 248, 201}}),
         needle(0x1200, 146, 157, 6, 11, 605, {{0, 226, 239}, {5, 45, 199}, {15, 252, 203}}),
         needle(0x1300, 146, 157, 6, 19, 606, {{0, 227, 240}, {5, 47, 198}, {15, 250, 201}}),
     },
     {{0x100, 294, 307, 24}, {0x1100, 116, 23, 24}, {0x1200, 140, 29, 24}, {0x1300, 140, 29, 24},
      {0x1400, 140, 23, 8}, {0x1500, 140, 23, 8}, {0x1600, 140, 23, 8}, {0x1700, 140, 23, 8}},
     {605},
     {Action(1, 254, 49, 56)}},
    {"Vt482_Ind_AOA",
     {
         face(),
         icon(0x1200, 180, 142, MainBusVoltage, 2),
         needle(0x1100, 145, 154, 11, 12, AngleOfAttack, {{0, 66, 78}, {0.5, 264, 119}, {0.6, 263, 187}, {1.0, 92, 259}}),
     },
     {{0x100, 294, 307, 24}, {0x1100, 116, 23, 24}, {0x1200, 62, 24, 8}, {0x1201, 58, 22, 24}},
     {MainBusVoltage, AvionicsMaster, OnGround},
     {}},
    {"Vt482_Ind_FQ_Kg",
     {
         face(),
         needle(0x1100, 147, 147, 7, 6, CenterTankQuantity,
                {{0, 52, 189}, {100, 42, 144}, {200, 59, 91}, {300, 96, 61}, {400, 147, 48}, {500, 197, 62},
                 {600, 235, 93}, {800, 253, 166}}),
         [] {
             // The text fields lie behind table and axes in ElementCase, so a lambda called on the
             // spot sets them by name instead of filling the row with empty braces.
             ElementCase e{frame::ElementKindString, frame::BitmapIdNone, 123, 241, 0, 0, Flat, TotalFuelWeight};
             e.box_width = 172;
             e.box_height = 37;
             e.colour = 0x1443FC;
             e.font = "Quartz";
             e.weight = 600;
             return e;
         }(),
         icon(0x1200, 192, 190, 0, 9),
         icon(0x1300, 109, 236, MainBusVoltage, 2),
         needle(0x1400, 258, 270, 15, 7, 0, {{0, 264, 239}, {6, 244, 214}}),
     },
     {{0x100, 293, 308, 8},  {0x1100, 104, 11, 8}, {0x1200, 64, 20, 24}, {0x1201, 64, 20, 24},
      {0x1202, 64, 20, 24},  {0x1203, 64, 20, 24}, {0x1204, 64, 20, 24}, {0x1205, 64, 20, 24},
      {0x1206, 64, 20, 24},  {0x1207, 64, 20, 24}, {0x1208, 64, 20, 24}, {0x1300, 82, 35, 24},
      {0x1301, 82, 35, 24},  {0x1400, 30, 13, 24}},
     {364, MainBusVoltage, 307, 635, LeftPylonTankLevel, LeftPylonTankCapacity, LeftTipTankCapacity,
      LeftTipTankLevel, RightTipTankLevel, RightTipTankCapacity, RightPylonTankLevel, RightPylonTankCapacity,
      FuselageTankLevel, FuselageTankCapacity},
     {Action(18, 241, 40, 47), Action(234, 241, 48, 52)}},
    {"Qwn_Tamrix_ADIv2",
     {
         face(Flat),
         [] {
             // A sprite needs a third axis, rotation, after x and y. The x axis has token 0 and
             // scale 0.0: the tape moves only vertically and turns.
             ElementCase e{frame::ElementKindSprite, 0x1200, 0, 0, 149, 160, Flat};
             e.axes = {{0, 0.0}, {PitchAttitude, 2.44444444444444}, {BankAttitude, -1.0}};
             return e;
         }(),
         slider(0x1400, 24, 151, {0, 0.0}, {VerticalDeviation, 0.428571428571429}),
         slider(0x1800, 146, 103, {0, -1.23333333333333}, {0, 0.0}),
         slider(0x1900, 90, 154, {0, 0.0}, {0, 1.86666666666667}),
         slider(0x1600, 141, 30, {LateralDeviation, 0.346456692913386}, {0, 0.0}),
         needle(0x1700, 149, 156, -106, 7, SlipBall, {{0, 147, 269}, {-127, 122, 271}, {127, 167, 271}}, Flat),
     },
     {{0x100, 293, 314, 8}, {0x1200, 256, 447, 8}, {0x1201, 293, 314, 8}, {0x1400, 15, 11, 8},
      {0x1600, 20, 20, 8}, {0x1700, 16, 16, 8}, {0x1800, 6, 112, 8}, {0x1900, 112, 6, 8}},
     {854, Heading, FlightDirectorBank, BankAttitude, FlightDirectorActive, FlightDirectorPitch, PitchAttitude},
     {{frame::MouseAreaTooltip, 0, 0, 0, 0, frame::CursorNone, 0},
      {frame::MouseAreaChild, 173, 30, 32, 23, frame::CursorIncrease, 0x20200000},
      {frame::MouseAreaChild, 135, 28, 35, 25, frame::CursorDecrease, 0x20200000}}},
};

class Flight2Records : public testing::TestWithParam<GaugeRecord> {};

// Loads the gauge but does not start it, so the records are compared as the module stores them,
// before an update has let a callback change the flags.
TEST_P(Flight2Records, ElementChainAsListed) {
    const GaugeRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    EXPECT_STREQ(m.header()->gauge_name, r.gauge);
    // Must be an assertion that stops the test: the loop below indexes the module's elements by
    // the position in the expected list.
    ASSERT_EQ(m.elements().size(), r.elements.size());
    for (size_t i = 0; i < r.elements.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        const ElementCase& e = r.elements[i];
        const frame::ElementHeader* h = m.elements()[i];
        // A mismatch ends the test here, because the casts below trust the expected kind to choose
        // the record's real type.
        if (!test::expect_header(h, e)) return;
        // The scales are compared with plain equality, so the table must hold the same literal as
        // the gauge. 2.44444444444444, for one, is a different double from 22.0 / 9, and computing
        // it here would fail.
        auto expect_axis = [](const frame::ModuleVariable& v, double scale, const Variable& want) {
            EXPECT_EQ(v.token, want.token);
            EXPECT_EQ(scale, want.scale);  // exactly as written, bit for bit
        };
        switch (e.kind) {
            case frame::ElementKindNeedle: {
                const auto* n = reinterpret_cast<const frame::NeedleElement*>(h);
                EXPECT_EQ(n->source_variable.token, e.token);
                // Asked of needles with token 0 as well: the limit marks and peak pointers get
                // their values from their callbacks alone.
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
                // The name sits in a fixed array that may be filled to its last byte, so strnlen
                // bounds the read to the array instead of relying on a terminator.
                EXPECT_EQ(std::string(s->font_name, strnlen(s->font_name, sizeof s->font_name)), e.font);
                EXPECT_EQ(s->font_weight, e.weight);
                EXPECT_EQ(s->host_code_a, 1u);
                EXPECT_EQ(s->host_code_b, 0x4240u);
                break;
            }
            case frame::ElementKindIcon: {
                const auto* c = reinterpret_cast<const frame::IconElement*>(h);
                EXPECT_EQ(c->source_variable.token, e.token);
                EXPECT_EQ(c->state_count, e.states);
                EXPECT_EQ(c->host_code, 3u);
                break;
            }
            case frame::ElementKindSlider: {
                const auto* s = reinterpret_cast<const frame::SliderElement*>(h);
                expect_axis(s->x_variable, s->x_scale, e.axes[0]);
                expect_axis(s->y_variable, s->y_scale, e.axes[1]);
                EXPECT_NE(s->x_callback, nullptr);
                EXPECT_NE(s->y_callback, nullptr);
                break;
            }
            case frame::ElementKindSprite: {
                const auto* s = reinterpret_cast<const frame::SpriteElement*>(h);
                expect_axis(s->x_variable, s->x_scale, e.axes[0]);
                expect_axis(s->y_variable, s->y_scale, e.axes[1]);
                expect_axis(s->rotation_variable, s->rotation_scale, e.axes[2]);
                EXPECT_EQ(s->host_float_a, 1.0f);
                EXPECT_EQ(s->host_float_b, 1.0f);
                break;
            }
            // A static image has no fields beyond the header, which expect_header has already
            // compared.
            default: break;
        }
    }
}

TEST_P(Flight2Records, PicturesAndMouseAreas) {
    const GaugeRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    test::expect_pictures(m, r.pictures);

    const std::vector<frame::MouseArea*>& records = m.mouse_records();
    // Three records frame the areas: one begin, one end and one end of list. The angle-of-attack
    // gauge, with no areas, therefore has 3 records and the attitude director, with three, has 6.
    ASSERT_EQ(records.size(), r.areas.size() + 3);
    EXPECT_EQ(records.front()->area_kind, frame::MouseAreaBegin);
    for (size_t i = 0; i < r.areas.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "area " << i);
        // Shifted by one to step over the begin record.
        const frame::MouseArea& a = *records[i + 1];
        const AreaCase& e = r.areas[i];
        EXPECT_EQ(a.area_kind, e.kind);
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.width, e.width);
        EXPECT_EQ(a.height, e.height);
        EXPECT_EQ(a.cursor, e.cursor);
        EXPECT_EQ(a.mouse_flags, e.flags);
    }
    EXPECT_EQ(records[records.size() - 2]->area_kind, frame::MouseAreaEnd);
    EXPECT_EQ(records.back()->area_kind, frame::MouseAreaListEnd);
}

// Message 6 refreshes the module variables in their listed order and does nothing else.
TEST_P(Flight2Records, RefreshOrder) {
    const GaugeRecord& r = GetParam();
    test::GaugeHost g;
    host::Module& m = g.load(r.gauge);
    g.host.start();
    EXPECT_EQ(test::refreshed_tokens(g.host, m), r.refreshed);
}

// Three parameterised tests over four records make twelve runs. A gauge added to the table is
// picked up by all three without further change.
INSTANTIATE_TEST_SUITE_P(AllFour, Flight2Records, testing::ValuesIn(Records));

TEST(AttitudeDirectorRecords, TooltipTextAndItsFiveZeroWords) {
    test::GaugeHost g;
    host::Module& m = g.load("Qwn_Tamrix_ADIv2");
    // Record 0 is the begin mark, so the tooltip, the first area in the gauge's row, is record 1.
    // The kind is asserted before the tooltip fields are read.
    const frame::MouseArea& tip = *m.mouse_records()[1];
    ASSERT_EQ(tip.area_kind, frame::MouseAreaTooltip);
    EXPECT_STREQ(tip.tooltip_text, "attitude indicator");
    // Stops the test on null, since the loop below reads five 32-bit words, 20 bytes, through this
    // pointer.
    ASSERT_NE(tip.tooltip_data, nullptr);
    const auto* words = static_cast<const u32*>(tip.tooltip_data);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(words[i], 0u) << "word " << i;
}

// ---- Accelerometer ----------------------------------------------------------------------------

enum GMetElement : size_t { GNeedle = 1, MarkMinus4, MarkMinus2, MarkPlus5, MarkPlus8, MaxPointer, MinPointer };

// Load factors in turn from a reset: the needle index and both peaks after each update.
struct GCase {
    std::vector<double> g;  // in g; the token is g x 624
    // The index is g + 5, limited to 0 to 15: 4.5 g gives 9.5, 12 g gives 17 and is cut to 15, -6
    // g gives -1 and is raised to 0.
    double index;           // of the last
    // Peaks are kept in index units and as whole numbers, both starting at 6, which is 1 g. Each
    // moves to the index rounded down: 9.5 lifts the maximum to 9, and 4.5 drops the minimum to 4.
    double peak_max, peak_min;
    const char* why;
};

// The last row traces both peaks at once: 6 g is index 11 and sets the maximum, -3 g is index 2
// and sets the minimum, and 2 g is index 7, which lies between them and moves neither.
const GCase GCases[] = {
    {{1}, 6, 6, 6, "1 g: index 6, peaks unchanged"},
    {{5, 4.5}, 9.5, 10, 6, "5 g sets the maximum to 10; 4.5 g after it leaves it there"},
    {{4.5}, 9.5, 9, 6, "from a reset 4.5 g shows as 4 g: the whole g at or below the peak"},
    {{-0.5}, 4.5, 6, 4, "-0.5 g shows as -1 g: the minimum moves down as soon as the index falls below it"},
    {{1.9999}, 6.9999, 6, 6, "the maximum moves up only once the index reaches the next whole number"},
    {{12}, 15, 15, 6, "12 g is shown at 15 and sets the maximum to 15"},
    {{-6}, 0, 6, 0, "-6 g is shown at 0 and sets the minimum to 0"},
    {{6, -3, 2}, 7, 11, 2, "both peaks keep their extremes"},
};

TEST(Accelerometer, NeedleAndPeakPointers) {
    for (const GCase& c : GCases) {
        SCOPED_TRACE(c.why);
        // A fresh gauge for each case, because the peaks outlive an update and would leak into the
        // next row.
        Instrument a("Vt482_Ind_GMet");
        for (double g : c.g) a.update({{LoadFactor, g * 624}});
        // The index goes through a multiplication and a division by 624 and may be off in the last
        // bits, hence the tolerance. The peaks are whole numbers and are compared exactly.
        EXPECT_NEAR(a.value(GNeedle), c.index, 1e-12);
        EXPECT_EQ(a.value(MaxPointer), c.peak_max);
        EXPECT_EQ(a.value(MinPointer), c.peak_min);
    }
}

TEST(Accelerometer, LimitMarksAndPushReset) {
    Instrument a("Vt482_Ind_GMet");
    a.update({{LoadFactor, 7 * 624}});
    a.update({{LoadFactor, -2 * 624}});
    // The four marks are constants in the same g + 5 units as the needle: -4 gives 1, -2 gives 3,
    // 5 gives 10 and 8 gives 13. The load factors set above do not move them.
    EXPECT_EQ(a.value(MarkMinus4), 1);
    EXPECT_EQ(a.value(MarkMinus2), 3);
    EXPECT_EQ(a.value(MarkPlus5), 10);
    EXPECT_EQ(a.value(MarkPlus8), 13);
    EXPECT_EQ(a.value(MaxPointer), 12);
    EXPECT_EQ(a.value(MinPointer), 3);
    a.g.host.clear_logs();
    // The reset puts both peaks back to 6, and the update at 1 g, itself index 6, leaves them
    // there. At another load factor that update would move a peak again and hide the reset.
    a.click(0);
    EXPECT_EQ(a.g.host.sounds(), a.set_clicks(1));
    EXPECT_TRUE(a.g.host.events().empty());
    a.update({{LoadFactor, 624}});
    EXPECT_EQ(a.value(MaxPointer), 6);
    EXPECT_EQ(a.value(MinPointer), 6);
    // A later start keeps the peaks: only the first one sets the start values.
    a.update({{LoadFactor, 3 * 624}});
    // The maximum stands at 8 from the 3 g before. Had this second start set the peaks anew, the 1
    // g update after it would show 6.
    a.g.host.send(a.m, frame::ServiceMessageStart);
    a.update({{LoadFactor, 624}});
    EXPECT_EQ(a.value(MaxPointer), 8);
}

// Not a number compares false everywhere: it reaches the host and moves no peak.
TEST(Accelerometer, NonFiniteLoadFactors) {
    Instrument a("Vt482_Ind_GMet");
    a.update({{LoadFactor, NaN}});
    EXPECT_TRUE(std::isnan(a.value(GNeedle)));
    EXPECT_EQ(a.value(MaxPointer), 6);
    EXPECT_EQ(a.value(MinPointer), 6);
    a.update({{LoadFactor, Inf}});
    // The limits come before the peaks are taken, so an infinite load leaves a maximum of 15 and
    // not an infinite one that nothing could exceed.
    EXPECT_EQ(a.value(GNeedle), 15);
    EXPECT_EQ(a.value(MaxPointer), 15);
    a.update({{LoadFactor, -Inf}});
    EXPECT_EQ(a.value(GNeedle), 0);
    EXPECT_EQ(a.value(MinPointer), 0);
}

// ---- Angle of attack --------------------------------------------------------------------------

struct AoaCase {
    // The needle is the raw angle divided by 32767, so 16383.5 gives 0.5. With avionics at exactly
    // 0 both inputs are ignored and the needle rests at 0.82 with the window at 0.
    double avionics, bus, aoa;
    double needle, window;
};

TEST(AngleOfAttack, NeedleAndWindow) {
    const AoaCase cases[] = {
        {0, 28, 16000, 0.82, 0},         // parked, OFF, whatever the angle and the bus
        {0, 0, -5000, 0.82, 0},
        {1, 28, 16383.5, 0.5, 28},       // the window's state is the bus voltage itself
        {1, 0, 32767, 1.0, 0},           // no bus: OFF while the needle still follows
        {0.5, 28, 0, 0, 28},             // any avionics value but exactly 0 is on
        {-1, 27.5, 40000, 40000.0 / 32767, 27.5},  // unclamped beyond full scale
        {1, 28, -3276.7, -0.1, 28},
        {NaN, 28, 3276.7, 0.1, 28},      // not a number is not exactly 0
    };
    // One gauge serves all rows, which works because each row sets all three tokens and so leaves
    // nothing over from the row before.
    Instrument a("Vt482_Ind_AOA");
    for (const AoaCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "avionics " << c.avionics << " bus " << c.bus << " aoa " << c.aoa);
        a.update({{AvionicsMaster, c.avionics}, {MainBusVoltage, c.bus}, {AngleOfAttack, c.aoa}});
        // The division may differ in the last bits, so the needle is compared to within a few
        // units in the last place. The window passes the voltage through unchanged and is compared
        // exactly.
        EXPECT_DOUBLE_EQ(a.value(2), c.needle);
        EXPECT_EQ(a.value(1), c.window);
    }
    EXPECT_TRUE(a.g.host.events().empty());
    EXPECT_TRUE(a.g.host.sounds().empty());
}

// ---- Fuel quantity ----------------------------------------------------------------------------

enum FuelElement : size_t { FuelNeedle = 1, Readout, Legend, Glass, Selector };
// The order follows the gauge's two click areas as listed in its record: the left one, at x 18, is
// 0 and the right one, at x 234, is 1.
enum FuelArea : size_t { TestKnob, SelectorKnob };

// The level that stands for a full tank. Divided by 83886.08, as in the expected value of
// TankValuesTruncateWithoutOverflow, it gives 100 percent.
constexpr double FullLevel = 8388608;

class FuelGauge : public Instrument {
public:
    FuelGauge() : Instrument("Vt482_Ind_FQ_Kg") {}
    // The bus voltage goes first, so a MainBusVoltage among the extra tokens would be set after it
    // and win.
    void powered(const Tokens& more = {}) {
        Tokens t{{MainBusVoltage, 28}};
        t.insert(t.end(), more.begin(), more.end());
        update(t);
    }
    std::string text() const { return at(Readout).text; }
};

TEST(FuelQuantity, StartEventsInTheirOrderOncePerLoad) {
    FuelGauge f;
    // The whole log is compared, so the order counts and a further event at start would fail the
    // test.
    const std::vector<EventRecord> start = {
        {"Vt482_Ind_FQ_Kg", 66327, 0}, {"Vt482_Ind_FQ_Kg", 65955, 0}, {"Vt482_Ind_FQ_Kg", 65956, 0}};
    EXPECT_EQ(f.g.host.events(), start);
    f.g.host.clear_logs();
    // The second start message and the powered update after it must add nothing to the log just
    // cleared.
    f.g.host.send(f.m, frame::ServiceMessageStart);
    f.powered();
    EXPECT_TRUE(f.g.host.events().empty());
    EXPECT_EQ(f.value(Legend), 2);  // ALL
}

// The centre-tank needle in kilograms, clamped at 800 above and not below.
TEST(FuelQuantity, CentreTankNeedle) {
    // Gallons become kilograms by 3.7854 x 0.8: 100 gallons are 302.832 kg, and 300 would be
    // 908.496 and stop at 800. Only a bus voltage of exactly 0 counts as unpowered here, which is
    // why -1 volts still shows the tank.
    const struct {
        double bus, gallons, kg;
    } cases[] = {
        {28, 100, 100 * 3.7854 * 0.8}, {28, 300, 800}, {28, -50, -50 * 3.7854 * 0.8},
        {0, 100, 0},                   {-1, 100, 100 * 3.7854 * 0.8},
    };
    FuelGauge f;
    for (const auto& c : cases) {
        f.update({{MainBusVoltage, c.bus}, {CenterTankQuantity, c.gallons}});
        EXPECT_DOUBLE_EQ(f.value(FuelNeedle), c.kg) << c.bus << " V, " << c.gallons << " gal";
    }
}

TEST(FuelQuantity, ReadoutOfAllTanksAndOfTheSelectedTank) {
    FuelGauge f;
    const struct {
        double pounds;
        const char* text;
    } totals[] = {
        {1002, "0454"},  // 454.4896 kg: 0.454 or 0.4536 kg per pound would print 0455
        {1476, "0670"},  // 669.5024 kg: 0.45359 or 0.4535 would print 0669
        {1000, "0454"},  // 453.59 kg, the total kept for ALL below
    };
    for (const auto& t : totals) {
        f.powered({{TotalFuelWeight, t.pounds}});
        EXPECT_EQ(f.text(), t.text) << t.pounds << " lb";
    }
    // The icon's value is the bus voltage itself, not a 0 or 1 state.
    EXPECT_EQ(f.value(Glass), 28);
    // Each tank in turn: L TIP, R TIP, L PYL, R PYL, FUS, each half full of 100 gallons but one.
    const Tokens tanks = {{LeftTipTankLevel, FullLevel / 2},   {LeftTipTankCapacity, 100},
                          {RightTipTankLevel, FullLevel},      {RightTipTankCapacity, 100},
                          {LeftPylonTankLevel, FullLevel / 4}, {LeftPylonTankCapacity, 200},
                          {RightPylonTankLevel, 0},            {RightPylonTankCapacity, 200},
                          {FuselageTankLevel, FullLevel},      {FuselageTankCapacity, 250}};
    // Percent full times capacity times 3.02832 kg per gallon: L TIP holds 50 of 100 gallons,
    // 151.4 kg; R TIP 100, 302.8 kg; L PYL a quarter of 200, again 151.4 kg; R PYL nothing; FUS
    // 250, 757.08 kg. The sixth click returns to ALL and to the 1000 pounds set earlier.
    const struct {
        double legend;
        const char* text;
    } steps[] = {{3, "0151"}, {4, "0303"}, {5, "0151"}, {6, "0000"}, {7, "0757"}, {2, "0454"}};
    for (const auto& s : steps) {
        // The click comes before the update, so the first step already shows L TIP and not ALL.
        // The gauge must be powered at this moment or the selector would stay where it is.
        f.click(SelectorKnob);
        f.powered(tanks);
        EXPECT_EQ(f.value(Legend), s.legend);
        EXPECT_EQ(f.value(Selector), s.legend);
        EXPECT_EQ(f.text(), s.text) << "tank " << s.legend;
    }
    EXPECT_EQ(f.g.host.sounds(), f.set_clicks(6));
}

// Levels and capacities are truncated toward zero, saturating: no value makes the conversion
// undefined.
TEST(FuelQuantity, TankValuesTruncateWithoutOverflow) {
    // In the first row 4194304.9 becomes 4194304 and 100.9 becomes 100, giving 50 gallons and
    // "0151". Not a number counts as 0. A level of 1e300 stops at 2147483647, about 25600 percent,
    // which for one gallon comes to "0775".
    const struct {
        double level, capacity;
    } cases[] = {
        {FullLevel / 2 + 0.9, 100.9}, {NaN, 100}, {1e300, 1}, {-1e300, 100}, {FullLevel, -Inf}, {-0.9, Inf},
        {FullLevel, 53.9},  // 53 gallons, 160.501 kg: 3.028 or 3.0283 kg per gallon would print 0160
    };
    for (const auto& c : cases) {
        // A new gauge for each row, so that a single click always lands on L TIP.
        FuelGauge f;
        f.powered();
        f.click(SelectorKnob);  // L TIP
        f.powered({{LeftTipTankLevel, c.level}, {LeftTipTankCapacity, c.capacity}});
        auto truncated = [](double v) {
            // Adding 0.0 turns the -0.0 that truncating -0.9 yields into +0.0. Without it the
            // expected text for that row would be "-000" instead of "0000".
            return std::isnan(v) ? 0.0 : std::fmax(-2147483648.0, std::fmin(2147483647.0, std::trunc(v) + 0.0));  // an integer has no -0
        };
        const double level = truncated(c.level), capacity = truncated(c.capacity);
        // The two float casts belong to the expected result: the percentage is rounded to float
        // first, the product is then taken in double, and the sum is rounded to float again before
        // printing.
        const float expected = static_cast<float>(static_cast<float>(level / 83886.08) * (capacity / 100.0) * 3.02832);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%04.0f", expected);
        EXPECT_EQ(f.text(), buffer) << c.level << " / " << c.capacity;
    }
}

TEST(FuelQuantity, TestButton) {
    FuelGauge f;
    f.powered();
    f.click(TestKnob);
    f.powered({{TotalFuelWeight, 1000}, {CenterTankQuantity, 10}});
    // 10 gallons alone would show about 30 kg, so 800 can come only from the test.
    EXPECT_EQ(f.value(FuelNeedle), 800);
    EXPECT_EQ(f.text(), "8888");
    EXPECT_EQ(f.value(Legend), 8);
    EXPECT_EQ(f.value(Selector), 0);  // its own value: the table's first point
    // The selector does not step while the test is on.
    f.click(SelectorKnob);
    f.powered();
    EXPECT_EQ(f.value(Legend), 8);
    // Losing power: needle and readout 0, legend blank, the test stays on.
    f.update({{MainBusVoltage, 0}});
    EXPECT_EQ(f.value(FuelNeedle), 0);
    EXPECT_EQ(f.text(), "0000");
    EXPECT_EQ(f.value(Legend), 0);
    EXPECT_EQ(f.value(Glass), 0);
    f.powered();
    EXPECT_EQ(f.value(Legend), 8);
    // Any click on TEST turns it off, powered or not; only a powered one turns it on.
    f.update({{MainBusVoltage, 0}});
    f.click(TestKnob);
    f.powered();
    // Position 2 proves two things: the test is off, and the selector click made while it was on
    // was not stored up for later.
    EXPECT_EQ(f.value(Legend), 2);
    f.update({{MainBusVoltage, 0}});
    f.click(TestKnob);
    // Neither unpowered click may have an effect: TEST stays off and the selector stays on ALL, as
    // the next powered update shows.
    f.click(SelectorKnob);
    f.powered();
    EXPECT_EQ(f.value(Legend), 2);
    EXPECT_EQ(f.text(), "0454");
    // Three clicks on TEST and two on the selector. Each one sounds, including those that changed
    // nothing.
    EXPECT_EQ(f.g.host.sounds(), f.set_clicks(5));
}

TEST(FuelQuantity, SelectorCyclesBackToAllAfterFus) {
    FuelGauge f;
    f.powered();
    std::vector<double> legends;
    // Six clicks go once round the six positions; the seventh shows that the round begins again
    // and leaves the gauge on L TIP.
    for (int i = 0; i < 7; ++i) {
        f.click(SelectorKnob);
        f.powered();
        legends.push_back(f.value(Legend));
    }
    EXPECT_EQ(legends, (std::vector<double>{3, 4, 5, 6, 7, 2, 3}));
    // A negative bus voltage is powered for the display but not for the click.
    f.update({{MainBusVoltage, -1}});
    f.click(SelectorKnob);
    f.update({{MainBusVoltage, -1}});
    // The result 3 settles both halves: a display without power would give 0, and an accepted
    // click would give 4.
    EXPECT_EQ(f.value(Legend), 3);
}

// "lamptest" above 0 fills the readout only; the test sum is taken in 64 bits, so the largest
// values neither overflow nor wrap (a negative level can still cancel the TEST readout).
TEST(FuelQuantity, LampTestSum) {
    // The readout fills when lamptest plus 9999, the latter only with TEST on, is above 0. So
    // -9999 just cancels the test and -9998 leaves 1. INT_MAX + 9999 is 2147493646, which would
    // not fit in 32 bits.
    const struct {
        i32 lamp_test;
        bool test_on;
        bool filled;
    } cases[] = {
        {2, false, true},         {1, false, true},        {0, false, false},       {-1, false, false},
        {INT_MAX, false, true},   {INT_MAX, true, true},   {INT_MIN, false, false}, {INT_MIN, true, false},
        {-9999, true, false},     {-9998, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lamptest " << c.lamp_test << (c.test_on ? " test on" : ""));
        // Built by hand and not through Instrument, whose constructor loads the gauge at once and
        // leaves no moment to publish "lamptest" before it.
        test::GaugeHost g;
        g.host.publish("lamptest", c.lamp_test);
        host::Module& m = g.load("Vt482_Ind_FQ_Kg");
        g.host.start();
        g.host.set_token(MainBusVoltage, 28);
        g.host.set_token(TotalFuelWeight, 1000);
        g.host.set_token(CenterTankQuantity, 10);
        g.host.update();
        // The bus was set to 28 and an update run before this, since a click on an unpowered gauge
        // would not turn the test on.
        if (c.test_on) g.host.click(m, TestKnob);
        g.host.update();
        EXPECT_EQ(m.result(Readout).text, c.filled ? "8888" : "0454");
        // Legend and needle follow the test alone. With INT_MIN and the test on, the readout falls
        // back to "0454" while the legend still shows 8 and the needle 800.
        EXPECT_EQ(m.result(Legend).value, c.test_on ? 8 : 2);
        EXPECT_DOUBLE_EQ(m.result(FuelNeedle).value, c.test_on ? 800 : 10 * 3.7854 * 0.8);
    }
}

// ---- Attitude director ------------------------------------------------------------------------

enum AdiElement : size_t { Tape = 1, VerticalDev, BankBar, PitchBar, LateralDev, Ball };

TEST(AttitudeDirector, TapeDeviationAndBall) {
    // Pitch is limited to 85 either way and bank to 180, so 90 and -200 come out as 85 and -180,
    // while 10 and -30 pass unchanged.
    const struct {
        double pitch, bank, tape_y, tape_rotation;
    } tape[] = {{90, -200, 85, -180}, {-85, 180, -85, 180}, {-90, 200, -85, 180}, {10, -30, 10, -30}};
    Instrument a("Qwn_Tamrix_ADIv2");
    for (const auto& c : tape) {
        a.update({{PitchAttitude, c.pitch}, {BankAttitude, c.bank}});
        // These are the callbacks' values before the scales in the record: 85 is expected here,
        // not 85 times 2.444.
        EXPECT_EQ(a.at(Tape).y, c.tape_y) << c.pitch;
        EXPECT_EQ(a.at(Tape).rotation, c.tape_rotation) << c.bank;
        EXPECT_EQ(a.value(Tape), 0);
    }
    // Only the lateral deviation is limited, to 127 either way: -200 gives -127 and 500 gives 127.
    const struct {
        double lateral, lateral_x, vertical, slip;
    } deviations[] = {{-127, -127, 200, 300}, {127, 127, -200, -300}, {-200, -127, 0, 0}, {500, 127, 12.5, 12.5}};
    for (const auto& c : deviations) {
        a.update({{LateralDeviation, c.lateral}, {VerticalDeviation, c.vertical}, {SlipBall, c.slip}});
        EXPECT_EQ(a.value(LateralDev), c.lateral_x);
        EXPECT_EQ(a.at(LateralDev).y, 0);
        EXPECT_EQ(a.at(VerticalDev).y, c.vertical);  // unclamped
        EXPECT_EQ(a.value(VerticalDev), 0);
        EXPECT_EQ(a.value(Ball), c.slip);  // unclamped
    }
}

// The bank bar's difference: from -180 to 180 exactly the command minus the bank, limited to
// 30 either way; a finite difference beyond half a turn is first brought round by whole turns;
// the infinities are limited and not a number passes.
struct BankCase {
    // For example, 200 against -170 differs by 370, which one whole turn brings to 10. 170 against
    // -20 differs by 190, which becomes -170 and is limited to -30. Exactly 180 is not turned
    // round and gives 30.
    double command, bank, bar;
};

TEST(AttitudeDirector, BankCommandBar) {
    const BankCase cases[] = {
        {40, 5, 30},      {5, 40, -30},       {10, -5, 15},       {0, 0, 0},
        {179, -179, -2},  {-179, 179, 2},     {180, 0, 30},       {-180, 0, -30},
        {90, -100, -30},  {170, -20, -30},    {200, -170, 10},    {-170, 200, -10},
        {540, 0, 30},     {-540, 0, -30},     {720 + 12, 0, 12},  {-720 - 12, 0, -12},
        {Inf, 0, 30},     {-Inf, 0, -30},
    };
    Instrument a("Qwn_Tamrix_ADIv2");
    for (const BankCase& c : cases) {
        a.update({{FlightDirectorBank, c.command}, {BankAttitude, c.bank}, {FlightDirectorActive, 1}});
        EXPECT_NEAR(a.value(BankBar), c.bar, 1e-9) << c.command << " against " << c.bank;
    }
    // The largest finite difference is brought round too, onto the bar.
    a.update({{FlightDirectorBank, 1e300}, {BankAttitude, -1e300}});
    // Only the range is checked. Near 2e300 neighbouring doubles lie far more than 360 apart, so
    // the angle left after the whole turns has no meaning worth pinning down.
    EXPECT_GE(a.value(BankBar), -30);
    EXPECT_LE(a.value(BankBar), 30);
    a.update({{FlightDirectorBank, NaN}, {BankAttitude, 0}});
    EXPECT_TRUE(std::isnan(a.value(BankBar)));
    a.update({{FlightDirectorBank, Inf}, {BankAttitude, Inf}});
    // Infinity minus infinity is not a number in IEEE arithmetic, so this takes the same path as
    // the NaN command above.
    EXPECT_TRUE(std::isnan(a.value(BankBar)));
}

TEST(AttitudeDirector, CommandBarsOnlyWhileTheDirectorIsOn) {
    // Only a value of exactly 1 shows the bars; 0.5 and 1.0000001 do not. The list ends with 1
    // again to show that the hidden flag is taken away after it has been set.
    const struct {
        double active;
        bool shown;
    } cases[] = {{1, true}, {0.5, false}, {0, false}, {1.0000001, false}, {NaN, false}, {1, true}};
    Instrument a("Qwn_Tamrix_ADIv2");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active);
        a.update({{FlightDirectorActive, c.active}, {FlightDirectorPitch, -20}, {PitchAttitude, 0},
                  {FlightDirectorBank, 40}, {BankAttitude, 5}});
        for (size_t bar : {BankBar, PitchBar}) {
            EXPECT_EQ(a.at(bar).hidden, !c.shown);
            EXPECT_EQ(a.flags(bar), 0x87u | (c.shown ? 0 : frame::ImageFlagHidden));
        }
        // Values are limited and returned while hidden.
        EXPECT_EQ(a.value(BankBar), 30);
        // The command of -20 against a pitch of 0 is limited to -15. The bank bar, 40 - 5 = 35, is
        // limited to 30 in the same way.
        EXPECT_EQ(a.at(PitchBar).y, -15);
        EXPECT_EQ(a.at(BankBar).y, 0);
        EXPECT_EQ(a.value(PitchBar), 0);
    }
    // Command minus pitch, limited to 15 either way: 10 - 2 is 8, -5 - 20 is -25 and gives -15, 40
    // - 20 is 20 and gives 15.
    for (auto [command, pitch, bar] : {std::tuple{10.0, 2.0, 8.0}, {-5.0, 20.0, -15.0}, {40.0, 20.0, 15.0}}) {
        a.update({{FlightDirectorPitch, command}, {PitchAttitude, pitch}});
        EXPECT_EQ(a.at(PitchBar).y, bar);
    }
}

// Before any callback the stored flags are 0x83; every callback then adds ImageFlagBit2 to its
// own element, and nothing takes it away.
TEST(AttitudeDirector, EveryCallbackMarksItsElement) {
    Instrument a("Qwn_Tamrix_ADIv2");
    // The gauge has been started but not updated, so no callback has run yet.
    for (size_t i = 0; i < a.m.elements().size(); ++i) EXPECT_EQ(a.flags(i), 0x83u) << i;
    a.update({{FlightDirectorActive, 1}});
    // The background has no callback, so its flags stay as stored.
    EXPECT_EQ(a.flags(0), 0x83u);
    for (size_t i = 1; i < a.m.elements().size(); ++i) EXPECT_EQ(a.flags(i), 0x87u) << i;
    a.update({{FlightDirectorActive, 0}});
    a.update({{FlightDirectorActive, 1}});
    // Hiding and showing the bars again must remove the hidden flag alone and leave the added bit
    // in place, which brings the flags back to 0x87.
    for (size_t i = 1; i < a.m.elements().size(); ++i) EXPECT_EQ(a.flags(i), 0x87u) << i;
}

TEST(AttitudeDirector, ArrowsSendTheirEventsWithoutSound) {
    Instrument a("Qwn_Tamrix_ADIv2");
    a.g.host.clear_logs();
    a.click(0);
    a.click(1, 2);
    // Two clicks on the second arrow give two separate events, each with the value 0; they are not
    // merged into one.
    EXPECT_EQ(a.g.host.events(), (std::vector<EventRecord>{{"Qwn_Tamrix_ADIv2", 65663, 0},
                                                            {"Qwn_Tamrix_ADIv2", 65662, 0},
                                                            {"Qwn_Tamrix_ADIv2", 65662, 0}}));
    // The arrows do not depend on the bus voltage: this click still sends its event, the fourth in
    // the log.
    a.update({{MainBusVoltage, 0}});
    a.click(0);
    EXPECT_EQ(a.g.host.events().size(), 4u);
    EXPECT_TRUE(a.g.host.sounds().empty());
}

// The re-acquiring binding frees only a reference it took itself. The host's own reference
// stands for the other gauges holding the sound module: it must outlast every bind and release.
TEST(AttitudeDirectorSound, EveryFreeMatchesALoadOfItsOwn) {
    test::GaugeHost g;
    host::Module& adi = g.load("Qwn_Tamrix_ADIv2");
    // Taken after the load and before the start, so it holds only references that are not the
    // gauge's. The counts below are measured against it.
    const int others = g.host.sound_module_load_count();
    ASSERT_GE(others, 1);
    auto references = [&] { return g.host.sound_module_load_count() - others; };

    g.host.start();
    EXPECT_EQ(references(), 1) << "bound";
    for (int i = 0; i < 3; ++i) g.host.update();
    EXPECT_EQ(references(), 1) << "refreshes find the module it holds and take nothing more";
    // Cleared so that the log holds only what the release does: a single Terminate.
    g.host.clear_logs();
    g.host.release();
    EXPECT_EQ(g.host.sounds(), (std::vector<SoundCall>{{SoundCall::Terminate, "", "", 0}}));
    EXPECT_EQ(references(), 0) << "released";

    // Bound again it loads again, and frees again.
    g.host.send(adi, frame::ServiceMessageBind);
    g.host.send(adi, frame::ServiceMessageRefresh);
    EXPECT_EQ(references(), 1) << "bound again";
    g.host.send(adi, frame::ServiceMessageRelease);
    EXPECT_EQ(references(), 0) << "released again";

    // A refresh after the release finds the module loaded and keeps its handle, which carries no
    // reference (and may be stale: the count above loads the module afresh): a bind does not take
    // that handle for its own but loads, and its release frees just that load.
    g.host.send(adi, frame::ServiceMessageRefresh);
    EXPECT_EQ(references(), 0) << "a refresh takes no reference";
    g.host.send(adi, frame::ServiceMessageBind);
    EXPECT_EQ(references(), 1) << "bound after a refresh that found the module";
    g.host.send(adi, frame::ServiceMessageRelease);
    EXPECT_EQ(references(), 0) << "released after a refresh that found the module";
    // Back to the starting count after three binds and three releases: none leaked and none was
    // freed twice.
    EXPECT_EQ(g.host.sound_module_load_count(), others);
}

// Refreshes that found no sound module loaded do not answer for later ones: once it is loaded,
// the module finds it (without taking a reference) and its release terminates the sounds.
TEST(AttitudeDirectorSound, FoundOnceLoadedAfterRefreshesThatFoundNone) {
    // The host begins without a sound module, so the start and the three updates below search for
    // it in vain.
    test::GaugeHost g(false);
    g.load("Qwn_Tamrix_ADIv2");
    g.host.start();
    for (int i = 0; i < 3; ++i) g.host.update();
    g.host.set_sound_module_available(true);
    std::string error;
    ASSERT_TRUE(g.host.load_sound_module(&error)) << error;
    // A single update is enough for the gauge to find the module that has just been loaded.
    g.host.update();
    g.host.clear_logs();
    g.host.release();
    EXPECT_EQ(g.host.sounds(), (std::vector<SoundCall>{{SoundCall::Terminate, "", "", 0}}));
    EXPECT_EQ(g.host.sound_module_load_count(), 1) << "the host's own reference only";
}

TEST(AttitudeDirectorSound, WithoutTheSoundModuleNothingIsCalled) {
    test::GaugeHost g(false);
    host::Module& adi = g.load("Qwn_Tamrix_ADIv2");
    g.host.start();
    g.host.update();
    g.host.click(adi, 0);
    g.host.release();
    g.host.send(adi, frame::ServiceMessageBind);
    g.host.send(adi, frame::ServiceMessageRelease);
    EXPECT_TRUE(g.host.sounds().empty());
    EXPECT_EQ(g.host.sound_module_load_count(), 0);
    // The one event is the arrow click: it goes out although there is no sound module, and
    // starting, binding and releasing add none.
    EXPECT_EQ(g.host.events().size(), 1u);
}

}  // namespace
