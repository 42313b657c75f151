// Drawing gauges and the panel as the simulator would.
//
// What the host decides about drawing, once for every gauge:
//
// Order and visibility
//   - Elements are drawn in chain order, each over those before it. An element whose
//     ImageFlagHidden is set (as its callback left it on the last update) draws nothing.
//   - Every picture is drawn where its record puts it, in gauge pixels, with bilinear filtering
//     wherever it is turned or moved by a fraction of a pixel.
//
// See-through colour
//   - Pure black (0,0,0) is see-through on every picture but the static face: needles, markers,
//     levers and shutters as their art is drawn, and also icons (a lamp's pictures cover its
//     plate; the shutter of a display is a black picture when open) and sprite textures.
//   - A moving image's strip is opaque inside its window (a drum is a solid strip).
//   - A gauge drawn over the panel (the head-up display, named in SeeThroughGauges) is
//     see-through wherever any of its pictures is pure black, its face and strips included: the
//     panel paints nothing behind it, so its symbology stands over whatever lies under it.
//
// Second pictures (windows) of moving images and sprites
//   - Pure black cuts the moving picture away.
//   - A window that holds the window colour, near-black (1,1,1), is a drawn window: the moving
//     picture shows only through its near-black pixels, and its other pixels are drawn over the
//     moving picture (the attitude director's bezel, the head-up display's cross-hair); the
//     near-black itself is not drawn.
//   - A window without the window colour is a plain mask: the moving picture shows wherever the
//     mask is not pure black, and the mask is not drawn (the altimeter's drum windows).
//   - A window that is pure black throughout cuts nothing away (the deviation bar of the
//     horizontal situation indicator).
//
// Needles
//   - The picture points right from its pivot; it is drawn with its offset point on the pivot
//     and turned about it so that it points at the dial point the table gives for the value.
//   - The table is sorted by value (a table stored out of order, such as the pitch indicator's,
//     reads the same as sorted). Between neighbouring points the angle about the pivot is
//     interpolated linearly.
//   - Sense of turning: a dial turns clockwise from each point to the next, the way the art is
//     drawn (so the fuel-flow needle sweeps 270 degrees from the bottom through the left to the
//     right, the RPM units needle almost a full turn, the altimeter's 0 to 500 182 degrees).
//     A table whose clockwise steps would add up to more than one full turn cannot be a
//     clockwise dial: it is read counter-clockwise throughout, each step the shorter way (the
//     pitch indicator's needle moves over the left half of its dial as the value rises).
//     Two points at the same dial point are no turn apart, except the two points of a
//     two-point table, which are then a full turn apart.
//   - No rule of this kind fits every needle: the fuel gauge's tank selector turns 25 degrees
//     the short way from its point 0 to its point 6, while the RPM units needle, a two-point
//     table of the same shape, turns the long way. A needle the rule reads wrongly is named in
//     the list of exceptions below (dial_sense) with its sense and the reason.
//   - Beyond the table: a table whose two ends stand at the same dial point (within one and a
//     half degrees: the compass card, the altimeter pointer, the knob caps) wraps, the value
//     taken modulo the table's span; a two-point table whose ends stand half a turn apart
//     continues the turn at its rate (pointers that read any bearing); any other table holds
//     the value at its end point (a negative radar height rests on 0, the voltmeter above 30
//     stays at 30, the RPM units needle between 9 and 10 stays at 9). A NaN value shows the
//     lowest table point.
//
// Icons
//   - The state picks picture bitmap_id + k: a NaN or negative state shows picture 0;
//     otherwise k is the state truncated toward zero and clamped to the last picture
//     (state_count - 1).
//
// Strings
//   - The text is the buffer's bytes as the callback left them, read as Latin-1 (0xB0 is the
//     degree sign). "Quartz" is drawn in a seven-segment face ("DSEG7 Classic"), "Arial" and
//     any other name in "Liberation Sans", each opened from the file Debian's font package
//     installs (else found through fontconfig) and rasterised with grey antialiasing and slight
//     hinting. A font_weight of 600 or more is bold.
//   - The text stands left-aligned in its box and centred in its height; the font size is the
//     one whose ascent and descent fill the box height, made smaller when the text would be
//     wider than the box. Everything is clipped to the box (and, as every element, to the face
//     in the panel). Colour 0x00BBGGRR. A box that runs past the gauge's face (the autopilot
//     displays') counts only up to the face's edges, and a box that reaches under the box of
//     another shown text on its line (the information displays' distance and wind speed) only
//     up to where that box begins.
//   - On a see-through gauge (the head-up display, whose readouts stand close together) the
//     seven-segment stand-in is drawn condensed to half its width.
//
// Sliders
//   - The picture's top-left is the rest point moved by x value x x_scale and y value x
//     y_scale pixels (y down, as gauge pixels run).
//
// Moving images
//   - The window is the second picture's size, its top-left at the element's position. An axis
//     with a range maps the value linearly onto the picture's travel: range begin shows the
//     picture's top (left) edge at the window's top (left), range end its bottom (right) edge
//     at the window's bottom (right); values beyond the range hold at its ends. A range of
//     0 to 0 leaves the axis still (the picture's top or left edge at the window's).
//
// Sprites
//   - The sprite's values work as texture coordinates: the texture's centre is placed on the
//     offset point; the rotation value times rotation_scale, in degrees, turns the texture
//     counter-clockwise on the gauge about that point (the head-up display's rose turned by a
//     heading of 90 brings its 90 mark to the top); the x and y values times their scales move
//     the texture's sampling point, so that the picture moves the opposite way along the
//     turned axes (a nose-up pitch, negative, brings the ladder's upper rungs down to the
//     centre; a deviation shifts the bar across the course arrow it lies along).
//   - A second picture of the face's size is a bezel fixed on the gauge (see above); one of any
//     other size is a window that turns and moves with the texture.
//
// Panel
//   - Each placed gauge is drawn at its face's own size with its top-left at its place,
//     clipped to that size; a gauge that is not loaded leaves an empty frame of the layout's
//     size, labelled with its name. Groups are framed, labelled areas drawn first.
#include "host/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include <cairo-ft.h>
#include <emmintrin.h>
#include <tmmintrin.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include "platform/whole_file.h"

