// The stand-in host's drawing: needles land on their dial points and sweep the way the dials
// are drawn, icons, hidden elements and strings draw as they should, and the whole panel is
// drawn at the layout's size with every gauge in its place. Also the reading of layouts and
// scenarios, which must refuse a faulty file with its line.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gauges/instruments/Vt482_Ind_ALT_mb/geometry.h"
#include "host/layout.h"
#include "host/render.h"
#include "host/scenario.h"
#include "support.h"

namespace {

using host::render::Dial;
using host::render::GaugePainter;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A loaded module whose element results a test chooses.
class ChosenResults : public host::render::ModuleSource {
public:
    explicit ChosenResults(const host::Module& m) : ModuleSource(m), results_(m.elements().size()) {}
    const host::ElementResult& result(std::size_t i) const override { return results_.at(i); }
    std::vector<host::ElementResult> results_;
};

// Pixels of an ARGB32 surface.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

Pixels pixels_of(cairo_surface_t* s) {
    cairo_surface_flush(s);
    Pixels p;
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t v;
            std::memcpy(&v, data + static_cast<size_t>(y) * stride + 4 * x, 4);
            p.argb.push_back(opaque ? (v | 0xFF000000u) : v);
        }
    return p;
}

// One element drawn alone on a clear surface of the gauge's size.
Pixels draw_alone(const GaugePainter& painter, size_t element) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, painter.width(), painter.height());
    cairo_t* cr = cairo_create(s);
    painter.draw_element(cr, element);
    cairo_destroy(cr);
    Pixels p = pixels_of(s);
    cairo_surface_destroy(s);
    return p;
}

Pixels draw_whole(const GaugePainter& painter) {
    cairo_surface_t* s = host::render::draw_gauge(painter);
    Pixels p = pixels_of(s);
    cairo_surface_destroy(s);
    return p;
}

struct Point {
    double x, y;
};

// The drawn needle pixel farthest from the pivot: the needle's tip.
Point needle_tip(const Pixels& p, double pivot_x, double pivot_y) {
    Point tip{pivot_x, pivot_y};
    double best = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if ((p.at(x, y) >> 24) < 128) continue;  // under half covered
            const double d = std::hypot(x + 0.5 - pivot_x, y + 0.5 - pivot_y);
            if (d > best) {
                best = d;
                tip = {x + 0.5, y + 0.5};
            }
        }
    return tip;
}

struct NeedleOf {
    const char* gauge;
    size_t element;
};

const NeedleOf AllNeedles[] = {
    {"Vt482_Ind_VSI", 1},      {"Vt482_Ind_Turb_EGT", 1}, {"Vt482_Ind_VoltMB", 1},   {"Vt482_Ind_NoseUD", 1},
    {"Vt482_Ind_OXY", 1},      {"Vt482_Ind_FuFl", 1},     {"Vt482_Ind_AmpsLoad", 1}, {"Vt482_Ind_Turb_RPM", 1},
    {"Vt482_Ind_Turb_RPM", 2},
    {"Vt482_Ind_GMet", 1},     {"Vt482_Ind_GMet", 2},     {"Vt482_Ind_GMet", 3},     {"Vt482_Ind_GMet", 4},
    {"Vt482_Ind_GMet", 5},     {"Vt482_Ind_GMet", 6},     {"Vt482_Ind_GMet", 7},     {"Vt482_Ind_AOA", 2},
    {"Vt482_Ind_FQ_Kg", 1},
};

// How far a dial point lies off the line from the pivot through the needle's tip (and whether it
// lies ahead of the pivot). A needle picture may be shorter than the table's radius: it points at
// the table point without reaching it.
double off_axis(Point pivot, Point tip, double x, double y, bool* ahead) {
    const double dx = tip.x - pivot.x, dy = tip.y - pivot.y;
    const double length = std::hypot(dx, dy);
    const double px = x - pivot.x, py = y - pivot.y;
    *ahead = (px * dx + py * dy) > 0;
    return std::fabs(px * dy - py * dx) / length;
}

// At each table value the needle's tip points at the table point.
TEST(NeedleDrawing, PointsAtEveryTablePoint) {
    for (const NeedleOf& n : AllNeedles) {
        test::GaugeHost g;
        host::Module& m = g.load(n.gauge);
        auto source = std::make_unique<ChosenResults>(m);
        ChosenResults& results = *source;
        GaugePainter painter(std::move(source));
        const auto* needle = reinterpret_cast<const frame::NeedleElement*>(m.elements()[n.element]);
        for (frame::u32 k = 0; k < needle->nonlinearity_count; ++k) {
            const frame::NonlinearityPoint& point = needle->nonlinearity_table[k];
            results.results_[n.element].value = point.value;
            const Point tip = needle_tip(draw_alone(painter, n.element), needle->header.position_x,
                                         needle->header.position_y);
            bool ahead = false;
            const double off = off_axis({static_cast<double>(needle->header.position_x),
                                         static_cast<double>(needle->header.position_y)},
                                        tip, point.x, point.y, &ahead);
            EXPECT_TRUE(ahead && off <= 2.0)
                << n.gauge << " element " << n.element << " at " << point.value << ": tip at (" << tip.x << ","
                << tip.y << "), table point (" << point.x << "," << point.y << ")";
        }
    }
}

// Between and beyond table points the needle turns the way its dial is drawn.
struct SweepCase {
    NeedleOf needle;
    double value;
    double expected_angle;  // degrees clockwise from pointing right, screen sense
    const char* why;
};

const SweepCase Sweeps[] = {
    {{"Vt482_Ind_FuFl", 1}, 22.5, 225, "fuel flow: half-way round the 270 degree sweep, upper left"},
    {{"Vt482_Ind_FuFl", 1}, 11.25, 157.5, "fuel flow: a quarter of the way, on the left below the pivot"},
    {{"Vt482_Ind_FuFl", 1}, -5, 90, "fuel flow below 0 rests at the bottom"},
    {{"Vt482_Ind_Turb_RPM", 1}, 50, 45.6, "RPM: clockwise from the top through the right"},
    {{"Vt482_Ind_Turb_RPM", 2}, 4.5, 74.0, "RPM units: clockwise from the top, below the pivot at 4.5"},
    {{"Vt482_Ind_Turb_RPM", 2}, 9.5, 235.7, "RPM units between 9 and 10 hold at 9"},
    {{"Vt482_Ind_NoseUD", 1}, -67.5, 244.2, "pitch: nose up between the top and the upper left"},
    {{"Vt482_Ind_NoseUD", 1}, 22.5, 159.5, "pitch: nose down between the left and the lower left"},
    {{"Vt482_Ind_NoseUD", 1}, 120, 93.9, "pitch beyond 90 holds at the bottom"},
    {{"Vt482_Ind_VoltMB", 1}, 40, 44.3, "volts above 30 hold at 30"},
    {{"Vt482_Ind_Turb_EGT", 1}, 550, 189.0, "exhaust gas: from the lower left up the left side"},
    {{"Vt482_Ind_GMet", 1}, 10.5, 281.7, "g meter: from 1 g at the left over the top"},
    {{"Vt482_Ind_GMet", 1}, 2.5, 100.6, "g meter: -2.5 g below the pivot, between -5 g and 0 g"},
    {{"Vt482_Ind_GMet", 6}, 12, 315.7, "maximum pointer: over the top between 0 g and 10 g"},
    {{"Vt482_Ind_AOA", 2}, 0.82, 71.3, "angle of attack: parked at the lower right"},
};

