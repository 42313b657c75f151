// Drawing helpers: instrument bodies, markings, scales and needles.
#include "art/art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace art {

namespace {

// Multiplying by this turns degrees into radians; set_points divides by it to turn atan2's result
// back into degrees.
constexpr double deg = std::numbers::pi / 180.0;

void set(cairo_t* cr, Rgb c) { set_source(cr, c); }

// Since y grows downwards, plain cos and sin already turn clockwise: centre (100, 100), angle 90
// and radius 50 give (100, 150), straight below.
Pt polar(Pt centre, double angle, double radius) {
    return {centre.x + radius * std::cos(angle * deg), centre.y + radius * std::sin(angle * deg)};
}

constexpr const char* font_family = "Liberation Sans";

}  // namespace

void Canvas::fill(Rgb c) {
    set(cr_, c);
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::disc(Pt centre, double radius, Rgb c) {
    set(cr_, c);
    // A current point left by earlier drawing would be joined to the start of the arc by a
    // straight line, so the path is emptied first.
    cairo_new_path(cr_);
    cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr_);
}

void Canvas::circle(Pt centre, double radius, double line_width, Rgb c) {
    set(cr_, c);
    cairo_new_path(cr_);
    cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    // The stroke straddles the radius, half its width on either side. Callers wanting a 1-pixel
    // rim flush with a disc's edge therefore pass the radius less 0.5.
    cairo_set_line_width(cr_, line_width);
    cairo_stroke(cr_);
}

void Canvas::line(Pt a, Pt b, double line_width, Rgb c) {
    set(cr_, c);
    cairo_new_path(cr_);
    cairo_move_to(cr_, a.x, a.y);
    cairo_line_to(cr_, b.x, b.y);
    cairo_set_line_width(cr_, line_width);
    // Butt caps end the stroke exactly at a and b, so a scale mark does not reach past its r_in
    // and r_out.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr_);
}

void Canvas::arc(Pt centre, double radius, double a0, double a1, double line_width, Rgb c) {
    set(cr_, c);
    cairo_new_path(cr_);
    // When a1 is below a0, cairo adds full turns to it until it is not, so 350 to 10 draws the 20
    // degrees across 3 o'clock.
    cairo_arc(cr_, centre.x, centre.y, radius, a0 * deg, a1 * deg);
    cairo_set_line_width(cr_, line_width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr_);
}