namespace host::render {

namespace {

constexpr double Pi = 3.14159265358979323846;
double radians(double degrees) { return degrees * Pi / 180.0; }

// An angle in [0, 360).
double normal_angle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    return a >= 360.0 ? 0.0 : a;
}

// x modulo m, in [0, m).
double positive_mod(double x, double m) {
    double r = std::fmod(x, m);
    if (r < 0) r += m;
    return r >= m ? 0.0 : r;
}

}  // namespace

// ---- Dial ----

Dial::Dial(double pivot_x, double pivot_y, std::vector<Point> points, Sense sense) {
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.value < b.value; });
    if (points.empty()) return;
    std::vector<double> angles;
    for (const Point& p : points)
        angles.push_back(normal_angle(std::atan2(p.y - pivot_y, p.x - pivot_x) * 180.0 / Pi));

    // Clockwise steps between neighbours, each in [0, 360).
    std::vector<double> clockwise;
    for (size_t i = 1; i < angles.size(); ++i) clockwise.push_back(normal_angle(angles[i] - angles[i - 1]));
    if (points.size() == 2 && clockwise[0] < 1e-9) clockwise[0] = 360.0;
    const double total = std::accumulate(clockwise.begin(), clockwise.end(), 0.0);
    counter_clockwise_ = sense == Sense::ByRule && total > 360.0 + 1e-6;

    double angle = angles[0];
    steps_.push_back({points[0].value, angle});
    for (size_t i = 1; i < points.size(); ++i) {
        double step = clockwise[i - 1];
        if (counter_clockwise_) step = step > 0 ? step - 360.0 : 0.0;
        if (sense == Sense::ShortWay && step > 180.0) step -= 360.0;
        angle += step;
        steps_.push_back({points[i].value, angle});
    }

    const double span = points.back().value - points.front().value;
    const double turned = std::fabs(steps_.back().angle - steps_.front().angle);
    const double ends_apart = normal_angle(angles.back() - angles.front());
    const double ends_distance = std::min(ends_apart, 360.0 - ends_apart);
    if (span > 0 && turned > 180.0 && ends_distance < 1.5) {
        period_ = span;
    } else if (span > 0 && points.size() == 2 && std::fabs(turned - 180.0) < 1.5) {
        turn_rate_ = (steps_.back().angle - steps_.front().angle) / span;
    }
}

double Dial::angle(double value) const {
    if (steps_.empty()) return 0;
    const Step& first = steps_.front();
    const Step& last = steps_.back();
    if (std::isnan(value)) return first.angle;
    if (turn_rate_ != 0) return first.angle + (value - first.value) * turn_rate_;
    if (period_ > 0 && (value < first.value || value > last.value))
        value = first.value + positive_mod(value - first.value, period_);
    if (value <= first.value) return first.angle;
    if (value >= last.value) return last.angle;
    for (size_t i = 1; i < steps_.size(); ++i) {
        const Step& a = steps_[i - 1];
        const Step& b = steps_[i];
        if (value > b.value) continue;
        if (b.value == a.value) return b.angle;
        return a.angle + (value - a.value) / (b.value - a.value) * (b.angle - a.angle);
    }
    return last.angle;
}

std::uint32_t icon_picture(double state, std::uint32_t state_count) {
    if (state_count == 0 || std::isnan(state) || state < 0) return 0;
    const double last = static_cast<double>(state_count - 1);
    const double k = std::trunc(state);
    return k >= last ? state_count - 1 : static_cast<std::uint32_t>(k);
}

// ---- Pictures ----

namespace {

// Gauges drawn over the panel rather than on a plate of their own.
bool see_through_gauge(const std::string& name) { return name == "Hud_verde"; }

}  // namespace

GaugePainter::GaugePainter(std::unique_ptr<GaugeSource> source)
    : source_(std::move(source)), see_through_(see_through_gauge(source_->name())) {
    if (source_->element_count() > 0) {
        if (auto face = source_->bitmap_header(source_->element(0)->bitmap_id)) {
            width_ = face->width;
            height_ = face->height;
        }
    }
}

GaugePainter::~GaugePainter() {
    for (auto& [key, surface] : pictures_)
        if (surface) cairo_surface_destroy(surface);
}

namespace {

constexpr std::uint32_t WindowColour = 0x010101;

// Four pixels' colours from the twelve bytes at `from`, of which sixteen can be read: by byte
// shifts, or by one shuffle where the processor has it.
struct SpreadByShifts {
    __m128i operator()(const std::uint8_t* from) const {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i first = _mm_unpacklo_epi32(bytes, _mm_srli_si128(bytes, 3));
        const __m128i second = _mm_unpacklo_epi32(_mm_srli_si128(bytes, 6), _mm_srli_si128(bytes, 9));
        return _mm_and_si128(_mm_unpacklo_epi64(first, second), _mm_set1_epi32(0x00FFFFFF));
    }
};
struct SpreadByShuffle {
    __attribute__((target("ssse3"))) __m128i operator()(const std::uint8_t* from) const {
        const __m128i order = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
        return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), order);
    }
};

// A picture's pixels into a 32-bit surface: pure black see-through, or every pixel opaque; four
// pixels at a time where sixteen bytes can be read.
template <class Spread>
__attribute__((always_inline)) inline void convert_rows(const BitmapInfo& info, unsigned char* data, int stride,
                                                        bool opaque) {
    const Spread spread;
    const std::uint8_t* src = info.bgr.data();
    const std::uint8_t* const end = src + std::size_t(info.width) * info.height * 3;
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    for (int y = 0; y < info.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const std::ptrdiff_t readable = (end - src - 4) / 12;
        const int groups = static_cast<int>(std::min<std::ptrdiff_t>(info.width / 4, std::max<std::ptrdiff_t>(readable, 0)));
        std::uint32_t* to = row;
        const std::uint8_t* const last = src + std::ptrdiff_t(groups) * 12;
        // Eight pixels a turn, and four where a row has an odd number of fours.
        const std::uint8_t* const pairs_end = src + std::ptrdiff_t(groups / 2) * 24;
        if (opaque) {
            for (; src != pairs_end; src += 24, to += 8) {
                const __m128i first = spread(src), second = spread(src + 12);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(first, alpha));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_or_si128(second, alpha));
            }
            for (; src != last; src += 12, to += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(spread(src), alpha));
        } else {
            for (; src != pairs_end; src += 24, to += 8) {
                const __m128i first = spread(src), second = spread(src + 12);
                const __m128i first_shown = _mm_andnot_si128(_mm_cmpeq_epi32(first, zero), alpha);
                const __m128i second_shown = _mm_andnot_si128(_mm_cmpeq_epi32(second, zero), alpha);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(first, first_shown));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_or_si128(second, second_shown));
            }
            for (; src != last; src += 12, to += 4) {
                const __m128i colour = spread(src);
                const __m128i shown = _mm_andnot_si128(_mm_cmpeq_epi32(colour, zero), alpha);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(colour, shown));
            }
        }
        for (int x = groups * 4; x < info.width; ++x, src += 3) {
            const std::uint32_t colour = std::uint32_t{src[2]} << 16 | std::uint32_t{src[1]} << 8 | src[0];
            row[x] = colour || opaque ? 0xFF000000u | colour : 0u;
        }
    }
}