// The tank selector's pointer is a bar across its pivot, so its sense is read off its dial: it
// turns 25 degrees the short way from ALL to its point 6, not 335 the long way; the RPM units
// needle, a two-point table of the same shape, still turns the long way.
TEST(NeedleDrawing, TankSelectorTurnsTheShortWay) {
    test::GaugeHost g;
    GaugePainter fuel(g.load("Vt482_Ind_FQ_Kg"));
    const Dial selector = fuel.dial(5);
    EXPECT_NEAR(selector.angle(0), 280.95, 0.1);
    EXPECT_NEAR(selector.angle(6) - selector.angle(0), -25.0, 0.2);
    EXPECT_NEAR(selector.angle(3) - selector.angle(0), -12.5, 0.1);
    EXPECT_NEAR(selector.angle(7), selector.angle(6), 1e-9) << "FUS, beyond the last point, holds there";
    GaugePainter rpm(g.load("Vt482_Ind_Turb_RPM"));
    EXPECT_NEAR(rpm.dial(2).angle(9) - rpm.dial(2).angle(0), 323.7, 0.2);
}

// The g meter's face is drawn where its needle points: at every whole g the needle's direction,
// as the host turns it, crosses a scale mark on the face (the +5 g limit mark's own table stands
// about 10 degrees beyond, as that mark is drawn from it).
TEST(NeedleDrawing, AccelerometerScaleLiesWhereItsNeedlePoints) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Ind_GMet");
    GaugePainter painter(m);
    const auto face = m.library().bitmap(0x100, true);
    ASSERT_TRUE(face.has_value());
    auto bright = [&](double angle, double radius) {
        const int x = static_cast<int>(std::lround(146 + radius * std::cos(angle * M_PI / 180)));
        const int y = static_cast<int>(std::lround(157 + radius * std::sin(angle * M_PI / 180)));
        const std::uint8_t* px = &face->bgr[(static_cast<size_t>(y) * face->width + x) * 3];
        return px[0] > 160 && px[1] > 160 && px[2] > 160;
    };
    const Dial needle = painter.dial(1);
    for (int index = 0; index <= 15; ++index) EXPECT_TRUE(bright(needle.angle(index), 124)) << "index " << index;
    const double mark_at = std::fmod(painter.dial(4).angle(10) + 720, 360);
    const double needle_at = std::fmod(needle.angle(10) + 720, 360);
    EXPECT_NEAR(mark_at - needle_at, 10, 1.5);
}

// The inclinometer ball, a disc rather than a pointer, runs along its slot below the pivot the
// short way between its three points, and holds at the ends.
TEST(NeedleDrawing, InclinometerBallRunsAlongItsSlot) {
    test::GaugeHost g;
    GaugePainter adi(g.load("Qwn_Tamrix_ADIv2"));
    const Dial ball = adi.dial(6);
    auto screen = [&](double v) { return std::fmod(ball.angle(v) + 720, 360); };
    EXPECT_NEAR(screen(0), 91.0, 0.1);
    EXPECT_NEAR(screen(127), 81.1, 0.1);
    EXPECT_NEAR(screen(-127), 103.2, 0.1);
    EXPECT_NEAR(screen(64), 86.0, 0.1);
    EXPECT_NEAR(screen(-300), screen(-127), 1e-9);
}

TEST(NeedleDrawing, SweepsTheWayTheDialIsDrawn) {
    for (const SweepCase& c : Sweeps) {
        test::GaugeHost g;
        host::Module& m = g.load(c.needle.gauge);
        auto source = std::make_unique<ChosenResults>(m);
        ChosenResults& results = *source;
        GaugePainter painter(std::move(source));
        results.results_[c.needle.element].value = c.value;
        const auto* needle = reinterpret_cast<const frame::NeedleElement*>(m.elements()[c.needle.element]);
        const double px = needle->header.position_x, py = needle->header.position_y;
        const Point tip = needle_tip(draw_alone(painter, c.needle.element), px, py);
        double angle = std::atan2(tip.y - py, tip.x - px) * 180 / M_PI;
        if (angle < 0) angle += 360;
        double off = std::fabs(angle - c.expected_angle);
        off = std::min(off, 360 - off);
        EXPECT_LE(off, 3.0) << c.why << ": tip at " << angle << " degrees";
    }
}

// The dial rules on tables of their own and on the altimeter's pointer scale.
TEST(NeedleDrawing, DialRules) {
    // A compass card: ends at the same point, so values wrap.
    Dial card(100, 100, {{100, 0, 0}, {200, 100, 90}, {100, 200, 180}, {0, 100, 270}, {100, 0, 360}});
    EXPECT_TRUE(card.wraps());
    EXPECT_NEAR(std::fmod(card.angle(450) + 720, 360), std::fmod(card.angle(90) + 720, 360), 1e-9);
    EXPECT_NEAR(std::fmod(card.angle(-30) + 720, 360), std::fmod(card.angle(330) + 720, 360), 1e-9);
    // The altimeter's pointer: 0 to 500 is 182 degrees clockwise, through the right side.
    std::vector<Dial::Point> pointer;
    for (const frame::ScalePoint& p : Vt482_Ind_ALT_mb::PointerScale)
        pointer.push_back({double(p.x), double(p.y), p.value});
    Dial altimeter(Vt482_Ind_ALT_mb::Pivot.x, Vt482_Ind_ALT_mb::Pivot.y, pointer);
    const double a250 = std::fmod(altimeter.angle(250) + 720, 360);
    EXPECT_GT(a250, 350 - 5);
    EXPECT_TRUE(altimeter.wraps());
    // A two-point table half a turn apart continues the turn (a bearing pointer).
    Dial bearing(50, 50, {{50, 0, 0}, {50, 100, 180}});
    EXPECT_NEAR(std::fmod(bearing.angle(270) + 720, 360), 180, 1e-9);
    EXPECT_NEAR(std::fmod(bearing.angle(-90) + 720, 360), 180, 1e-9);
    // A knob cap: two points at the same place, a full turn apart.
    Dial cap(10, 10, {{10, 0, 0}, {10, 0, 360}});
    EXPECT_NEAR(cap.angle(90) - cap.angle(0), 90, 1e-9);
    EXPECT_TRUE(cap.wraps());
    // A stored order that is not sorted reads as sorted; NaN shows the lowest point.
    Dial shuffled(0, 0, {{0, 10, 1}, {10, 0, 0}, {-10, 0, 2}});
    Dial sorted(0, 0, {{10, 0, 0}, {0, 10, 1}, {-10, 0, 2}});
    for (double v : {0.0, 0.5, 1.0, 1.5, 2.0}) EXPECT_DOUBLE_EQ(shuffled.angle(v), sorted.angle(v));
    EXPECT_DOUBLE_EQ(shuffled.angle(NaN), shuffled.angle(0));
}

// ---- A gauge of the test's own: face, icon, string ----

host::BitmapInfo solid(std::uint32_t id, int w, int h, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
    host::BitmapInfo info;
    info.id = id;
    info.width = w;
    info.height = h;
    info.depth = 24;
    for (int i = 0; i < w * h; ++i) info.bgr.insert(info.bgr.end(), {b, g, r});
    return info;
}

