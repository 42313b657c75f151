// The pictures of the default flight, read as a panel builder reads them: at every frame, both
// lamp tests included, every shown text of every gauge lies inside its box, the face and the
// window the art draws for it; no two texts' ink meet; and a readout over an unlit segment
// field lights only segments of that field. Each failure names the frame, gauge and element.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/layout.h"
#include "host/render.h"
#include "host/scenario.h"
#include "support.h"

namespace {

using host::render::GaugePainter;
using host::render::Room;

// Ink is drawn on a surface this much larger than the face on every side, so that ink past the
// face's edge is seen rather than cut.
constexpr int Margin = 8;

struct Ink {
    int x, y;
    std::uint8_t alpha;
};

struct ShownText {
    std::string frame, gauge;
    std::size_t element;
    std::string text;
    GaugePainter::TextLayout layout;
    int face_width, face_height;
    std::vector<Ink> ink;  // gauge pixels
    // The picture that holds the text's window: its pixels, to read the unlit field from.
    std::shared_ptr<host::BitmapInfo> window_picture;

    std::string where() const {
        std::ostringstream o;
        o << "frame " << frame << ", " << gauge << " element " << element << " \"" << text << "\"";
        return o.str();
    }
};

std::vector<Ink> ink_of(const GaugePainter& painter, std::size_t element) {
    const int w = painter.width() + 2 * Margin, h = painter.height() + 2 * Margin;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, Margin, Margin);
    painter.draw_element(cr, element);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<Ink> ink;
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t v;
            std::memcpy(&v, data + std::size_t(y) * stride + 4 * x, 4);
            if (v >> 24) ink.push_back({x - Margin, y - Margin, std::uint8_t(v >> 24)});
        }
    cairo_surface_destroy(s);
    return ink;
}

// Runs the default flight once and keeps every shown text of every gauge at every frame.
const std::vector<ShownText>& shown_texts() {
    static const std::vector<ShownText> texts = [] {
        std::vector<ShownText> out;
        std::string error;
        host::Scenario scenario;
        EXPECT_TRUE(host::read_scenario(COCKPIT_DATA_DIR "/default.scenario", scenario, &error)) << error;
        test::GaugeHost g;
        for (const char* name : GaugeNames)
            if (std::filesystem::exists(std::string(GAUGE_MODULE_DIR "/") + name + ".gau")) g.load(name);
        host::publish_outside_and_start(g.host, scenario);
        std::vector<std::unique_ptr<GaugePainter>> painters;
        for (const auto& m : g.host.modules()) painters.push_back(std::make_unique<GaugePainter>(*m));
        std::map<std::pair<std::string, std::uint32_t>, std::shared_ptr<host::BitmapInfo>> pictures;
        host::ScenarioRun run(g.host, scenario);
        const bool ran = run.run(
            [&](const std::string& frame, std::string*) {
                for (const auto& painter : painters) {
                    const host::render::GaugeSource& source = painter->source();
                    for (std::size_t i = 0; i < source.element_count(); ++i) {
                        const frame::ElementHeader* e = source.element(i);
                        if (e->element_kind != frame::ElementKindString || (e->image_flags & frame::ImageFlagHidden))
                            continue;
                        ShownText t{frame, source.name(), i, source.result(i).text, painter->text_layout(i),
                                    painter->width(), painter->height(), ink_of(*painter, i), nullptr};
                        if (!t.layout.drawn) continue;
                        if (t.layout.has_window) {
                            auto& p = pictures[{t.gauge, t.layout.window_picture}];
                            if (!p)
                                if (auto b = source.bitmap(t.layout.window_picture))
                                    p = std::make_shared<host::BitmapInfo>(std::move(*b));
                            t.window_picture = p;
                        }
                        out.push_back(std::move(t));
                    }
                }
                return true;
            },
            &error);
        EXPECT_TRUE(ran) << error;
        painters.clear();
        host::render::release_static_data();
        return out;
    }();
    return texts;
}

bool inside(const Room& r, int x, int y) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }

std::string room_text(const Room& r) {
    std::ostringstream o;
    o << "[" << r.x0 << ", " << r.y0 << " to " << r.x1 << ", " << r.y1 << ")";
    return o.str();
}

TEST(PictureCheck, TheFlightShowsTextsInEveryFrameBothLampTestsIncluded) {
    std::map<std::string, int> per_frame;
    for (const ShownText& t : shown_texts()) ++per_frame[t.frame];
    EXPECT_GE(per_frame.size(), 15u);
    EXPECT_GT(per_frame["03-lamp-test-1"], 0);
    EXPECT_GT(per_frame["14-autopilot-lamp-test"], 0);
}

// Every ink pixel of a shown text lies inside its box, inside the face, and inside the glass
// the art draws for it where it has one.
TEST(PictureCheck, TextInkStaysInsideItsBoxTheFaceAndItsWindow) {
    for (const ShownText& t : shown_texts()) {
        const Room face{0, 0, double(t.face_width), double(t.face_height)};
        Room limit = host::render::intersect(t.layout.box, face);
        if (t.layout.has_window) limit = host::render::intersect(limit, t.layout.window);
        int outside = 0;
        Ink first{};
        for (const Ink& i : t.ink)
            if (!inside(limit, i.x, i.y) && outside++ == 0) first = i;
        EXPECT_EQ(outside, 0) << t.where() << ": " << outside << " ink pixels outside " << room_text(limit)
                              << " (box, face" << (t.layout.has_window ? ", window" : "") << "), the first at "
                              << first.x << ", " << first.y;
    }
}