void convert_by_shifts(const BitmapInfo& info, unsigned char* data, int stride, bool opaque) {
    convert_rows<SpreadByShifts>(info, data, stride, opaque);
}
__attribute__((target("ssse3"))) void convert_by_shuffle(const BitmapInfo& info, unsigned char* data, int stride,
                                                         bool opaque) {
    convert_rows<SpreadByShuffle>(info, data, stride, opaque);
}

void convert(const BitmapInfo& info, unsigned char* data, int stride, bool opaque) {
    static const bool shuffle = __builtin_cpu_supports("ssse3");
    (shuffle ? convert_by_shuffle : convert_by_shifts)(info, data, stride, opaque);
}


// An image surface whose every pixel the caller writes, so that its memory is not cleared first.
cairo_surface_t* unset_surface(cairo_format_t format, int width, int height) {
    static cairo_user_data_key_t pixels_key;
    const int stride = cairo_format_stride_for_width(format, width);
    if (stride <= 0) return nullptr;
    auto* pixels = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(stride) * height));
    if (!pixels) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, format, width, height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &pixels_key, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        std::free(pixels);
        return nullptr;
    }
    return surface;
}

}  // namespace

cairo_surface_t* GaugePainter::picture(std::uint32_t id, Key key) const {
    auto found = pictures_.find({id, key});
    if (found != pictures_.end()) return found->second;
    cairo_surface_t* surface = nullptr;
    if (key == Key::Window || key == Key::Overlay) {
        // A window's two parts, made from its keyed picture: only its window colour, or all but
        // black and it.
        cairo_surface_t* keyed = picture(id, Key::Black);
        const int w = keyed ? cairo_image_surface_get_width(keyed) : 0;
        const int h = keyed ? cairo_image_surface_get_height(keyed) : 0;
        if (keyed) surface = unset_surface(CAIRO_FORMAT_ARGB32, w, h);
        if (surface) {
            const unsigned char* from = cairo_image_surface_get_data(keyed);
            unsigned char* to = cairo_image_surface_get_data(surface);
            const int from_stride = cairo_image_surface_get_stride(keyed);
            const int to_stride = cairo_image_surface_get_stride(surface);
            const std::uint32_t window_pixel = 0xFF000000u | WindowColour;
            const __m128i window = _mm_set1_epi32(static_cast<int>(window_pixel));
            const bool keep_window = key == Key::Window;
            for (int y = 0; y < h; ++y) {
                const auto* in = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y) * from_stride);
                auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * to_stride);
                int x = 0;
                for (; x + 4 <= w; x += 4) {
                    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
                    const __m128i is_window = _mm_cmpeq_epi32(pixels, window);
                    const __m128i kept =
                        keep_window ? _mm_and_si128(is_window, pixels) : _mm_andnot_si128(is_window, pixels);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), kept);
                }
                for (; x < w; ++x) out[x] = (in[x] == window_pixel) == keep_window ? in[x] : 0u;
            }
            cairo_surface_mark_dirty(surface);
        }
    } else if (auto info = source_->bitmap(id); info && info->width > 0 && info->height > 0 &&
                                                info->bgr.size() >= static_cast<size_t>(info->width) * info->height * 3) {
        // A face is drawn whole and opaque: as a surface without alpha it is copied, not blended.
        surface = unset_surface(key == Key::Face ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, info->width, info->height);
        if (surface) {
            convert(*info, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                    key != Key::Black);
            cairo_surface_mark_dirty(surface);
        }
    }
    pictures_[{id, key}] = surface;
    return surface;
}

GaugePainter::WindowKind GaugePainter::window_kind(std::uint32_t id) const {
    auto found = window_kinds_.find(id);
    if (found != window_kinds_.end()) return found->second;
    WindowKind kind = WindowKind::Mask;
    if (cairo_surface_t* keyed = picture(id, Key::Black)) {
        const int w = cairo_image_surface_get_width(keyed), h = cairo_image_surface_get_height(keyed);
        const unsigned char* data = cairo_image_surface_get_data(keyed);
        const int stride = cairo_image_surface_get_stride(keyed);
        // Four pixels at a time, up to the first pixel of the window colour.
        const std::uint32_t window_pixel = 0xFF000000u | WindowColour;
        const __m128i window = _mm_set1_epi32(static_cast<int>(window_pixel));
        __m128i any = _mm_setzero_si128(), drawn = _mm_setzero_si128();
        std::uint32_t any_rest = 0;
        bool drawn_rest = false;
        for (int y = 0; y < h && !drawn_rest && _mm_movemask_epi8(drawn) == 0; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            int x = 0;
            for (; x + 4 <= w; x += 4) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
                any = _mm_or_si128(any, pixels);
                drawn = _mm_or_si128(drawn, _mm_cmpeq_epi32(pixels, window));
            }
            for (; x < w; ++x) {
                any_rest |= row[x];
                drawn_rest = drawn_rest || row[x] == window_pixel;
            }
        }
        const bool blank = any_rest == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF;
        kind = blank ? WindowKind::Blank : drawn_rest || _mm_movemask_epi8(drawn) ? WindowKind::Drawn : WindowKind::Mask;
    }
    window_kinds_[id] = kind;
    return kind;
}