class OwnGauge : public host::render::GaugeSource {
public:
    std::string name() const override { return "own"; }
    size_t element_count() const override { return elements.size(); }
    const frame::ElementHeader* element(size_t i) const override { return elements[i]; }
    const host::ElementResult& result(size_t i) const override { return results[i]; }
    std::optional<host::BitmapInfo> bitmap(std::uint32_t id) const override {
        auto it = bitmaps.find(id);
        if (it == bitmaps.end()) return std::nullopt;
        return it->second;
    }
    std::vector<frame::ElementHeader*> elements;
    std::vector<host::ElementResult> results;
    std::map<std::uint32_t, host::BitmapInfo> bitmaps;
};

struct OwnParts {
    frame::StaticImageElement face{};
    frame::IconElement icon{};
    frame::StringElement text{};
};

// A 100x60 grey face; an icon of three 20x10 pictures (red, green, blue) at (5,5); a string box.
std::unique_ptr<OwnGauge> own_gauge(OwnParts& parts) {
    auto g = std::make_unique<OwnGauge>();
    parts.face.header.element_kind = frame::ElementKindStaticImage;
    parts.face.header.bitmap_id = 0x100;
    parts.icon.header.element_kind = frame::ElementKindIcon;
    parts.icon.header.bitmap_id = 0x1100;
    parts.icon.header.position_x = 5;
    parts.icon.header.position_y = 5;
    parts.icon.header.image_flags = frame::ImageFlagsPlain;
    parts.icon.state_count = 3;
    parts.text.header.element_kind = frame::ElementKindString;
    parts.text.header.bitmap_id = frame::BitmapIdNone;
    parts.text.header.position_x = 30;
    parts.text.header.position_y = 30;
    parts.text.header.image_flags = frame::ImageFlagsString;
    parts.text.box_width = 50;
    parts.text.box_height = 20;
    parts.text.text_colour = 0x0080FF;
    parts.text.font_weight = 600;
    g->elements = {&parts.face.header, &parts.icon.header, &parts.text.header};
    g->results.resize(3);
    g->bitmaps[0x100] = solid(0x100, 100, 60, 90, 90, 90);
    g->bitmaps[0x1100] = solid(0x1100, 20, 10, 0, 0, 255);
    g->bitmaps[0x1101] = solid(0x1101, 20, 10, 0, 255, 0);
    g->bitmaps[0x1102] = solid(0x1102, 20, 10, 255, 0, 0);
    return g;
}

std::uint32_t rgb(const Pixels& p, int x, int y) { return p.at(x, y) & 0xFFFFFF; }

TEST(IconDrawing, StatePicksThePictureClampedToTheLast) {
    const struct {
        double state;
        std::uint32_t colour;
    } cases[] = {
        {0, 0xFF0000}, {1, 0x00FF00},  {1.99, 0x00FF00}, {2, 0x0000FF},  {7.5, 0x0000FF},
        {1e300, 0x0000FF}, {-0.5, 0xFF0000}, {-3, 0xFF0000}, {NaN, 0xFF0000},
    };
    for (const auto& c : cases) {
        OwnParts parts;
        auto gauge = own_gauge(parts);
        OwnGauge& g = *gauge;
        GaugePainter painter(std::move(gauge));
        g.results[1].value = c.state;
        const Pixels p = draw_whole(painter);
        EXPECT_EQ(rgb(p, 10, 8), c.colour) << "state " << c.state;
        EXPECT_EQ(rgb(p, 2, 2), 0x5A5A5Au) << "the face around the icon";
    }
}

TEST(Hiding, AHiddenElementDrawsNothing) {
    OwnParts parts;
    auto gauge = own_gauge(parts);
    OwnGauge& g = *gauge;
    GaugePainter painter(std::move(gauge));
    g.results[1].value = 1;
    g.results[2].text = "88";
    const Pixels shown = draw_whole(painter);
    parts.icon.header.image_flags |= frame::ImageFlagHidden;
    parts.text.header.image_flags |= frame::ImageFlagHidden;
    const Pixels hidden = draw_whole(painter);
    for (int y = 0; y < hidden.height; ++y)
        for (int x = 0; x < hidden.width; ++x) ASSERT_EQ(rgb(hidden, x, y), 0x5A5A5Au) << x << "," << y;
    EXPECT_NE(rgb(shown, 10, 8), 0x5A5A5Au);
    // Shown again once the flag is cleared.
    parts.icon.header.image_flags &= ~frame::ImageFlagHidden;
    EXPECT_EQ(rgb(draw_whole(painter), 10, 8), 0x00FF00u);
}

TEST(StringDrawing, TextStaysInsideItsBox) {
    const struct {
        const char* font;
        const char* text;
    } cases[] = {
        {"Quartz", "888"}, {"Quartz", "88888888888888888888888888"}, {"Arial", "Wg"},
        {"Arial", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}, {"Arial", "175\xB0"}, {"Unknown", "Mix 12"},
    };
    for (const auto& c : cases) {
        OwnParts parts;
        auto gauge = own_gauge(parts);
        OwnGauge& g = *gauge;
        GaugePainter painter(std::move(gauge));
        std::strncpy(parts.text.font_name, c.font, sizeof parts.text.font_name - 1);
        g.results[2].text = c.text;
        const Pixels p = draw_alone(painter, 2);
        int inside = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                if ((p.at(x, y) >> 24) == 0) continue;
                const bool in_box = x >= 30 && x < 80 && y >= 30 && y < 50;
                ASSERT_TRUE(in_box) << c.font << " \"" << c.text << "\" drew at " << x << "," << y;
                ++inside;
            }
        // Something legible was drawn: a fair share of the box, in the element's colour.
        EXPECT_GT(inside, 30) << c.font << " \"" << c.text << "\"";
    }
}

// "Quartz" is a segment display: figures alone in the seven-segment face, anything holding a
// letter in the fourteen-segment one; every blank is a whole cell, and the unlit field of a text
// has every cell lit with its points kept, so a figure and its field are one width.
TEST(StringDrawing, SegmentFacesAndCells) {
    namespace hr = host::render;
    const struct {
        const char* font;
        const char* text;
        const char* family;
        const char* shown;
        const char* field;
    } cases[] = {
        {"Quartz", " 0.25", hr::SevenSegmentFace, "!0.25", "88.88"},
        {"Quartz", "-0120", hr::SevenSegmentFace, "-0120", "88888"},
        {"Quartz", "085 KNTS", hr::FourteenSegmentFace, "085!KNTS", "~~~~~~~~"},
        {"Quartz", "Flt Time   7 Min", hr::FourteenSegmentFace, "Flt!Time!!!7!Min", "~~~~~~~~~~~~~~~~"},
        {"Quartz", "DIR 300\xB0", hr::FourteenSegmentFace, "DIR!300\xC2\xB0", "~~~~~~~~"},
        {"Arial", "175\xB0", hr::SansFace, "175\xC2\xB0", nullptr},
        {"Other", "Mix 12", hr::SansFace, "Mix 12", nullptr},
    };
    for (const auto& c : cases) {
        const char* family = hr::stand_in_family(c.font, c.text);
        EXPECT_STREQ(family, c.family) << c.text;
        EXPECT_EQ(hr::shown_text(c.text, family), c.shown) << c.text;
        if (c.field) {
            EXPECT_EQ(hr::unlit_cells(c.text, family), c.field) << c.text;
        }
    }
    // Laid out in one room, a figure and its field start, stand and end alike.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    for (const hr::Room room : {hr::Room{10, 5, 200, 35}, hr::Room{10, 5, 40, 35}, hr::Room{0, 0, 12, 30}}) {
        hr::select_face(cr, hr::FourteenSegmentFace, true);
        const hr::Line lit = hr::fit_segment_line(cr, hr::shown_text("085 KNTS", hr::FourteenSegmentFace), room);
        const hr::Line unlit = hr::fit_segment_line(cr, hr::shown_text("~~~~~~~~", hr::FourteenSegmentFace), room);
        EXPECT_EQ(lit.size, unlit.size);
        EXPECT_EQ(lit.condense, unlit.condense);
        EXPECT_EQ(lit.x, room.x0);
        EXPECT_EQ(lit.baseline, unlit.baseline);
        EXPECT_LE(lit.size, room.height());
        EXPECT_GE(lit.condense, hr::MinCondense * 0.9) << "condensed beyond legibility instead of made smaller";
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    host::render::release_static_data();
}