void set_source(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void Canvas::rect(double x, double y, double w, double h, Rgb c) {
    set(cr_, c);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
}

void Canvas::knob(Pt centre, double radius, double cap_fraction, Rgb cap, Rgb cap_ring) {
    disc(centre, radius + 2, Rgb{30, 30, 30});
    disc(centre, radius, Rgb{70, 72, 74});
    // 36 strokes 10 degrees apart form the knurling in the outer 3 pixels; the cap comes later and
    // hides them if it reaches that far out.
    for (int i = 0; i < 36; ++i) mark(centre, i * 10.0, radius - 3, radius, 1.2, Rgb{44, 44, 46});
    disc(centre, radius * cap_fraction, cap);
    circle(centre, radius * cap_fraction, 1, cap_ring);
}

void Canvas::polygon(std::initializer_list<Pt> points, Rgb c) {
    set(cr_, c);
    cairo_new_path(cr_);
    // With no current point, cairo_line_to acts as a move, so the first corner needs no special
    // case.
    for (Pt p : points) cairo_line_to(cr_, p.x, p.y);
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

// Paints from back to front: each later, smaller disc hides the middle of the one before and
// leaves a ring of it showing, so the order of the calls makes the bezel.
void Canvas::instrument(Pt centre, double face_radius, double outer_radius) {
    fill(colour::plate);

    // Mounting screws in whichever corners the bezel leaves room for.
    const double screw_r = 7;
    const double inset = 13;
    // Pixel centres run from 0 to width - 1, hence the extra 1: in a picture 200 wide the screws
    // sit at 13 and 186, equally far from both edges.
    for (Pt s : {Pt{inset, inset}, Pt{width_ - 1 - inset, inset}, Pt{inset, height_ - 1 - inset},
                 Pt{width_ - 1 - inset, height_ - 1 - inset}}) {
        // A screw needs 2 pixels clear of the bezel. In a 200 by 200 picture centred at (99.5,
        // 99.5) the corners are about 122.3 away: an outer radius of 95 needs 104 and keeps them,
        // 115 needs 124 and drops them.
        if (std::hypot(s.x - centre.x, s.y - centre.y) < outer_radius + screw_r + 2) continue;
        disc(s, screw_r, colour::screw);
        circle(s, screw_r - 0.5, 1, colour::bezel);
        const double slot = screw_r * 0.7;
        line({s.x - slot, s.y + slot * 0.4}, {s.x + slot, s.y - slot * 0.4}, 2, Rgb{40, 40, 40});
    }

    // Bezel: a ring lit from the upper left, with a dark lip where it meets the glass.
    cairo_pattern_t* lit = cairo_pattern_create_linear(centre.x - outer_radius, centre.y - outer_radius,
                                                       centre.x + outer_radius, centre.y + outer_radius);
    cairo_pattern_add_color_stop_rgb(lit, 0, colour::bezel_light.r / 255.0, colour::bezel_light.g / 255.0,
                                     colour::bezel_light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(lit, 1, 40 / 255.0, 41 / 255.0, 42 / 255.0);
    cairo_new_path(cr_);
    cairo_arc(cr_, centre.x, centre.y, outer_radius, 0, 2 * std::numbers::pi);
    cairo_set_source(cr_, lit);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so this one is released here; the next
    // disc sets a new source.
    cairo_pattern_destroy(lit);
    // With face radius 80 and outer radius 90, the lit ring shows from 86 to 90, this flat ring
    // from 81.5 to 86 and the dark lip from 80 to 81.5.
    disc(centre, (outer_radius + face_radius) / 2 + 1, colour::bezel);
    disc(centre, face_radius + 1.5, Rgb{34, 34, 34});
    disc(centre, face_radius, colour::face);
}

void Canvas::pivot_boss(Pt centre, double radius) {
    disc(centre, radius, Rgb{64, 64, 64});
    circle(centre, radius - 0.5, 1, Rgb{100, 100, 100});
}

void Canvas::text(Pt at, std::string_view s, double size, Rgb c, Align align, Weight weight) {
    // A string_view need not end in a zero byte, which cairo's text calls require.
    const std::string str(s);
    cairo_select_font_face(cr_, font_family, CAIRO_FONT_SLANT_NORMAL,
                           weight == Weight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t cap;
    // The height comes from a capital H and not from the text itself, so captions with descenders
    // or only small letters keep the same baseline.
    cairo_text_extents(cr_, "H", &cap);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, str.c_str(), &ext);
    // Placement goes by the inked width, not the advance. Centred on 100 with bearing 1 and width
    // 20, x becomes 89 and the ink spans 90 to 110.
    double x = at.x - ext.x_bearing;
    if (align == Align::Centre) x -= ext.width / 2;
    if (align == Align::Right) x -= ext.width;
    const double baseline = at.y - cap.y_bearing / 2;  // y_bearing of a capital is minus its height
    set(cr_, c);
    cairo_new_path(cr_);
    cairo_move_to(cr_, x, baseline);
    cairo_show_text(cr_, str.c_str());
    // Showing text leaves a current point behind it, which later drawing through cr() could join
    // on to.
    cairo_new_path(cr_);
}

void Canvas::lines(Pt at, std::initializer_list<std::string_view> rows, double size, Rgb c, double spacing,
                   Weight weight) {
    const double pitch = size * spacing;
    // The middle of the block falls on at.y: three rows of size 10 at spacing 1.35 start 13.5
    // above it. No rows draw nothing.
    double y = at.y - pitch * (static_cast<double>(rows.size()) - 1) / 2;
    for (std::string_view row : rows) {
        text({at.x, y}, row, size, c, Align::Centre, weight);
        y += pitch;
    }
}

void Canvas::mark(Pt centre, double angle, double r_in, double r_out, double line_width, Rgb c) {
    line(polar(centre, angle, r_in), polar(centre, angle, r_out), line_width, c);
}

// ---- Scale ----

Scale::Scale(Pt pivot, std::initializer_list<std::pair<double, Pt>> table, Sweep sweep) : pivot_(pivot) {
    set_points(std::vector<std::pair<double, Pt>>(table), sweep);
}

Scale::Scale(Pt pivot, const std::vector<frame::ScalePoint>& points, Sweep sweep) : pivot_(pivot) {
    std::vector<std::pair<double, Pt>> table;
    for (const frame::ScalePoint& p : points)
        table.emplace_back(p.value, Pt{static_cast<double>(p.x), static_cast<double>(p.y)});
    set_points(table, sweep);
}

// Turns tip positions into angles that run on without a jump at 3 o'clock, so that angle() can
// interpolate between neighbours. It needs pivot_ set beforehand, and an empty table throws, so
// points_ holds at least one entry afterwards.
void Scale::set_points(const std::vector<std::pair<double, Pt>>& table, Sweep sweep) {
    if (table.empty()) throw std::invalid_argument("scale without points");
    for (auto& [value, p] : table) {
        double a = std::atan2(p.y - pivot_.y, p.x - pivot_.x) / deg;
        if (a < 0) a += 360;
        points_.emplace_back(value, a);
    }
    // Unwrapping compares each point with the one before it, so the points must be in value order
    // first.
    std::sort(points_.begin(), points_.end());
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // Clockwise, 300 followed by 20 becomes 380; counter-clockwise, 20 followed by 300 becomes
        // -60. Neighbouring points must therefore lie less than a full turn apart, as whole extra
        // turns cannot be told from the positions.
        double& a = points_[i].second;
        const double prev = points_[i - 1].second;
        if (sweep == Sweep::Clockwise)
            while (a < prev) a += 360;
        else
            while (a > prev) a -= 360;
    }
}

double Scale::angle(double value) const {
    // A single point gives no slope, so every value has its direction.
    if (points_.size() == 1) return points_[0].second;
    // The segment holding the value; the end segments carry on beyond the table.
    std::size_t i = 1;
    while (i + 1 < points_.size() && value > points_[i].first) ++i;
    const auto [v0, a0] = points_[i - 1];
    const auto [v1, a1] = points_[i];
    // With 0 at 135 degrees and 100 at 225, the value 50 gives 180 and 120 carries on to 243;
    // nothing is clamped to the table.
    return a0 + (a1 - a0) * (value - v0) / (v1 - v0);
}

Pt Scale::at(double value, double radius) const { return polar(pivot_, angle(value), radius); }

void Scale::mark(Canvas& c, double value, double r_in, double r_out, double line_width, Rgb col) const {
    c.mark(pivot_, angle(value), r_in, r_out, line_width, col);
}

void Scale::marks(Canvas& c, double from, double to, double step, double r_in, double r_out, double line_width,
                  Rgb col) const {
    // The small addition saves a last mark lost to rounding: 0.3 / 0.1 comes out just under 3 and
    // would floor to 2. A range running against the step's sign draws nothing.
    const int n = static_cast<int>(std::floor((to - from) / step + 1e-6));
    for (int i = 0; i <= n; ++i) mark(c, from + i * step, r_in, r_out, line_width, col);
}

void Scale::numeral(Canvas& c, double value, double radius, std::string_view text, double size, Rgb col) const {
    c.text(at(value, radius), text, size, col);
}

void Scale::band(Canvas& c, double v0, double v1, double radius, double line_width, Rgb col) const {
    double a0 = angle(v0), a1 = angle(v1);
    // On a counter-clockwise scale the angle falls as the value grows. Unswapped, 20 to -60 would
    // be drawn by cairo as 20 to 300, the 280 degrees outside the band.
    if (a1 < a0) std::swap(a0, a1);
    c.arc(pivot_, radius, a0, a1, line_width, col);
}

// ---- Needles ----

void draw_needle(Canvas& c, const Needle& n) {
    const Pt p = n.pivot;
    // The last column spans width - 1.5 to width - 0.5, so the tip reaches 0.7 of the way across
    // it.
    const double tip = c.width() - 0.8;  // last column well covered
    // A negative tail ends at x = -0.2, inside the first column; a tail of 0 draws none.
    const double tail = n.tail < 0 ? p.x + 0.2 : n.tail;
    const double tail_w = n.tail_width < 0 ? n.root_width : n.tail_width;

    // The hub sits under the pointer.
    if (n.hub > 0) {
        c.disc(p, n.hub, colour::hub);
        c.circle(p, n.hub - 0.75, 1.5, Rgb{96, 96, 96});
    }
    // The tail runs half a pixel past the pivot to overlap the pointer; two soft edges meeting at
    // p.x could leave a faint seam.
    if (tail > 0) c.polygon({{p.x + 0.5, p.y - tail_w / 2}, {p.x - tail, p.y - tail_w / 2},
                             {p.x - tail, p.y + tail_w / 2}, {p.x + 0.5, p.y + tail_w / 2}},
                            n.colour);
    if (n.head_length > 0) {
        // The shaft narrows to tip_width at the neck, where the outline steps out to head_width
        // and then closes to the tip.
        const double neck = tip - n.head_length;
        c.polygon({{p.x, p.y - n.root_width / 2}, {neck, p.y - n.tip_width / 2}, {neck, p.y - n.head_width / 2},
                   {tip, p.y}, {neck, p.y + n.head_width / 2}, {neck, p.y + n.tip_width / 2},
                   {p.x, p.y + n.root_width / 2}},
                  n.colour);
    } else {
        // The point is twice the tip width long, at most 4 pixels: a width of 1.5 gives 3, a width
        // of 3 gives 4.
        const double point = std::min(n.tip_width * 2, 4.0);
        c.polygon({{p.x, p.y - n.root_width / 2}, {tip - point, p.y - n.tip_width / 2}, {tip, p.y},
                   {tip - point, p.y + n.tip_width / 2}, {p.x, p.y + n.root_width / 2}},
                  n.colour);
    }
    if (n.cap > 0) c.disc(p, n.cap, n.colour);
}

}  // namespace art

namespace art {

void segment_field(Canvas& c, const host::render::Room& room, std::string_view sample, std::string_view font_name,
                   int font_weight, Rgb colour) {
    namespace hr = host::render;
    const char* family = hr::stand_in_family(font_name, sample);
    const std::string cells = hr::shown_text(hr::unlit_cells(sample, family), family);
    cairo_t* cr = c.cr();
    // The shift, font options, face and colour set below all end with the restore, so later
    // drawing on this canvas is unaffected.
    cairo_save(cr);
    // On pixel edges and with the font options the host draws with, not the toolkit's own.
    cairo_translate(cr, -0.5, -0.5);
    cairo_font_options_t* host_options = cairo_font_options_create();
    cairo_set_font_options(cr, host_options);
    // cairo keeps its own copy of the options, so they can be freed at once.
    cairo_font_options_destroy(host_options);
    hr::select_face(cr, family, font_weight >= 600);
    const hr::Line line = hr::fit_segment_line(cr, cells, room);
    set_source(cr, colour);
    hr::show_line(cr, cells, line);
    cairo_restore(cr);
}

// Repeats the face choice and fit of segment_field, but on the sample itself without unlit_cells,
// and only measures. No half-pixel shift is applied, so the result is in the room's own
// coordinates.
double segment_end(const host::render::Room& room, std::string_view sample, std::string_view font_name,
                   int font_weight) {
    namespace hr = host::render;
    const char* family = hr::stand_in_family(font_name, sample);
    const std::string cells = hr::shown_text(sample, family);
    // Measuring text needs a context but no room to draw, so one pixel is enough.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    hr::select_face(cr, family, font_weight >= 600);
    const hr::Line line = hr::fit_segment_line(cr, cells, room);
    cairo_set_font_size(cr, line.size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, cells.c_str(), &te);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    // The advance is measured uncondensed and scaled here: a line at 10 with advance 80 and
    // condense 0.9 ends at 82.
    return line.x + te.x_advance * line.condense;
}

}  // namespace art