namespace {

int surface_width(cairo_surface_t* s) { return s ? cairo_image_surface_get_width(s) : 0; }
int surface_height(cairo_surface_t* s) { return s ? cairo_image_surface_get_height(s) : 0; }

// The s range (s = x, or y when `across_y`) where a convex quadrilateral meets the band t0 <= t
// <= t1 of the other axis; false where it does not.
bool band_range(const double (&p)[4][2], bool across_y, double t0, double t1, double& low, double& high) {
    const int s = across_y ? 1 : 0, t = 1 - s;
    bool met = false;
    for (int i = 0; i < 4; ++i) {
        const double* a = p[i];
        const double* b = p[(i + 1) % 4];
        double from = 0, to = 1;
        const double dt = b[t] - a[t];
        if (dt == 0) {
            if (a[t] < t0 || a[t] > t1) continue;
        } else {
            double f0 = (t0 - a[t]) / dt, f1 = (t1 - a[t]) / dt;
            if (f0 > f1) std::swap(f0, f1);
            from = std::max(from, f0);
            to = std::min(to, f1);
            if (from > to) continue;
        }
        for (const double f : {from, to}) {
            const double v = a[s] + f * (b[s] - a[s]);
            low = met ? std::min(low, v) : v;
            high = met ? std::max(high, v) : v;
            met = true;
        }
    }
    return met;
}

}  // namespace

// Limits a turned paint of the picture `id`, its top-left at (x, y) in user space, to the whole
// device pixels near what the picture shows, so that the composite no longer runs over the
// picture's whole turned bounding box. Every pixel stays as it would be: a pixel whose centre
// lies more than half a texel beyond the picture's content samples none of it, and short pieces
// of the clip reach each side of the composite's extents, which it keeps, for its transform is
// rounded about their centre.
void GaugePainter::clip_near(cairo_t* cr, std::uint32_t id, cairo_surface_t* picture, double x, double y) const {
    const std::vector<Box>& parts = content_parts(id, Key::Black, picture);
    if (parts.empty()) return;
    double offset_x = 0, offset_y = 0;
    cairo_surface_get_device_offset(cairo_get_target(cr), &offset_x, &offset_y);
    if (offset_x != std::floor(offset_x) || offset_y != std::floor(offset_y)) return;
    auto device = [&](double u, double v, double (&point)[2]) {
        point[0] = x + u;
        point[1] = y + v;
        cairo_user_to_device(cr, &point[0], &point[1]);
    };
    double whole[4][2];
    device(0, 0, whole[0]);
    device(surface_width(picture), 0, whole[1]);
    device(surface_width(picture), surface_height(picture), whole[2]);
    device(0, surface_height(picture), whole[3]);
    double bounds[2][2] = {{whole[0][0], whole[0][0]}, {whole[0][1], whole[0][1]}};  // per axis: low, high
    for (const auto& point : whole)
        for (int k = 0; k < 2; ++k) {
            bounds[k][0] = std::min(bounds[k][0], point[k]);
            bounds[k][1] = std::max(bounds[k][1], point[k]);
        }
    // Every part's corners, a texel out, in device space (before the matrix is set aside).
    std::vector<std::array<std::array<double, 2>, 4>> quads(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Box& b = parts[i];
        double corner[4][2];
        device(b.x0 - 1, b.y0 - 1, corner[0]);
        device(b.x1 + 1, b.y0 - 1, corner[1]);
        device(b.x1 + 1, b.y1 + 1, corner[2]);
        device(b.x0 - 1, b.y1 + 1, corner[3]);
        for (int c = 0; c < 4; ++c) quads[i][c] = {corner[c][0], corner[c][1]};
    }
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    double clip[2][2];
    cairo_clip_extents(cr, &clip[0][0], &clip[1][0], &clip[0][1], &clip[1][1]);
    // The row and the column of the cross, inside both the clip and the bounding box.
    int middle[2];
    bool crossed = true;
    for (int k = 0; k < 2; ++k) {
        const double low = std::max(clip[k][0], std::floor(bounds[k][0]));
        const double high = std::min(clip[k][1], std::ceil(bounds[k][1]));
        crossed = crossed && clip[k][0] == std::floor(clip[k][0]) && clip[k][1] == std::floor(clip[k][1]) && low < high;
        middle[k] = crossed ? static_cast<int>(std::floor((low + high) / 2)) : 0;
    }
    if (!crossed) {
        cairo_set_matrix(cr, &user);
        return;
    }
    // Of the cross only its ends are needed: a short piece where each side of the composite's
    // extents may stand, which lie within a pixel or two outside the bounding box.
    constexpr int Margin = 4;
    cairo_new_path(cr);
    for (int k = 0; k < 2; ++k) {
        const double first = std::max(clip[k][0], std::floor(bounds[k][0]) - Margin);
        const double last = std::min(clip[k][1], std::ceil(bounds[k][1]) + Margin) - 2 * Margin;
        for (const double from : {first, last}) {
            if (k == 0)
                cairo_rectangle(cr, from, middle[1], 2 * Margin, 1);
            else
                cairo_rectangle(cr, middle[0], from, 1, 2 * Margin);
        }
    }
    // Bands across the longer side of the whole, each holding the runs that the parts within it
    // reach, runs closer than a band joined. Each run is a composite of its own: a few wide
    // bands cost less than many that fit the content closer.
    constexpr int Band = 24;
    double extent[2][2] = {{quads[0][0][0], quads[0][0][0]}, {quads[0][0][1], quads[0][0][1]}};
    for (const auto& quad : quads)
        for (const auto& point : quad)
            for (int k = 0; k < 2; ++k) {
                extent[k][0] = std::min(extent[k][0], point[k]);
                extent[k][1] = std::max(extent[k][1], point[k]);
            }
    const bool rows = extent[1][1] - extent[1][0] >= extent[0][1] - extent[0][0];
    const int t = rows ? 1 : 0;
    const double first_band = std::floor(extent[t][0]) - 1;
    const int bands = static_cast<int>((std::ceil(extent[t][1]) + 1 - first_band) / Band) + 1;
    std::vector<std::vector<std::pair<double, double>>> runs(static_cast<std::size_t>(bands));
    for (const auto& quad : quads) {
        double near[4][2], low_t = quad[0][t], high_t = quad[0][t];
        for (int c = 0; c < 4; ++c) {
            near[c][0] = quad[c][0];
            near[c][1] = quad[c][1];
            low_t = std::min(low_t, quad[c][t]);
            high_t = std::max(high_t, quad[c][t]);
        }
        const int from = std::max(0, static_cast<int>((low_t - 1 - first_band) / Band) - 1);
        const int to = std::min(bands - 1, static_cast<int>((high_t + 1 - first_band) / Band) + 1);
        for (int b = from; b <= to; ++b) {
            const double t0 = first_band + b * Band;
            double low = 0, high = 0;
            // The pixels whose centres lie within the parts; the parts stand half a texel beyond
            // where bilinear sampling can reach their content.
            if (band_range(near, !rows, t0 + 0.5, t0 + Band - 0.5, low, high))
                runs[b].push_back({std::ceil(low - 0.5), std::floor(high - 0.5) + 1});
        }
    }
    for (int b = 0; b < bands; ++b) {
        auto& band = runs[b];
        std::sort(band.begin(), band.end());
        const double t0 = first_band + b * Band;
        for (std::size_t i = 0; i < band.size();) {
            double s0 = band[i].first, s1 = band[i].second;
            for (++i; i < band.size() && band[i].first <= s1 + Band; ++i) s1 = std::max(s1, band[i].second);
            if (rows)
                cairo_rectangle(cr, s0, t0, s1 - s0, Band);
            else
                cairo_rectangle(cr, t0, s0, Band, s1 - s0);
        }
    }
    cairo_clip(cr);
    cairo_set_matrix(cr, &user);
}