// A text box that reaches under another shown text's box on its line yields to it: its text
// stands before that box; hidden, the other box takes nothing away.
TEST(StringDrawing, ABoxReachingUnderAnotherYieldsToIt) {
    for (bool other_hidden : {false, true}) {
        SCOPED_TRACE(other_hidden ? "other text hidden" : "other text shown");
        OwnParts parts;
        auto gauge = own_gauge(parts);
        OwnGauge& g = *gauge;
        frame::StringElement other = parts.text;
        parts.text.header.position_x = 5;
        parts.text.box_width = 90;  // reaches from 5 to 95, under the other box from 60 on
        other.header.position_x = 60;
        other.box_width = 35;
        if (other_hidden) other.header.image_flags |= frame::ImageFlagHidden;
        g.elements.push_back(&other.header);
        g.results.resize(4);
        GaugePainter painter(std::move(gauge));
        std::strncpy(parts.text.font_name, "Arial", sizeof parts.text.font_name - 1);
        g.results[2].text = "WWWWWWWWWWWW";
        const Pixels p = draw_alone(painter, 2);
        int rightmost = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if ((p.at(x, y) >> 24) != 0) rightmost = std::max(rightmost, x);
        if (other_hidden)
            EXPECT_GT(rightmost, 70);
        else
            EXPECT_LT(rightmost, 60);
    }
}

// A turned needle is composited only near what its picture shows, yet every pixel comes out as a
// plain composite over the picture's whole turned bounding box gives it: at any angle, drawn at
// the origin or placed on a larger surface and clipped to the face, its pivot in the middle of
// the face or near its edge so that the needle leaves the face.
TEST(NeedleDrawing, TurnedPictureDrawsAsAPlainCompositeWould) {
    // A 70x9 picture: a bar along its middle, and beyond a gap a few dots at its corners.
    host::BitmapInfo picture = solid(0x1100, 70, 9, 0, 0, 0);
    auto set = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::uint8_t* px = &picture.bgr[(static_cast<size_t>(y) * 70 + x) * 3];
        px[0] = b;
        px[1] = g;
        px[2] = r;
    };
    for (int y = 3; y < 6; ++y)
        for (int x = 0; x < 50; ++x) set(x, y, 255, 200, 40);
    for (int x : {60, 61, 68, 69})
        for (int y : {0, 8}) set(x, y, 255, 255, 255);
    // The plain composite draws from the picture with black see-through, as the painter's own.
    cairo_surface_t* plain_picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 70, 9);
    {
        unsigned char* data = cairo_image_surface_get_data(plain_picture);
        const int stride = cairo_image_surface_get_stride(plain_picture);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 70; ++x) {
                const std::uint8_t* px = &picture.bgr[(static_cast<size_t>(y) * 70 + x) * 3];
                const std::uint32_t colour = std::uint32_t{px[2]} << 16 | std::uint32_t{px[1]} << 8 | px[0];
                const std::uint32_t v = colour ? 0xFF000000u | colour : 0u;
                std::memcpy(data + static_cast<size_t>(y) * stride + 4 * x, &v, 4);
            }
        cairo_surface_mark_dirty(plain_picture);
    }
    const struct {
        int pivot_x, pivot_y;
    } pivots[] = {{80, 60}, {150, 8}};
    for (const auto& pivot : pivots) {
        frame::StaticImageElement face{};
        face.header.element_kind = frame::ElementKindStaticImage;
        face.header.bitmap_id = 0x100;
        frame::NeedleElement needle{};
        needle.header.element_kind = frame::ElementKindNeedle;
        needle.header.bitmap_id = 0x1100;
        needle.header.position_x = pivot.pivot_x;
        needle.header.position_y = pivot.pivot_y;
        needle.header.offset_x = 5;
        needle.header.offset_y = 4;
        // Half a turn apart: the needle goes on turning, a degree per unit.
        frame::NonlinearityPoint table[2] = {{pivot.pivot_x + 50, pivot.pivot_y, 0, {}},
                                             {pivot.pivot_x - 50, pivot.pivot_y, 180, {}}};
        needle.nonlinearity_table = table;
        needle.nonlinearity_count = 2;
        auto gauge = std::make_unique<OwnGauge>();
        gauge->elements = {&face.header, &needle.header};
        gauge->results.resize(2);
        gauge->bitmaps[0x100] = solid(0x100, 160, 120, 90, 90, 90);
        gauge->bitmaps[0x1100] = picture;
        OwnGauge& g = *gauge;
        GaugePainter painter(std::move(gauge));
        for (const double value : {0.0, 7.3, 30.0, 45.0, 61.7, 90.0, 133.25, 180.0, 222.2, 270.0, 301.9, 359.5}) {
            g.results[1].value = value;
            const double angle = painter.dial(1).angle(value);
            for (const bool placed : {false, true}) {
                const int at_x = placed ? 37 : 0, at_y = placed ? 23 : 0;
                auto drawn = [&](bool plain) {
                    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 180);
                    cairo_t* cr = cairo_create(s);
                    cairo_translate(cr, at_x, at_y);
                    if (placed) {
                        cairo_rectangle(cr, 0, 0, painter.width(), painter.height());
                        cairo_clip(cr);
                    }
                    if (plain) {
                        cairo_translate(cr, needle.header.position_x, needle.header.position_y);
                        cairo_rotate(cr, angle * 3.14159265358979323846 / 180.0);
                        cairo_set_source_surface(cr, plain_picture, -needle.header.offset_x, -needle.header.offset_y);
                        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
                        cairo_paint(cr);
                    } else {
                        painter.draw_element(cr, 1);
                    }
                    cairo_destroy(cr);
                    Pixels p = pixels_of(s);
                    cairo_surface_destroy(s);
                    return p;
                };
                const Pixels clipped = drawn(false), plain = drawn(true);
                int shown = 0, differ = 0;
                for (std::size_t i = 0; i < plain.argb.size(); ++i) {
                    shown += plain.argb[i] != 0;
                    differ += clipped.argb[i] != plain.argb[i];
                }
                EXPECT_GT(shown, 20) << "value " << value;
                EXPECT_EQ(differ, 0) << "pivot " << pivot.pivot_x << "," << pivot.pivot_y << " value " << value
                                     << (placed ? " placed" : " alone");
            }
        }
    }
    cairo_surface_destroy(plain_picture);
}

