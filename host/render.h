// The stand-in simulator's drawing: a gauge from its own pictures and the results of its last
// update, and the whole panel from a layout. Native build only (cairo).
//
// What the host decides about drawing is written down once, in render.cpp; the painting is
// there, the dial arithmetic in dial.cpp, the pixel conversion in pixels.cpp, the window and clip
// geometry (a readout's window too) in clip.cpp, the fonts and the setting of a readout's line
// in text_fit.cpp (shared with the art generator) and the text's room and drawing in text.cpp.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/host.h"
#include "host/layout.h"
#include "host/library.h"
#include "host/text_fit.h"

namespace host::render {

// A needle's dial: the nonlinearity table as angles about the pivot.
class Dial {
public:
    struct Point {
        double x, y, value;
    };
    // ByRule: the host's sense rule (render.cpp); ShortWay: each step the shorter way round.
    enum class Sense { ByRule, ShortWay };
    Dial(double pivot_x, double pivot_y, std::vector<Point> points, Sense sense = Sense::ByRule);
    // The needle's angle for a value, degrees clockwise from "pointing right" (screen sense).
    double angle(double value) const;
    bool wraps() const { return period_ > 0; }
    bool counter_clockwise() const { return counter_clockwise_; }

private:
    struct Step {
        double value, angle;  // angle unwrapped along the dial's sense
    };
    std::vector<Step> steps_;
    double period_ = 0;        // value period of a dial that goes on turning; 0 when it holds
    double turn_rate_ = 0;     // degrees per value unit, for a dial that goes on turning
    bool counter_clockwise_ = false;
};

// The picture an icon shows for a state: 0 for NaN or negative, else truncated and clamped.
std::uint32_t icon_picture(double state, std::uint32_t state_count);

// What the painter draws from: a gauge's element records, the results of their last callbacks
// and its pictures. A loaded module is one (ModuleSource); tests may make their own.
class GaugeSource {
public:
    virtual ~GaugeSource() = default;
    virtual std::string name() const = 0;
    virtual std::size_t element_count() const = 0;
    virtual const frame::ElementHeader* element(std::size_t index) const = 0;
    virtual const ElementResult& result(std::size_t index) const = 0;
    virtual std::optional<BitmapInfo> bitmap(std::uint32_t id) const = 0;
    // A picture's size and depth without its pixels, where the source can read that alone.
    virtual std::optional<BitmapInfo> bitmap_header(std::uint32_t id) const { return bitmap(id); }
};

class ModuleSource : public GaugeSource {
public:
    explicit ModuleSource(const Module& module) : module_(module) {}
    std::string name() const override { return module_.name(); }
    std::size_t element_count() const override { return module_.elements().size(); }
    const frame::ElementHeader* element(std::size_t i) const override { return module_.elements()[i]; }
    const ElementResult& result(std::size_t i) const override { return module_.result(i); }
    std::optional<BitmapInfo> bitmap(std::uint32_t id) const override { return module_.library().bitmap(id, true); }
    std::optional<BitmapInfo> bitmap_header(std::uint32_t id) const override {
        return module_.library().bitmap(id, false);
    }

private:
    const Module& module_;
};

// A gauge's pictures, made into cairo surfaces once per gauge, and its drawing.
class GaugePainter {
public:
    explicit GaugePainter(std::unique_ptr<GaugeSource> source);
    explicit GaugePainter(const Module& module) : GaugePainter(std::make_unique<ModuleSource>(module)) {}
    ~GaugePainter();
    GaugePainter(const GaugePainter&) = delete;
    GaugePainter& operator=(const GaugePainter&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the gauge with its origin at the current user-space origin, in chain order, from
    // the results the host kept of the last update. No clip is set beyond the caller's.
    void draw(cairo_t* cr) const;
    // Draws one element alone (tests and looking at one needle).
    void draw_element(cairo_t* cr, std::size_t index) const;
    // The dial of a needle element, for tests.
    Dial dial(std::size_t index) const;
    const GaugeSource& source() const { return *source_; }
    // Whether the gauge is drawn over the panel, see-through wherever its pictures are black.
    bool see_through() const { return see_through_; }
    // Whether the face, as the gauge stands, covers the whole gauge with opaque pixels.
    bool face_covers() const;

    // Where a string element's text is set, as its last update left it (text.cpp says how).
    struct TextLayout {
        bool drawn = false;       // there is a text and a box to set it in
        Room box;                 // the record's box
        Room room;                // where the text is set
        bool has_window = false;  // the art draws a window of glass for it
        Room window;              // that glass, in gauge pixels
        std::uint32_t window_picture = 0;  // the picture that holds the glass
        Room window_picture_at;             // where that picture stands on the gauge
        const char* family = SansFace;
        bool bold = false;
        std::string text;  // as the face draws it (UTF-8)
        Line line;         // segment faces: how the line is laid out
    };
    TextLayout text_layout(std::size_t index) const;

private:
    // How a picture's pixels become a surface: a face, opaque and without alpha; all kept; pure
    // black cleared; for a window, only its window colour kept, or everything but black and the
    // window colour kept.
    enum class Key { Face, Opaque, Black, Window, Overlay };
    cairo_surface_t* picture(std::uint32_t id, Key key) const;
    // What a second picture does to the moving picture behind it: pure black throughout, it
    // cuts nothing; holding the window colour, it is a drawn window; else a plain mask.
    enum class WindowKind { Blank, Drawn, Mask };
    WindowKind window_kind(std::uint32_t id) const;
    struct Box {
        int x0, y0, x1, y1;
    };
    const std::vector<Box>& content_parts(std::uint32_t id, Key key, cairo_surface_t* picture) const;
    void clip_near(cairo_t* cr, std::uint32_t id, cairo_surface_t* picture, double x, double y) const;
    void draw_windowed(cairo_t* cr, std::uint32_t window_id, const cairo_matrix_t* window_at) const;
    void draw_text(cairo_t* cr, std::size_t index) const;
    TextLayout text_layout(cairo_t* cr, std::size_t index) const;
    // The glass under a text's first pixel and the clear parts of pictures over it (clip.cpp).
    void find_windows(std::size_t index, TextLayout& layout, std::vector<Room>& windows) const;
    struct Region {
        enum Kind { Other, Glass, Clear } kind = Other;
        bool boxed = false;  // box found
        Room box;            // the connected area of the pixel's colour, in picture pixels
    };
    // What the picture's pixel is, and its box where the pixel is of the kind `boxed_kind`: the
    // flood fill runs only for the kind the caller needs (a face's clear black can span the face).
    const Region& region_at(std::uint32_t id, int x, int y, Region::Kind boxed_kind) const;

    std::unique_ptr<GaugeSource> source_;
    int width_ = 0, height_ = 0;
    bool see_through_ = false;
    mutable std::map<std::pair<std::uint32_t, Key>, cairo_surface_t*> pictures_;
    mutable std::map<std::uint32_t, WindowKind> window_kinds_;
    mutable std::map<std::pair<std::uint32_t, Key>, std::vector<Box>> content_;
    mutable std::map<std::tuple<std::uint32_t, int, int>, Region> regions_;
    // The glass and clear areas filled in each picture so far: which pixels each holds.
    struct Area {
        Region::Kind kind;
        std::vector<std::uint8_t> member;
        Room box;
    };
    mutable std::map<std::uint32_t, std::vector<Area>> areas_;
};

// A surface of the gauge drawn on its own.
cairo_surface_t* draw_gauge(const GaugePainter& painter);

// Draws the whole panel: each placed gauge that is loaded, an empty labelled frame for the rest.
// A picture made by draw() after the first redraws only the gauges whose records or results
// changed since the last one, and copies the rest of the last picture, where no two placements
// overlap (so each gauge's pixels depend on it alone) and no see-through gauge changed.
class PanelPainter {
public:
    PanelPainter(const Layout& layout, const Host& host);
    ~PanelPainter();
    PanelPainter(const PanelPainter&) = delete;
    PanelPainter& operator=(const PanelPainter&) = delete;
    // The picture is the painter's own last one, referenced for the caller (who destroys it)
    // and not to be drawn on; a next picture drawn while it is still held leaves it as it is.
    cairo_surface_t* draw() const;
    void draw(cairo_t* cr) const;
    const GaugePainter* painter(const std::string& gauge) const;

private:
    struct Drawn {
        std::unique_ptr<GaugePainter> painter;
        mutable std::string state;  // what its last drawing was made from
    };
    const Layout& layout_;
    std::map<std::string, Drawn> painters_;
    bool apart_ = true;                        // no two placements overlap
    mutable cairo_surface_t* last_ = nullptr;  // the last picture draw() made
};

// Frees what cairo and fontconfig keep for the life of the process (the stand-in faces, font
// caches), once every surface and painter is gone, so that a leak check at exit sees only real leaks.
void release_static_data();

// Writes a surface as PNG whole or not at all (temporary name, then rename).
bool write_png(cairo_surface_t* surface, const std::string& path, std::string* error);

}  // namespace host::render