// Where a picture shows anything: boxes of its pixels that are not fully see-through, one per
// run of shown columns in each band of rows, runs closer than a band joined.
const std::vector<GaugePainter::Box>& GaugePainter::content_parts(std::uint32_t id, Key key,
                                                                  cairo_surface_t* picture) const {
    auto found = content_.find({id, key});
    if (found != content_.end()) return found->second;
    constexpr int Band = 8;
    const int w = surface_width(picture), h = surface_height(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    std::vector<Box> parts;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(w) + 4);
    for (int y0 = 0; y0 < h; y0 += Band) {
        const int y1 = std::min(h, y0 + Band);
        std::fill(shown.begin(), shown.end(), 0u);
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            int x = 0;
            for (; x + 4 <= w; x += 4) {
                auto* into = reinterpret_cast<__m128i*>(shown.data() + x);
                _mm_storeu_si128(into, _mm_or_si128(_mm_loadu_si128(into),
                                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x))));
            }
            for (; x < w; ++x) shown[x] |= row[x];
        }
        for (int x = 0; x < w;) {
            if (x + 4 <= w &&
                _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(shown.data() + x)),
                                                  _mm_setzero_si128())) == 0xFFFF) {
                x += 4;
                continue;
            }
            if (!shown[x]) {
                ++x;
                continue;
            }
            int end = x + 1, gap = 0;
            for (int k = x + 1; k < w && gap < Band; ++k) {
                if (shown[k]) {
                    end = k + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            parts.push_back({x, y0, end, y1});
            x = end;
        }
    }
    return content_[{id, key}] = std::move(parts);
}

namespace {

// Where a moving picture's edge stands in its window for a value on one axis.
double travel(double value, double begin, double end, int picture_size, int window_size) {
    if (begin == end || std::isnan(value)) return 0;
    double f = (value - begin) / (end - begin);
    f = std::clamp(f, 0.0, 1.0);
    return -f * (picture_size - window_size);
}

std::string latin1_to_utf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

const char* font_family(const char* name) {
    std::string n(name, strnlen(name, 32));
    if (n == "Quartz") return "DSEG7 Classic";
    return "Liberation Sans";
}

// ---- Fonts ----
//
// The stand-in faces are opened from their files and rasterised as a stock Debian font
// configuration has them (grey antialiasing, slight hinting, no synthetic bold), so that text
// needs no lookup through the machine's whole font configuration, which costs more than the
// rest of a first picture together. A face whose file is not where Debian's fonts-liberation2
// and fonts-dseg put it is found through fontconfig and rasterised the same way.

struct StandInFace {
    const char* family;
    bool bold;
    const char* file;
};
constexpr StandInFace StandInFaces[] = {
    {"Liberation Sans", false, "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
    {"Liberation Sans", true, "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
    {"DSEG7 Classic", false, "/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf"},
    {"DSEG7 Classic", true, "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf"},
};
constexpr std::size_t StandInCount = sizeof StandInFaces / sizeof *StandInFaces;

// Made on first use, one per stand-in, kept until release_static_data().
cairo_font_face_t* stand_in_faces[StandInCount] = {};
bool stand_in_tried[StandInCount] = {};

cairo_font_face_t* face_from_file(const char* file, int index) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file));
    FcPatternAddInteger(pattern, FC_INDEX, index);
    FcPatternAddBool(pattern, FC_ANTIALIAS, FcTrue);
    FcPatternAddBool(pattern, FC_HINTING, FcTrue);
    FcPatternAddInteger(pattern, FC_HINT_STYLE, FC_HINT_SLIGHT);
    FcPatternAddBool(pattern, FC_AUTOHINT, FcFalse);
    FcPatternAddBool(pattern, FC_EMBEDDED_BITMAP, FcTrue);
    FcPatternAddInteger(pattern, FC_LCD_FILTER, FC_LCD_DEFAULT);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        return nullptr;
    }
    return face;
}

// The face fontconfig matches for the family and weight, as the toy font interface asks.
cairo_font_face_t* matched_face(const StandInFace& s) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(s.family));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WEIGHT, s.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    cairo_font_face_t* face = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        face = face_from_file(reinterpret_cast<const char*>(file), index);
    }
    if (match) FcPatternDestroy(match);
    return face;
}

// Sets the stand-in face for a family on the context.
void select_face(cairo_t* cr, const char* family, bool bold) {
    for (std::size_t k = 0; k < StandInCount; ++k) {
        const StandInFace& s = StandInFaces[k];
        if (s.bold != bold || std::strcmp(s.family, family) != 0) continue;
        if (!stand_in_tried[k]) {
            stand_in_tried[k] = true;
            stand_in_faces[k] = ::access(s.file, R_OK) == 0 ? face_from_file(s.file, 0) : matched_face(s);
        }
        if (stand_in_faces[k]) {
            cairo_set_font_face(cr, stand_in_faces[k]);
            return;
        }
        break;
    }
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

void release_faces() {
    for (std::size_t k = 0; k < StandInCount; ++k) {
        if (stand_in_faces[k]) cairo_font_face_destroy(stand_in_faces[k]);
        stand_in_faces[k] = nullptr;
        stand_in_tried[k] = false;
    }
}

}  // namespace