// Sliders, moving images and sprites, on pictures with one marked pixel row or column.
TEST(MovingDrawing, SliderStripAndSprite) {
    OwnParts parts;
    auto gauge = own_gauge(parts);
    OwnGauge& g = *gauge;
    // A slider: a 4x4 white square resting at (10,10), moved 2 pixels per x unit, -1 per y unit.
    frame::SliderElement slider{};
    slider.header.element_kind = frame::ElementKindSlider;
    slider.header.bitmap_id = 0x1200;
    slider.header.position_x = 10;
    slider.header.position_y = 10;
    slider.x_scale = 2;
    slider.y_scale = -1;
    g.bitmaps[0x1200] = solid(0x1200, 4, 4, 255, 255, 255);
    // A moving strip 10 wide, 40 tall: rows 0-9 red, 10-19 green, 20-29 blue, 30-39 white, behind
    // a 10x10 window (a clear (1,1,1) pane) at (60,5); range 0 to 3 over the strip's travel.
    frame::MovingImageElement strip{};
    strip.header.element_kind = frame::ElementKindMovingImage;
    strip.header.bitmap_id = 0x1300;
    strip.header.position_x = 60;
    strip.header.position_y = 5;
    strip.y_range_begin = 0;
    strip.y_range_end = 3;
    host::BitmapInfo tape = solid(0x1300, 10, 40, 0, 0, 255);
    for (int y = 10; y < 40; ++y)
        for (int x = 0; x < 10; ++x) {
            std::uint8_t* px = &tape.bgr[(static_cast<size_t>(y) * 10 + x) * 3];
            const std::uint8_t c[3][3] = {{0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
            std::memcpy(px, c[y / 10 - 1], 3);
        }
    g.bitmaps[0x1300] = tape;
    g.bitmaps[0x1301] = solid(0x1301, 10, 10, 1, 1, 1);
    // A sprite: a 20x20 texture, black but for a white bar from its centre to its right edge,
    // placed on (50,30) and turned by its rotation value.
    frame::SpriteElement sprite{};
    sprite.header.element_kind = frame::ElementKindSprite;
    sprite.header.bitmap_id = 0x1400;
    sprite.header.offset_x = 50;
    sprite.header.offset_y = 30;
    sprite.rotation_scale = 1;
    sprite.x_scale = 1;
    sprite.y_scale = 1;
    host::BitmapInfo bar = solid(0x1400, 20, 20, 0, 0, 0);
    for (int x = 10; x < 20; ++x) std::memset(&bar.bgr[(10 * 20 + x) * 3], 255, 3);
    g.bitmaps[0x1400] = bar;
    g.bitmaps[0x1401] = solid(0x1401, 20, 20, 0, 0, 0);  // no window
    g.elements = {&parts.face.header, &slider.header, &strip.header, &sprite.header};
    g.results.resize(4);
    GaugePainter painter(std::move(gauge));

    g.results[1].value = 5;  // square at (20,7)
    g.results[1].y = 3;
    g.results[2].y = 2;          // two thirds of the travel: rows 20-29 (blue) in the window
    g.results[3].rotation = 90;  // the bar turned to point up
    Pixels p = draw_whole(painter);
    EXPECT_EQ(rgb(p, 21, 8), 0xFFFFFFu) << "slider moved by its values times its scales";
    EXPECT_EQ(rgb(p, 11, 11), 0x5A5A5Au) << "slider no longer at rest";
    EXPECT_EQ(rgb(p, 65, 10), 0x0000FFu) << "strip: the value two thirds along its range";
    EXPECT_EQ(rgb(p, 65, 16), 0x5A5A5Au) << "strip cut to its window";
    EXPECT_EQ(rgb(p, 50, 24), 0xFFFFFFu) << "sprite turned counter-clockwise: the bar points up";
    EXPECT_EQ(rgb(p, 56, 30), 0x5A5A5Au) << "sprite: nothing left pointing right; black is see-through";

    g.results[2].y = -7;        // below the range: the strip's top edge
    g.results[3].value = 4;     // sampled 4 pixels further right: the bar moves left
    g.results[3].rotation = 0;
    p = draw_whole(painter);
    EXPECT_EQ(rgb(p, 65, 10), 0xFF0000u) << "strip holds at its range's begin";
    EXPECT_EQ(rgb(p, 47, 30), 0xFFFFFFu) << "sprite moved against its x value";
    EXPECT_EQ(rgb(p, 58, 30), 0x5A5A5Au);
}

// The attitude director's second picture is face-sized: the tape shows only through the bezel's
// near-black window, the bezel and the aircraft symbol are drawn over it, and nothing of the tape
// shows beyond the bezel. The HSI's deviation bar, whose second picture is texture-sized and all
// black, is cut nowhere.
TEST(MovingDrawing, FaceSizedSecondPictureIsABezelOverTheTape) {
    test::GaugeHost g;
    host::Module& adi = g.load("Qwn_Tamrix_ADIv2");
    auto source = std::make_unique<ChosenResults>(adi);
    ChosenResults& results = *source;
    GaugePainter painter(std::move(source));
    constexpr size_t Tape = 1;
    auto alpha = [](const Pixels& p, int x, int y) { return p.at(x, y) >> 24; };

    Pixels p = draw_alone(painter, Tape);
    EXPECT_EQ(alpha(p, 87, 195), 0xFFu) << "ground of the tape in the window, below the horizon";
    EXPECT_EQ(alpha(p, 87, 115), 0u) << "the tape's black sky is see-through";
    EXPECT_EQ(rgb(p, 107, 155), 0xF5F5F5u) << "the aircraft symbol is drawn over the tape";
    EXPECT_EQ(rgb(p, 147, 250), 0x404244u) << "the bezel ring is drawn over the tape";
    EXPECT_EQ(alpha(p, 30, 100), 0u) << "beyond the bezel the tape is cut, though the texture reaches there";
    EXPECT_EQ(alpha(p, 147, 275), 0u) << "below the bezel too";

    results.results_[Tape].y = -20;  // nose up: the horizon comes down through the window
    p = draw_alone(painter, Tape);
    EXPECT_EQ(alpha(p, 87, 195), 0u) << "sky now where the ground was";
    EXPECT_EQ(rgb(p, 107, 155), 0xF5F5F5u) << "the symbol stays where it is";

    host::Module& hsi = g.load("Vt482_Ind_HSI");
    GaugePainter hsi_painter(std::make_unique<ChosenResults>(hsi));
    const size_t bar = 16;
    ASSERT_EQ(hsi.elements()[bar]->element_kind, frame::ElementKindSprite);
    p = draw_alone(hsi_painter, bar);
    EXPECT_EQ(alpha(p, 148, 156), 0xFFu) << "the deviation bar shows: an all-black window cuts nothing";
}

// A window picture says where a moving picture shows: through its near-black (1,1,1) with its
// other colours drawn over it, through all that is not black when it holds no near-black, and
// everywhere when it is black throughout.
TEST(MovingDrawing, SecondPictureRules) {
    struct Case {
        const char* what;
        std::uint8_t frame_r, frame_g, frame_b;  // the window's 2-pixel border
        std::uint8_t pane;                       // the window's inside, grey level
        std::uint32_t inside, border;            // what shows there
    } cases[] = {
        {"drawn window: the strip through the pane, the border over it", 255, 0, 0, 1, 0x00FF00, 0xFF0000},
        {"plain mask: the strip wherever the mask is not black", 200, 200, 200, 200, 0x00FF00, 0x00FF00},
        {"black border of a drawn window cuts the strip", 0, 0, 0, 1, 0x00FF00, 0x5A5A5A},
        {"black throughout cuts nothing", 0, 0, 0, 0, 0x00FF00, 0x00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnParts parts;
        auto gauge = own_gauge(parts);
        OwnGauge& g = *gauge;
        frame::MovingImageElement strip{};
        strip.header.element_kind = frame::ElementKindMovingImage;
        strip.header.bitmap_id = 0x1300;
        strip.header.position_x = 40;
        strip.header.position_y = 20;
        g.bitmaps[0x1300] = solid(0x1300, 12, 12, 0, 255, 0);
        host::BitmapInfo window = solid(0x1301, 12, 12, c.pane, c.pane, c.pane);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (x < 2 || y < 2 || x >= 10 || y >= 10) {
                    std::uint8_t* px = &window.bgr[(static_cast<size_t>(y) * 12 + x) * 3];
                    px[0] = c.frame_b, px[1] = c.frame_g, px[2] = c.frame_r;
                }
        g.bitmaps[0x1301] = window;
        g.elements = {&parts.face.header, &strip.header};
        g.results.resize(2);
        GaugePainter painter(std::move(gauge));
        const Pixels p = draw_whole(painter);
        EXPECT_EQ(rgb(p, 46, 26), c.inside);
        EXPECT_EQ(rgb(p, 40, 20), c.border);
        EXPECT_EQ(rgb(p, 53, 32), 0x5A5A5Au) << "nothing beyond the window";
    }
}

// ---- The head-up display ----

// Green pixels (the display's symbology) in a box of gauge pixels, ends included.
int green_in(const Pixels& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(p.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(p.width - 1, x1); ++x) {
            const std::uint32_t c = p.at(x, y);
            const int r = c >> 16 & 0xFF, gr = c >> 8 & 0xFF, b = c & 0xFF;
            n += (c >> 24) >= 128 && gr > 100 && r < gr / 2 && b < gr / 2;
        }
    return n;
}

class HeadUp {
public:
    HeadUp() : m(g.load("Hud_verde")) {
        auto source = std::make_unique<ChosenResults>(m);
        results = source.get();
        painter = std::make_unique<GaugePainter>(std::move(source));
    }
    host::ElementResult& result(size_t element) { return results->results_.at(element); }
    test::GaugeHost g;
    host::Module& m;
    ChosenResults* results = nullptr;
    std::unique_ptr<GaugePainter> painter;
};

// The face's pure black is see-through: drawn over a coloured panel, the panel shows between
// the green symbols.
TEST(HeadUpDrawing, FaceIsSeeThroughWhereBlack) {
    HeadUp h;
    ASSERT_TRUE(h.painter->see_through());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, h.painter->width(), h.painter->height());
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.25, 0.5, 0.75);
    cairo_paint(cr);
    h.painter->draw_element(cr, 0);
    cairo_destroy(cr);
    const Pixels p = pixels_of(s);
    cairo_surface_destroy(s);
    EXPECT_EQ(rgb(p, 5, 5), 0x4080BFu) << "panel through the face";
    EXPECT_EQ(rgb(p, 150, 300), 0x4080BFu);
    EXPECT_GT(green_in(p, 220, 1, 277, 2), 50) << "the heading box's top";
    EXPECT_GT(green_in(p, 409, 30, 409, 320), 250) << "the vertical-speed scale";
}

// The rose turns the heading to the top and is seen only through its 300 px disc.
TEST(HeadUpDrawing, RoseReadsTheHeadingAtTheTop) {
    HeadUp h;
    const double centre_x = 239, centre_y = 174;
    for (double heading : {0.0, 90.0, 280.0}) {
        SCOPED_TRACE(heading);
        h.result(1).rotation = heading;
        const Pixels p = draw_alone(*h.painter, 1);
        // The heading's tick stands at the top, and nothing half way to the next.
        EXPECT_GT(green_in(p, 238, 28, 240, 40), 10);
        const double a = (270 + 2.5) * std::acos(-1.0) / 180;
        EXPECT_EQ(green_in(p, int(centre_x + 140 * std::cos(a)), int(centre_y + 140 * std::sin(a)),
                           int(centre_x + 140 * std::cos(a)), int(centre_y + 140 * std::sin(a))),
                  0);
        EXPECT_EQ(green_in(p, 0, 0, 479, 174 - 151), 0) << "nothing outside the disc";
    }
}

// The ladder moves with pitch (nose up negative) and rolls with bank, cut to its window: a
// disc of about 219 px, flat at y 238.
TEST(HeadUpDrawing, LadderMovesRollsAndStaysInItsWindow) {
    HeadUp h;
    const size_t ladder = 5;
    // Level: the horizon through the centre, the 10 degree rung 30 px above, the 45 degree rung
    // outside the disc, the 30 degree rung below cut by the flat bottom.
    Pixels p = draw_alone(*h.painter, ladder);
    EXPECT_GT(green_in(p, 150, 173, 330, 175), 150) << "horizon level through the centre";
    EXPECT_GT(green_in(p, 265, 142, 305, 146), 20) << "10 degree rung";
    EXPECT_EQ(green_in(p, 150, 30, 330, 45), 0) << "45 degree rung cut by the disc";
    EXPECT_EQ(green_in(p, 150, 239, 330, 300), 0) << "cut off flat at 238";
    // Nose up 45 degrees: the 45 degree rung at the centre.
    h.result(ladder).y = -45;
    p = draw_alone(*h.painter, ladder);
    EXPECT_GT(green_in(p, 265, 172, 305, 176), 20);
    // Banked 30: the horizon tilted, higher on one side than the other by tan(30) x 80 = 46 px.
    h.result(ladder).y = 0;
    h.result(ladder).rotation = 30;
    p = draw_alone(*h.painter, ladder);
    EXPECT_EQ(green_in(p, 150, 172, 170, 176), 0) << "no longer level";
    EXPECT_GT(green_in(p, 155, 174 - 52, 163, 174 - 40) + green_in(p, 155, 174 + 40, 163, 174 + 52), 5);
}

// The diamond moves in its 81 x 101 window by its record's ranges, y running downwards, under
// the window's cross-hair; the window's near-black is not drawn.
TEST(HeadUpDrawing, DiamondMovesInsideItsWindow) {
    HeadUp h;
    const size_t diamond = 9;
    const struct {
        double x, y;
        int left, top;  // the diamond's picture, gauge pixels
    } cases[] = {{-14.84, 23.76, 0, 39}, {14.84, -14.92, 70, 129}, {-100, -100, 0, 129}, {0, 0, 35, 94}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        h.result(diamond).value = c.x;
        h.result(diamond).y = c.y;
        const Pixels p = draw_alone(*h.painter, diamond);
        const int all = green_in(p, 0, 0, 479, 329);
        const int cross_hair = green_in(p, 0, 99, 80, 99) + green_in(p, 40, 39, 40, 139);
        EXPECT_GE(cross_hair, 150) << "the cross-hair is drawn over";
        EXPECT_GT(green_in(p, c.left, c.top, c.left + 10, c.top + 10), 8) << "the diamond";
        EXPECT_EQ(green_in(p, 81, 0, 479, 329) + green_in(p, 0, 0, 80, 38) + green_in(p, 0, 140, 80, 329), 0);
        EXPECT_GT(all, cross_hair);
        EXPECT_EQ(p.at(20, 60) >> 24, 0u) << "the window's near-black is not drawn";
    }
}

// The readouts: green, left-aligned in their box.
TEST(HeadUpDrawing, ReadoutsGreenAndLeftAligned) {
    HeadUp h;
    const size_t altitude = 4;
    h.result(altitude).text = "00850";
    const Pixels p = draw_alone(*h.painter, altitude);
    EXPECT_GT(green_in(p, 425, 164, 479, 191), 100);
    EXPECT_EQ(green_in(p, 0, 0, 424, 329) + green_in(p, 425, 0, 479, 163) + green_in(p, 425, 192, 479, 329), 0);
    int leftmost = 480;
    for (int y = 164; y < 192; ++y)
        for (int x = 425; x < 480; ++x)
            if (green_in(p, x, y, x, y)) leftmost = std::min(leftmost, x);
    EXPECT_LE(leftmost, 429) << "left-aligned";
}

// Pointers whose values are raw differences of bearings turn to where the bearing lies.
TEST(HeadUpDrawing, PointersStandAtTheirBearings) {
    HeadUp h;
    const struct {
        size_t element;
        double value;
        double angle;  // screen degrees clockwise from pointing right
    } cases[] = {
        {8, 0, 270},     {8, 30, 300},    {8, -30, 240},  // bank pointer
        {16, 25, 295},   {16, -340, 290}, {16, -45, 225}, {16, 180, 90},  // heading bug
        {13, -50, 220},  {14, 35, 305},   {15, 27.3, 297.3},
        {12, -135, 135}, {12, -180, 90},  {12, 90, 0},  // wind arrow: where the wind blows to
    };
    for (const auto& c : cases) {
        const double a = std::fmod(h.painter->dial(c.element).angle(c.value) + 720, 360.0);
        EXPECT_NEAR(a, c.angle, 0.01) << "element " << c.element << " value " << c.value;
    }
}

// ---- The whole panel ----

// The default layout with every module the build made, the bus on, drawn once.
struct WholePanel : testing::Test {
    host::Layout layout;
    test::GaugeHost g;
    std::unique_ptr<host::render::PanelPainter> painter;
    Pixels p;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(host::read_layout(COCKPIT_DATA_DIR "/cockpit.layout", layout, &error)) << error;
        for (const char* name : GaugeNames)
            if (std::filesystem::exists(std::string(GAUGE_MODULE_DIR "/") + name + ".gau")) g.load(name);
        g.host.start();
        g.host.set_token(frame::token::MainBusVoltage, 28);
        g.host.update();
        painter = std::make_unique<host::render::PanelPainter>(layout, g.host);
        cairo_surface_t* s = painter->draw();
        p = pixels_of(s);
        cairo_surface_destroy(s);
    }
    void TearDown() override {
        painter.reset();
        host::render::release_static_data();
    }
};