// No two texts shown at once on a gauge meet: no ink pixel of one is on or beside one of the other.
TEST(PictureCheck, NoTwoTextsInkMeets) {
    const std::vector<ShownText>& texts = shown_texts();
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const ShownText& p = texts[a];
            const ShownText& q = texts[b];
            if (p.frame != q.frame || p.gauge != q.gauge) continue;
            std::vector<std::pair<int, int>> mine;
            for (const Ink& i : p.ink) mine.push_back({i.x, i.y});
            std::sort(mine.begin(), mine.end());
            int met = 0;
            for (const Ink& i : q.ink) {
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = std::binary_search(mine.begin(), mine.end(), std::pair{i.x + dx, i.y + dy});
                met += near;
            }
            EXPECT_EQ(met, 0) << p.where() << " and element " << q.element << " \"" << q.text << "\" meet at "
                              << met << " ink pixels";
        }
}

// A readout whose window holds an unlit segment field lights only that field: every pixel its
// ink covers at least half stands on or beside a pixel of the field.
TEST(PictureCheck, LitSegmentsStandOverTheUnlitField) {
    const std::uint32_t glass = host::render::GlassGrey * 0x010101u;
    int checked = 0;
    for (const ShownText& t : shown_texts()) {
        if (!t.window_picture) continue;
        const host::BitmapInfo& p = *t.window_picture;
        const Room& at = t.layout.window_picture_at;
        auto field = [&](int x, int y) {  // gauge pixel on the unlit field (not glass) within the window
            if (!inside(t.layout.window, x, y)) return false;
            const int px = x - int(at.x0), py = y - int(at.y0);
            if (px < 0 || py < 0 || px >= p.width || py >= p.height) return false;
            const std::uint8_t* c = &p.bgr[(std::size_t(py) * p.width + px) * 3];
            return (std::uint32_t(c[0]) | std::uint32_t(c[1]) << 8 | std::uint32_t(c[2]) << 16) != glass;
        };
        bool has_field = false;
        for (int y = int(t.layout.room.y0); y < t.layout.room.y1 && !has_field; ++y)
            for (int x = int(t.layout.room.x0); x < t.layout.room.x1 && !has_field; ++x) has_field = field(x, y);
        if (!has_field) continue;
        ++checked;
        int off = 0;
        Ink first{};
        for (const Ink& i : t.ink) {
            if (i.alpha < 128) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = field(i.x + dx, i.y + dy);
            if (!near && off++ == 0) first = i;
        }
        EXPECT_EQ(off, 0) << t.where() << ": " << off << " lit pixels off the unlit field, the first at " << first.x
                          << ", " << first.y << " (set in " << room_text(t.layout.room) << " at size "
                          << t.layout.line.size << ", condensed " << t.layout.line.condense << ")";
    }
    EXPECT_GT(checked, 0) << "no readout over an unlit field was shown";
}

// The head-up display drawn from results a test chooses, element by element.
struct HudWithChosenResults {
    class Chosen : public host::render::ModuleSource {
    public:
        explicit Chosen(const host::Module& m) : ModuleSource(m), results(m.elements().size()) {}
        const host::ElementResult& result(std::size_t i) const override { return results.at(i); }
        std::vector<host::ElementResult> results;
    };
    test::GaugeHost gauges;
    std::unique_ptr<Chosen> owned = std::make_unique<Chosen>(gauges.load("Hud_verde"));
    Chosen& chosen = *owned;
    GaugePainter painter{std::move(owned)};
    ~HudWithChosenResults() { host::render::release_static_data(); }
};

// The head-up display's heading-bug mark, at any bearing from the heading, stays clear of the
// heading box drawn round the heading readout (its lines stand within three pixels of the room).
TEST(PictureCheck, HeadingBugStaysClearOfTheHeadingBox) {
    HudWithChosenResults hud;
    GaugePainter& painter = hud.painter;
    std::vector<host::ElementResult>& results = hud.chosen.results;
    constexpr std::size_t Heading = 3, HeadingBug = 16;  // chain rows 4 and 17
    results[Heading].text = "888";
    const Room box = host::render::inset(painter.text_layout(Heading).room, -3);
    for (double bearing = -180; bearing <= 180; bearing += 2) {
        results[HeadingBug].value = bearing;
        int inside_box = 0;
        for (const Ink& i : ink_of(painter, HeadingBug)) inside_box += inside(box, i.x, i.y);
        EXPECT_EQ(inside_box, 0) << "heading bug " << bearing << " degrees off the heading, box " << room_text(box);
    }
}

// The head-up display's percent readout stands clear of the airspeed readout beside it for any
// number of digits the percentage may print, condensed rather than run into it.
TEST(PictureCheck, PercentStaysClearOfAirspeedForEveryWidth) {
    HudWithChosenResults hud;
    GaugePainter& painter = hud.painter;
    std::vector<host::ElementResult>& results = hud.chosen.results;
    constexpr std::size_t Airspeed = 2, Percent = 6;  // chain rows 3 and 7
    results[Airspeed].text = "888";
    for (const char* percent : {"0", "101", "999", "1000", "12345", "-123456"}) {
        results[Percent].text = percent;
        const std::vector<Ink> a = ink_of(painter, Airspeed), p = ink_of(painter, Percent);
        ASSERT_FALSE(p.empty()) << percent;
        int percent_right = -1, airspeed_left = 1 << 20;
        for (const Ink& i : p) percent_right = std::max(percent_right, i.x);
        for (const Ink& i : a) airspeed_left = std::min(airspeed_left, i.x);
        EXPECT_LT(percent_right + 1, airspeed_left) << "percent \"" << percent << "\" reaches the airspeed";
        EXPECT_GE(p.front().x, 0) << percent;
    }
}

}  // namespace