// Ends the group holding a moving picture and paints it through the window picture `window_id`
// (see the rules above): through its window colour with the rest drawn over it, or through all
// that is not black. The window's top-left is the user-space origin, or the origin of
// `window_at` when given.
void GaugePainter::draw_windowed(cairo_t* cr, std::uint32_t window_id, const cairo_matrix_t* window_at) const {
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_set_source(cr, group);  // locked to where the group was drawn
    cairo_surface_t* window = picture(window_id, Key::Black);
    const WindowKind kind = window_kind(window_id);
    if (window && kind != WindowKind::Blank) {
        if (window_at) cairo_set_matrix(cr, window_at);
        if (kind == WindowKind::Drawn) {
            cairo_mask_surface(cr, picture(window_id, Key::Window), 0, 0);
            cairo_set_source_surface(cr, picture(window_id, Key::Overlay), 0, 0);
            cairo_paint(cr);
        } else {
            cairo_mask_surface(cr, window, 0, 0);
        }
    } else {
        cairo_paint(cr);
    }
    cairo_pattern_destroy(group);
}

namespace {

// Needles the sense rule reads the wrong way, by gauge and element, and the sense they turn.
struct SenseException {
    const char* gauge;
    std::size_t element;
    Dial::Sense sense;
};
constexpr SenseException SenseExceptions[] = {
    // The tank selector's pointer stands at ALL (0) and steps a few degrees anticlockwise per
    // tank: its two points are 25 degrees apart the short way, 335 the rule's way.
    {"Vt482_Ind_FQ_Kg", 5, Dial::Sense::ShortWay},
};

Dial::Sense dial_sense(const std::string& gauge, std::size_t element) {
    for (const SenseException& e : SenseExceptions)
        if (gauge == e.gauge && element == e.element) return e.sense;
    return Dial::Sense::ByRule;
}

}  // namespace

Dial GaugePainter::dial(std::size_t index) const {
    const auto* n = reinterpret_cast<const frame::NeedleElement*>(source_->element(index));
    std::vector<Dial::Point> points;
    for (frame::u32 k = 0; n->nonlinearity_table && k < n->nonlinearity_count; ++k) {
        const frame::NonlinearityPoint& p = n->nonlinearity_table[k];
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y), p.value});
    }
    return Dial(n->header.position_x, n->header.position_y, std::move(points), dial_sense(source_->name(), index));
}

void GaugePainter::draw_element(cairo_t* cr, std::size_t index) const {
    using namespace frame;
    const ElementHeader* e = source_->element(index);
    const ElementResult& r = source_->result(index);
    if (e->image_flags & ImageFlagHidden) return;
    cairo_save(cr);
    switch (e->element_kind) {
        case ElementKindStaticImage:
            if (cairo_surface_t* s = picture(e->bitmap_id, see_through_ ? Key::Black : Key::Face)) {
                cairo_set_source_surface(cr, s, 0, 0);
                cairo_paint(cr);
            }
            break;
        case ElementKindNeedle:
            if (cairo_surface_t* s = picture(e->bitmap_id, Key::Black)) {
                const double a = dial(index).angle(r.value);
                cairo_translate(cr, e->position_x, e->position_y);
                cairo_rotate(cr, radians(a));
                cairo_set_source_surface(cr, s, -e->offset_x, -e->offset_y);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
                clip_near(cr, e->bitmap_id, s, -e->offset_x, -e->offset_y);
                cairo_paint(cr);
            }
            break;
        case ElementKindString: {
            const auto* s = reinterpret_cast<const StringElement*>(e);
            const std::string text = latin1_to_utf8(r.text);
            if (text.empty() || s->box_width <= 0 || s->box_height <= 0) break;
            select_face(cr, font_family(s->font_name), s->font_weight >= 600);
            double room_x = std::min<double>(s->box_width, width_ - e->position_x);
            const double room_y = std::min<double>(s->box_height, height_ - e->position_y);
            // A box that reaches under the box of another shown text on its line yields to it
            // (the head-up display's readouts, drawn condensed, keep their boxes).
            for (std::size_t k = 0; !see_through_ && k < source_->element_count(); ++k) {
                const ElementHeader* o = source_->element(k);
                if (k == index || o->element_kind != ElementKindString || (o->image_flags & ImageFlagHidden)) continue;
                const auto* os = reinterpret_cast<const StringElement*>(o);
                const bool same_line =
                    o->position_y < e->position_y + s->box_height && e->position_y < o->position_y + os->box_height;
                if (same_line && o->position_x > e->position_x && o->position_x < e->position_x + room_x)
                    room_x = o->position_x - e->position_x;
            }
            cairo_rectangle(cr, e->position_x, e->position_y, room_x, s->box_height);
            cairo_clip(cr);
            cairo_set_font_size(cr, room_y);
            cairo_font_extents_t fe;
            cairo_font_extents(cr, &fe);
            double size = room_y * room_y / std::max(1.0, fe.ascent + fe.descent);
            cairo_set_font_size(cr, size);
            // The glyphs are laid out once, and drawn as laid out where the size stays.
            cairo_glyph_t* glyphs = nullptr;
            int glyph_count = 0;
            const bool laid_out = cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, text.c_str(), -1,
                                                                   &glyphs, &glyph_count, nullptr, nullptr,
                                                                   nullptr) == CAIRO_STATUS_SUCCESS;
            cairo_text_extents_t te;
            if (laid_out)
                cairo_glyph_extents(cr, glyphs, glyph_count, &te);
            else
                cairo_text_extents(cr, text.c_str(), &te);
            const double laid_out_size = size;
            // The head-up display's readouts stand close together, laid out for a narrower face
            // than the stand-in's: there its digits are drawn condensed to half their width.
            const bool seven_segment = std::strcmp(font_family(s->font_name), "DSEG7 Classic") == 0;
            const double condense = see_through_ && seven_segment ? 0.5 : 1.0;
            const double wide = (te.x_bearing + te.width) * condense;
            if (wide > room_x) size *= room_x / wide;
            cairo_set_font_size(cr, size);
            cairo_font_extents(cr, &fe);
            const std::uint32_t c = s->text_colour;
            cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c >> 16 & 0xFF) / 255.0);
            const double baseline = e->position_y + (room_y - (fe.ascent + fe.descent)) / 2 + fe.ascent;
            cairo_translate(cr, e->position_x, baseline);
            cairo_scale(cr, condense, 1);
            if (laid_out && size == laid_out_size && condense == 1.0) {
                cairo_show_glyphs(cr, glyphs, glyph_count);
            } else {
                cairo_move_to(cr, 0, 0);
                cairo_show_text(cr, text.c_str());
            }
            if (laid_out) cairo_glyph_free(glyphs);
            break;
        }
        case ElementKindSlider:
            if (cairo_surface_t* p = picture(e->bitmap_id, Key::Black)) {
                const auto* s = reinterpret_cast<const SliderElement*>(e);
                const double x = e->position_x + (std::isnan(r.value) ? 0 : r.value * s->x_scale);
                const double y = e->position_y + (std::isnan(r.y) ? 0 : r.y * s->y_scale);
                cairo_set_source_surface(cr, p, x, y);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
                cairo_paint(cr);
            }
            break;
        case ElementKindIcon: {
            const auto* icon = reinterpret_cast<const IconElement*>(e);
            const u32 id = e->bitmap_id + icon_picture(r.value, icon->state_count);
            if (cairo_surface_t* p = picture(id, Key::Black)) {
                cairo_set_source_surface(cr, p, e->position_x, e->position_y);
                cairo_paint(cr);
            }
            break;
        }
        case ElementKindMovingImage: {
            const auto* m = reinterpret_cast<const MovingImageElement*>(e);
            cairo_surface_t* strip = picture(e->bitmap_id, see_through_ ? Key::Black : Key::Opaque);
            cairo_surface_t* window = picture(e->bitmap_id + 1, Key::Black);
            if (!strip || !window) break;
            const int ww = surface_width(window), wh = surface_height(window);
            const double dx = travel(r.value, m->x_range_begin, m->x_range_end, surface_width(strip), ww);
            const double dy = travel(r.y, m->y_range_begin, m->y_range_end, surface_height(strip), wh);
            cairo_translate(cr, e->position_x, e->position_y);
            cairo_rectangle(cr, 0, 0, ww, wh);
            cairo_clip(cr);
            cairo_push_group(cr);
            cairo_set_source_surface(cr, strip, dx, dy);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            draw_windowed(cr, e->bitmap_id + 1, nullptr);
            break;
        }
        case ElementKindSprite: {
            const auto* s = reinterpret_cast<const SpriteElement*>(e);
            cairo_surface_t* texture = picture(e->bitmap_id, Key::Black);
            if (!texture) break;
            const int tw = surface_width(texture), th = surface_height(texture);
            cairo_surface_t* second = picture(e->bitmap_id + 1, Key::Black);
            const bool face_window = second && surface_width(second) == width_ && surface_height(second) == height_;
            auto finite = [](double v) { return std::isnan(v) ? 0.0 : v; };
            cairo_matrix_t gauge_matrix;
            cairo_get_matrix(cr, &gauge_matrix);
            cairo_push_group(cr);
            cairo_translate(cr, e->offset_x, e->offset_y);
            cairo_rotate(cr, -radians(finite(r.rotation) * s->rotation_scale));
            cairo_translate(cr, -finite(r.value) * s->x_scale, -finite(r.y) * s->y_scale);
            cairo_translate(cr, -tw / 2.0, -th / 2.0);
            cairo_set_source_surface(cr, texture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            clip_near(cr, e->bitmap_id, texture, 0, 0);
            cairo_paint(cr);
            cairo_matrix_t window_at = gauge_matrix;
            if (second && !face_window) {
                // A window of another size stays centred on the texture and turns with it.
                cairo_translate(cr, (tw - surface_width(second)) / 2.0, (th - surface_height(second)) / 2.0);
                cairo_get_matrix(cr, &window_at);
            }
            if (second) {
                draw_windowed(cr, e->bitmap_id + 1, &window_at);
            } else {
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
            }
            break;
        }
        default: break;
    }
    cairo_restore(cr);
}