TEST_F(WholePanel, LayoutSizeAndEveryGaugeInItsPlace) {
    for (const char* name : GaugeNames) EXPECT_TRUE(layout.find(name)) << "the default layout places " << name;
    const host::render::PanelPainter& panel = *painter;
    ASSERT_EQ(p.width, layout.width);
    ASSERT_EQ(p.height, layout.height);
    const std::uint32_t background = p.at(layout.width - 1, layout.height - 1) & 0xFFFFFF;
    for (const host::Placement& place : layout.gauges) {
        if (const GaugePainter* painter = panel.painter(place.gauge)) {
            // A loaded gauge appears in its place as drawn alone (up to the rounding of a turned
            // picture's edges at another place on the surface).
            const Pixels alone = draw_whole(*painter);
            int differ = 0;
            for (int y = 0; y < alone.height; ++y)
                for (int x = 0; x < alone.width; ++x) {
                    const std::uint32_t a = rgb(alone, x, y), b = rgb(p, place.x + x, place.y + y);
                    // A see-through gauge shows the panel where it draws nothing, and its soft
                    // edges blend with the panel rather than with black.
                    if (painter->see_through()) {
                        if (a == 0) {
                            differ += b == 0;
                            continue;
                        }
                        if (std::max({a >> 16 & 0xFF, a >> 8 & 0xFF, a & 0xFF}) < 200) continue;
                    }
                    int most = 0;
                    for (int shift : {0, 8, 16})
                        most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
                    differ += most > 24;
                }
            EXPECT_EQ(differ, 0) << place.gauge;
        } else {
            // An unbuilt gauge leaves a drawn frame, not bare panel.
            int drawn = 0;
            for (int y = place.y; y < place.y + place.height; ++y)
                for (int x = place.x; x < place.x + place.width; ++x) drawn += rgb(p, x, y) != background;
            EXPECT_GT(drawn, place.width * place.height / 2) << place.gauge;
        }
    }
}

