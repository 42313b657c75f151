// Artwork toolkit: what a gauge's art.cpp uses to describe its pictures.
//
// A gauge registers itself with ART_GAUGE(Name) { g.picture(id, w, h, depth, draw); ... } and
// draws each picture on a Canvas. Coordinates are gauge pixels, y down; a whole-pixel point
// (x, y) means the centre of that pixel. Angles are in degrees, 0 = 3 o'clock, growing clockwise
// (the screen's sense, y down), so 90 = 6 o'clock and 270 = 12 o'clock.
//
// Pure black (0,0,0) is the see-through colour of the host. A picture's pixels that nothing was
// drawn on come out pure black; every drawn pixel comes out visibly non-black.
#pragma once

#include <cairo.h>

#include "frame/geometry.h"
#include "host/text_fit.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace art {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

struct Pt {
    double x = 0, y = 0;
};

// A gauge pixel of the module's geometry as a drawing point.
constexpr Pt pt(frame::Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

enum class Depth : int { Bits8 = 8, Bits24 = 24 };

// The panel's colours. Needle and face colours sit on 6-level cube steps or on the grey ramp
// so that 8-bit pictures keep them exactly.
namespace colour {
inline constexpr Rgb marking{240, 240, 240};    // scale marks, numerals, captions
inline constexpr Rgb face{24, 24, 24};          // instrument face, near-black but not see-through
inline constexpr Rgb plate{56, 58, 60};         // panel plate around the instrument
inline constexpr Rgb bezel{88, 90, 92};         // bezel ring
inline constexpr Rgb bezel_light{136, 138, 140};
inline constexpr Rgb screw{112, 112, 112};
inline constexpr Rgb needle{204, 204, 204};     // light grey pointer
inline constexpr Rgb hub{72, 72, 72};           // dark grey hub disc
inline constexpr Rgb green{0, 204, 51};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb amber{255, 153, 0};
// The see-through region of a window picture (a moving image's or sprite's second picture):
// near-black, kept exactly where a pixel is fully covered, so draw it without anti-aliasing.
inline constexpr Rgb window{1, 1, 1};
// The glass of a readout's window: the host sets the readout's text within the connected area
// of this grey under the text box's first pixel, so paint it only there, with whole-pixel edges.
inline constexpr Rgb glass{host::render::GlassGrey, host::render::GlassGrey, host::render::GlassGrey};
// The unlit segments of a segment field on the glass.
inline constexpr Rgb unlit{36, 22, 19};
}  // namespace colour

enum class Align { Left, Centre, Right };
enum class Weight { Normal, Bold };

// Makes the colour cairo's source.
void set_source(cairo_t* cr, Rgb c);

class Canvas {
public:
    Canvas(cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {}

    cairo_t* cr() const { return cr_; }  // for anything the helpers do not cover
    int width() const { return width_; }
    int height() const { return height_; }

    // Round instrument: the plate fills the whole picture (with four screws in the corners),
    // then a bezel ring, then the near-black face disc of radius `face_radius` about `centre`.
    // The bezel takes the space up to `outer_radius`.
    void instrument(Pt centre, double face_radius, double outer_radius);

    // Dark cover over a needle's pivot, drawn on the face under the needle.
    void pivot_boss(Pt centre, double radius);

    void fill(Rgb c);
    void disc(Pt centre, double radius, Rgb c);
    void circle(Pt centre, double radius, double line_width, Rgb c);
    void line(Pt a, Pt b, double line_width, Rgb c);
    // Arc of the given line width about `centre`, from angle a0 clockwise to a1 (degrees).
    void arc(Pt centre, double radius, double a0, double a1, double line_width, Rgb c);
    void polygon(std::initializer_list<Pt> points, Rgb c);
    // Filled rectangle, top-left (x, y).
    void rect(double x, double y, double w, double h, Rgb c);
    // A round knurled knob seen from the front: dark rim, knurled body, a cap of
    // `cap_fraction` of the radius with a lighter ring.
    void knob(Pt centre, double radius, double cap_fraction, Rgb cap = {96, 98, 100}, Rgb cap_ring = {130, 132, 134});

    // Text in the sans face. `at` is the anchor: the horizontal position per `align` and the
    // vertical middle of capital letters, so a caption is centred on its point both ways.
    void text(Pt at, std::string_view s, double size, Rgb c = colour::marking, Align align = Align::Centre,
              Weight weight = Weight::Bold);
    // Several lines centred on `at` as a block, `spacing` times the size apart.
    void lines(Pt at, std::initializer_list<std::string_view> rows, double size, Rgb c = colour::marking,
               double spacing = 1.35, Weight weight = Weight::Bold);

    // Mark along the ray from `centre` at `angle`, between radii r_in and r_out.
    void mark(Pt centre, double angle, double r_in, double r_out, double line_width, Rgb c = colour::marking);

private:
    cairo_t* cr_;
    int width_, height_;
};

enum class Sweep { Clockwise, CounterClockwise };

// A needle's scale: the value-to-direction mapping of the gauge's needle table. Each table point
// is a value and the gauge pixel the needle tip points at for it; between points the direction
// is interpolated linearly in angle, turning the given way as the value grows. Scale marks drawn
// through this sit exactly where the needle points.
class Scale {
public:
    Scale(Pt pivot, std::initializer_list<std::pair<double, Pt>> table, Sweep sweep = Sweep::Clockwise);
    // The scale of a gauge's geometry, the points its needle record is made from.
    template <std::size_t N>
    Scale(frame::Point pivot, const frame::ScalePoint (&points)[N], Sweep sweep = Sweep::Clockwise)
        : Scale(art::pt(pivot), std::vector<frame::ScalePoint>(points, points + N), sweep) {}

    Pt pivot() const { return pivot_; }
    double angle(double value) const;  // degrees, unwrapped (may exceed 360)
    Pt at(double value, double radius) const;

    void mark(Canvas& c, double value, double r_in, double r_out, double line_width,
              Rgb col = colour::marking) const;
    // Marks at from, from+step, ... up to `to` (inclusive, within rounding).
    void marks(Canvas& c, double from, double to, double step, double r_in, double r_out, double line_width,
               Rgb col = colour::marking) const;
    void numeral(Canvas& c, double value, double radius, std::string_view text, double size,
                 Rgb col = colour::marking) const;
    // Coloured band along the scale between two values.
    void band(Canvas& c, double v0, double v1, double radius, double line_width, Rgb col) const;

private:
    Scale(Pt pivot, const std::vector<frame::ScalePoint>& points, Sweep sweep);
    void set_points(const std::vector<std::pair<double, Pt>>& table, Sweep sweep);

    Pt pivot_;
    std::vector<std::pair<double, double>> points_;  // value, unwrapped angle; sorted by value
};

// A needle picture: pointer drawn to the right of `pivot` (a pixel of the needle picture) on the
// see-through background, reaching the right edge; tail to the left.
struct Needle {
    Pt pivot;
    double root_width = 5;    // pointer width at the pivot
    double tip_width = 1.5;   // pointer width at the tip
    double tail = -1;         // tail length from the pivot; negative: up to the left edge
    double tail_width = -1;   // negative: same as root_width
    double hub = 0;           // radius of the dark grey hub disc; 0: none
    double cap = 0;           // radius of a small pointer-coloured cap on the hub; 0: none
    double head_length = 0;   // arrowhead at the tip: length and width; 0: plain taper
    double head_width = 0;
    Rgb colour = colour::needle;
};
void draw_needle(Canvas& c, const Needle& n);

// The unlit field under a segment readout: every cell of `sample` (the readout's text at its
// widest, a lamp test's figure) with all its segments, set in `room` exactly as the host sets
// the lit text there (host/text_fit.h), in the stand-in face the record's font and weight name.
void segment_field(Canvas& c, const host::render::Room& room, std::string_view sample, std::string_view font_name,
                   int font_weight, Rgb colour = colour::unlit);
// Where the cells of `sample` end when set in `room` as the host sets them (the art of a
// see-through display draws a readout's box round them).
double segment_end(const host::render::Room& room, std::string_view sample, std::string_view font_name,
                   int font_weight);

// ---- Registration ----

using DrawFn = std::function<void(Canvas&)>;

struct PictureDef {
    std::uint32_t id;
    int width, height;
    Depth depth;
    DrawFn draw;
};

class Gauge {
public:
    void picture(std::uint32_t id, int width, int height, Depth depth, DrawFn draw);
    const std::vector<PictureDef>& pictures() const { return pictures_; }

private:
    std::vector<PictureDef> pictures_;
};

using GaugeFn = void (*)(Gauge&);

struct Registrar {
    Registrar(const char* name, GaugeFn fn);
};

}  // namespace art

#define ART_GAUGE(Name)                                                             \
    static void art_gauge_##Name(::art::Gauge& g);                                  \
    static const ::art::Registrar art_registrar_##Name{#Name, &art_gauge_##Name};   \
    static void art_gauge_##Name([[maybe_unused]] ::art::Gauge& g)