bool GaugePainter::face_covers() const {
    if (see_through_ || source_->element_count() == 0) return false;
    const frame::ElementHeader* e = source_->element(0);
    if (e->element_kind != frame::ElementKindStaticImage || (e->image_flags & frame::ImageFlagHidden)) return false;
    cairo_surface_t* face = picture(e->bitmap_id, Key::Face);
    return face && surface_width(face) >= width_ && surface_height(face) >= height_;
}

void GaugePainter::draw(cairo_t* cr) const {
    for (size_t i = 0; i < source_->element_count(); ++i) draw_element(cr, i);
}

cairo_surface_t* draw_gauge(const GaugePainter& painter) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, painter.width()), std::max(1, painter.height()));
    cairo_t* cr = cairo_create(surface);
    if (!painter.face_covers()) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    painter.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

// ---- Panel ----

PanelPainter::PanelPainter(const Layout& layout, const Host& host) : layout_(layout) {
    for (const Placement& p : layout.gauges)
        if (const Module* m = host.find(p.gauge)) painters_[p.gauge].painter = std::make_unique<GaugePainter>(*m);
    // Where each placement draws: a gauge its face, an empty frame the layout's box.
    struct Box {
        int x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (const Placement& p : layout.gauges) {
        const GaugePainter* g = painter(p.gauge);
        boxes.push_back({p.x, p.y, p.x + (g ? g->width() : p.width), p.y + (g ? g->height() : p.height)});
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t k = i + 1; k < boxes.size(); ++k)
            if (boxes[i].x0 < boxes[k].x1 && boxes[k].x0 < boxes[i].x1 && boxes[i].y0 < boxes[k].y1 &&
                boxes[k].y0 < boxes[i].y1)
                apart_ = false;
}

PanelPainter::~PanelPainter() {
    if (last_) cairo_surface_destroy(last_);
}

const GaugePainter* PanelPainter::painter(const std::string& gauge) const {
    auto it = painters_.find(gauge);
    return it == painters_.end() ? nullptr : it->second.painter.get();
}

namespace {

// Everything a gauge's drawing is made from: each element's record as its callbacks left it,
// and the results the host kept.
void drawing_state(const GaugeSource& source, std::string& state) {
    using namespace frame;
    state.clear();
    for (std::size_t i = 0; i < source.element_count(); ++i) {
        const ElementHeader* e = source.element(i);
        std::size_t size = sizeof(ElementHeader);
        switch (e->element_kind) {
            case ElementKindStaticImage: size = sizeof(StaticImageElement); break;
            case ElementKindNeedle: size = sizeof(NeedleElement); break;
            case ElementKindString: size = sizeof(StringElement); break;
            case ElementKindSlider: size = sizeof(SliderElement); break;
            case ElementKindIcon: size = sizeof(IconElement); break;
            case ElementKindMovingImage: size = sizeof(MovingImageElement); break;
            case ElementKindSprite: size = sizeof(SpriteElement); break;
            default: break;
        }
        state.append(reinterpret_cast<const char*>(e), size);
        const ElementResult& r = source.result(i);
        const double values[] = {r.value, r.y, r.rotation};
        state.append(reinterpret_cast<const char*>(values), sizeof values);
        state.append(r.text.c_str(), r.text.size() + 1);
    }
}

// A gauge at its place on the panel, clipped to its face: on black, or over the panel where it
// is see-through.
void draw_placed(cairo_t* cr, const GaugePainter& painter, const Placement& p) {
    cairo_translate(cr, p.x, p.y);
    cairo_rectangle(cr, 0, 0, painter.width(), painter.height());
    cairo_clip(cr);
    if (!painter.see_through() && !painter.face_covers()) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    painter.draw(cr);
}

void label(cairo_t* cr, const std::string& text, double x, double y, double size) {
    select_face(cr, "Liberation Sans", true);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

namespace {

struct Area {
    double x0, y0, x1, y1;
};

// Adds `cut` within `within` to the path turning the other way, so that a fill of a rectangle
// added before it leaves it out (where two cuts overlap the fill is made there, under what is
// drawn over both).
void cut_out(cairo_t* cr, const Area& within, const Area& cut) {
    const double x0 = std::max(within.x0, cut.x0), y0 = std::max(within.y0, cut.y0);
    const double x1 = std::min(within.x1, cut.x1), y1 = std::min(within.y1, cut.y1);
    if (x0 < x1 && y0 < y1) cairo_rectangle(cr, x1, y0, x0 - x1, y1 - y0);
}

}  // namespace

void PanelPainter::draw(cairo_t* cr) const {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // What the groups' frames and the gauges' opaque faces cover whole is not filled under them.
    std::vector<Area> faces;
    for (const Placement& p : layout_.gauges)
        if (const GaugePainter* g = painter(p.gauge); g && g->face_covers())
            faces.push_back({double(p.x), double(p.y), double(p.x + g->width()), double(p.y + g->height())});
    auto framed = [](const PanelGroup& g) { return g.width >= 2 && g.height >= 2; };
    Area panel;
    cairo_clip_extents(cr, &panel.x0, &panel.y0, &panel.x1, &panel.y1);
    cairo_rectangle(cr, panel.x0, panel.y0, panel.x1 - panel.x0, panel.y1 - panel.y0);
    for (const PanelGroup& g : layout_.groups)
        if (framed(g)) cut_out(cr, panel, {double(g.x), double(g.y), double(g.x + g.width), double(g.y + g.height)});
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.18);
    cairo_fill(cr);
    for (const PanelGroup& g : layout_.groups) {
        cairo_set_source_rgb(cr, 0.12, 0.13, 0.14);
        if (framed(g)) {
            // The frame's line covers the area's outermost pixels whole, so only the pixels
            // inside it are filled.
            const Area inside{g.x + 1.0, g.y + 1.0, g.x + g.width - 1.0, g.y + g.height - 1.0};
            cairo_rectangle(cr, inside.x0, inside.y0, inside.x1 - inside.x0, inside.y1 - inside.y0);
            for (const Area& face : faces) cut_out(cr, inside, face);
            cairo_fill(cr);
            cairo_rectangle(cr, g.x + 0.5, g.y + 0.5, g.width - 1, g.height - 1);
        } else {
            cairo_rectangle(cr, g.x + 0.5, g.y + 0.5, g.width - 1, g.height - 1);
            cairo_fill_preserve(cr);
        }
        cairo_set_source_rgb(cr, 0.45, 0.46, 0.47);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.8);
        label(cr, g.label, g.x + 6, g.y + 14, 12);
    }
    for (const Placement& p : layout_.gauges) {
        cairo_save(cr);
        if (const GaugePainter* painter = this->painter(p.gauge)) {
            draw_placed(cr, *painter, p);
        } else {
            cairo_rectangle(cr, p.x + 0.5, p.y + 0.5, p.width - 1, p.height - 1);
            cairo_set_source_rgb(cr, 0.22, 0.23, 0.24);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
            const double dash = 4;
            cairo_set_dash(cr, &dash, 1, 0);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_rectangle(cr, p.x, p.y, p.width, p.height);
            cairo_clip(cr);
            // The name without the cockpit's common prefix, made to fit the frame's width.
            std::string name = p.gauge.rfind("Vt482_", 0) == 0 ? p.gauge.substr(6) : p.gauge;
            select_face(cr, "Liberation Sans", true);
            cairo_set_font_size(cr, 12);
            cairo_text_extents_t te;
            cairo_text_extents(cr, name.c_str(), &te);
            const double size = std::clamp(12 * (p.width - 8) / std::max(1.0, te.x_advance), 6.0, 13.0);
            cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
            label(cr, name, p.x + 4, p.y + p.height / 2.0 + size / 3, size);
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

cairo_surface_t* PanelPainter::draw() const {
    // What every gauge is drawn from now; a gauge that is as it was keeps its pixels.
    std::vector<const Placement*> changed;
    bool see_through_changed = false;  // what lies under it must be drawn again too
    for (const Placement& p : layout_.gauges) {
        auto it = painters_.find(p.gauge);
        if (it == painters_.end()) continue;
        std::string state;
        drawing_state(it->second.painter->source(), state);
        if (state != it->second.state) {
            it->second.state = std::move(state);
            changed.push_back(&p);
            see_through_changed = see_through_changed || it->second.painter->see_through();
        }
    }
    if (last_ && cairo_surface_get_reference_count(last_) > 1) {
        // The last picture is still held: the next is drawn on a copy of it.
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout_.width, layout_.height);
        cairo_t* cr = cairo_create(copy);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, last_, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(last_);
        last_ = copy;
    }
    if (!last_ || !apart_ || see_through_changed) {
        if (!last_) last_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout_.width, layout_.height);
        cairo_t* cr = cairo_create(last_);
        draw(cr);
        cairo_destroy(cr);
    } else {
        cairo_t* cr = cairo_create(last_);
        for (const Placement* p : changed) {
            cairo_save(cr);
            draw_placed(cr, *this->painter(p->gauge), *p);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
    }
    cairo_surface_flush(last_);
    return cairo_surface_reference(last_);
}

void release_static_data() {
    release_faces();
    cairo_debug_reset_static_data();
    FcFini();
}

// ---- Files ----

bool write_png(cairo_surface_t* surface, const std::string& path, std::string* error) {
    std::string png;
    auto append = [](void* into, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &png) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = path + ": cannot be written: the picture cannot be encoded";
        return false;
    }
    return platform::write_whole(path, png, error);
}

}  // namespace host::render