// The panel hands out its own last picture; one still held when the next is drawn stays as it
// was, and the next shows what changed.
TEST(PanelDrawing, AHeldPictureStaysAsItWasDrawn) {
    host::Layout layout;
    layout.width = 360;
    layout.height = 340;
    layout.gauges.push_back({"Vt482_Ind_VoltMB", 20, 10, 300, 300, 0});
    test::GaugeHost g;
    g.load("Vt482_Ind_VoltMB");
    g.host.start();
    g.host.set_token(frame::token::MainBusVoltage, 28);
    g.host.update();
    host::render::PanelPainter panel(layout, g.host);
    cairo_surface_t* first = panel.draw();
    const Pixels as_drawn = pixels_of(first);
    g.host.set_token(frame::token::MainBusVoltage, 12);
    g.host.update();
    cairo_surface_t* second = panel.draw();
    EXPECT_NE(first, second);
    EXPECT_EQ(pixels_of(first).argb, as_drawn.argb) << "the held picture changed";
    const Pixels changed = pixels_of(second);
    EXPECT_NE(changed.argb, as_drawn.argb) << "the voltmeter's needle moved";
    cairo_surface_destroy(first);
    cairo_surface_destroy(second);
    cairo_surface_t* again = panel.draw();
    EXPECT_EQ(pixels_of(again).argb, changed.argb);
    cairo_surface_destroy(again);
    host::render::release_static_data();
}

// Outside the gauges the panel shows its colour, each group its frame line and, inside it (below
// its label), its own colour.
TEST_F(WholePanel, GroupsAndPanelShowTheirColoursAroundTheGauges) {
    const host::render::PanelPainter& panel = *painter;
    auto colour = [](double r, double gr, double b) {
        cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cairo_t* cr = cairo_create(one);
        cairo_set_source_rgb(cr, r, gr, b);
        cairo_paint(cr);
        cairo_destroy(cr);
        const std::uint32_t c = rgb(pixels_of(one), 0, 0);
        cairo_surface_destroy(one);
        return c;
    };
    const std::uint32_t panel_colour = colour(0.16, 0.17, 0.18), group_colour = colour(0.12, 0.13, 0.14),
                        line_colour = colour(0.45, 0.46, 0.47);
    std::vector<std::uint8_t> gauge_at(static_cast<std::size_t>(p.width) * p.height);
    for (const host::Placement& place : layout.gauges) {
        const GaugePainter* painter = panel.painter(place.gauge);
        const int w = painter ? painter->width() : place.width, h = painter ? painter->height() : place.height;
        for (int y = std::max(0, place.y); y < std::min(p.height, place.y + h); ++y)
            for (int x = std::max(0, place.x); x < std::min(p.width, place.x + w); ++x)
                gauge_at[static_cast<std::size_t>(y) * p.width + x] = 1;
    }
    int wrong_panel = 0, wrong_group = 0, wrong_line = 0, group_pixels = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (gauge_at[static_cast<std::size_t>(y) * p.width + x]) continue;
            const host::PanelGroup* in = nullptr;
            for (const host::PanelGroup& gr : layout.groups)
                if (x >= gr.x && x < gr.x + gr.width && y >= gr.y && y < gr.y + gr.height) in = &gr;
            const std::uint32_t c = rgb(p, x, y);
            if (!in) {
                wrong_panel += c != panel_colour;
            } else if (x == in->x || y == in->y || x == in->x + in->width - 1 || y == in->y + in->height - 1) {
                wrong_line += c != line_colour;
            } else if (y >= in->y + 20) {
                wrong_group += c != group_colour;
                ++group_pixels;
            }
        }
    EXPECT_EQ(wrong_panel, 0);
    EXPECT_EQ(wrong_line, 0);
    EXPECT_EQ(wrong_group, 0);
    EXPECT_GT(group_pixels, 10000);
}

// ---- Reading layouts and scenarios ----

TEST(Reading, FaultsAreRefusedWithTheirLine) {
    const struct {
        bool layout;
        const char* text;
        const char* error;
    } cases[] = {
        {true, "gauge Vt482_Ind_VSI 0 0 10 10\n", "f:1: the layout must begin with"},
        {true, "panel 100 100\n\ngauge \"Vt482 Ind\" 0 0 10 10\n", "f:3: \"Vt482 Ind\" is not a gauge name"},
        {true, "panel 100 100\ngauge A 0 0 50 50\ngauge B 60 0 30 30\ngauge C 40 40 20 20\n",
         "f:4: C overlaps A (placed at line 2)"},
        {true, "panel 100 100\ngauge Vt482_Ind_VSI 0 0 10 10\ngauge Vt482_Ind_VSI 20 0 10 10\n", "f:3: Vt482_Ind_VSI is placed twice"},
        {true, "panel 100 100\ngauge Vt482_Ind_VSI 95 0 10 10\n", "f:2: Vt482_Ind_VSI lies outside the panel"},
        {true, "panel 100 100\ngauge Vt482_Ind_VSI 0 0 1O 10\n", "f:2: expected: gauge"},
        {true, "panel 100 100\ngroup \"open 0 0 10 10\n", "f:2: unterminated quoted word"},
        {true, "# nothing\n", "f:1: the layout has no panel statement"},
        {false, "token MainBusVoltage 28\ntoken NoSuchToken 1\n", "f:2: unknown token \"NoSuchToken\""},
        {false, "token 753 28x\n", "f:1: \"28x\" is not a number"},
        {false, "update 0\n", "f:1: \"0\" is not a count of updates"},
        {false, "lamptest 3\n", "f:1: the lamp test takes 0, 1 or 2"},
        {false, "click Vt482/Gear 0\n", "f:1: \"Vt482/Gear\" is not a gauge name"},
        {false, "click Vt482_Lamp_MIL_Gear at 5\n", "f:1: expected: click <GaugeName> at <x> <y>"},
        {false, "frame a\nframe a\n", "f:2: a second frame called a"},
        {false, "frame a/b\n", "f:1: a frame name is"},
        {false, "respond ToggleGear flip GearPosition\n", "f:1: unknown answer \"flip\""},
        {false, "respond 12 toggle GearPosition\n", "f:1: unknown event \"12\""},
        {false, "ramp 5 TurbineRpm\n", "f:1: expected: ramp"},
        {false, "fly away\n", "f:1: unknown statement \"fly\""},
    };
    for (const auto& c : cases) {
        std::string error;
        bool ok;
        if (c.layout) {
            host::Layout l;
            ok = host::parse_layout(c.text, "f", l, &error);
        } else {
            host::Scenario s;
            ok = host::parse_scenario(c.text, "f", s, &error);
        }
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got \"" << error << "\" for:\n" << c.text;
    }
}

TEST(Reading, TheShippedScenarioAndLayoutAreSound) {
    std::string error;
    host::Layout layout;
    EXPECT_TRUE(host::read_layout(COCKPIT_DATA_DIR "/cockpit.layout", layout, &error)) << error;
    host::Scenario scenario;
    EXPECT_TRUE(host::read_scenario(COCKPIT_DATA_DIR "/default.scenario", scenario, &error)) << error;
    EXPECT_GE(scenario.frames().size(), 8u);
}

// A scenario drives the panel: tokens, the lamp test, a click answered by the simulator.
TEST(ScenarioRun, TokensLampTestAndAnsweredClicks) {
    host::Scenario s;
    std::string error;
    ASSERT_TRUE(host::parse_scenario("respond ToggleAvionicsMaster toggle AvionicsMaster\n"
                                     "token MainBusVoltage 28\n"
                                     "frame off\n"
                                     "click Vt482_Lamp_MIL_Avionics at 75 24\n"
                                     "frame on\n"
                                     "token MainBusVoltage 0\n"
                                     "lamptest 1\n"
                                     "ramp 4 TurbineRpm 57.3\n"
                                     "frame test\n",
                                     "f", s, &error))
        << error;
    test::GaugeHost g;
    host::Module& lamp = g.load("Vt482_Lamp_MIL_Avionics");
    host::Module& rpm = g.load("Vt482_Ind_Turb_RPM");
    g.host.start();
    host::ScenarioRun run(g.host, s);
    std::vector<std::pair<double, double>> seen;
    ASSERT_TRUE(run.run(
        [&](const std::string&, std::string*) {
            seen.push_back({lamp.result(1).value, rpm.result(1).value});
            return true;
        },
        &error))
        << error;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, 0);  // avionics off
    EXPECT_EQ(seen[1].first, 1);  // the click toggled the master through the answer
    EXPECT_EQ(g.host.token(frame::token::AvionicsMaster), 1);
    EXPECT_EQ(seen[2].second, 57.3);  // the ramp ends on its value
    EXPECT_EQ(run.updates(), 3 + 4);
    EXPECT_NE(run.log().find("event Vt482_Lamp_MIL_Avionics 66293 ToggleAvionicsMaster 0"), std::string::npos)
        << run.log();
    EXPECT_NE(run.log().find("named lamptest=1"), std::string::npos) << run.log();
}

}  // namespace
