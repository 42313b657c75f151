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
//     degree sign). "Quartz" is a segment display: drawn in a seven-segment face ("DSEG7
//     Classic") where the text is figures alone and in a fourteen-segment face ("DSEG14
//     Classic") where it holds a letter; "Arial" and any other name in "Liberation Sans". Each is
//     opened from the file Debian's font package installs (else found through fontconfig) and
//     rasterised with grey antialiasing and slight hinting. A font_weight of 600 or more is bold.
//   - A segment readout (text_fit.h, text.cpp) is set in a room: its box within the face, within
//     the glass the art paints for it (the connected area of the glass grey under the box's
//     first pixel, in the topmost picture there that is not see-through) and within the
//     see-through part any icon drawn over it leaves there in any of its pictures (a readout's
//     glass, a display's shutter), each kept a margin clear; a box that reaches under another
//     shown text's box yields to it (on its line up to where that box begins, above a box that
//     begins in its lower half), and a line ends before the circle a small needle turning on it
//     sweeps (the ambient display's wind arrow). Every character is one cell (a blank is an
//     empty cell); the line takes the room's height, left-aligned, and is condensed where it is
//     wider than the room, down to less than half its width, and made smaller only beyond that:
//     it is never cut. The art sets its unlit segment fields the same way, so the lit cells
//     stand on them.
//   - The sans face stands left-aligned in its box and centred in its height, at the size whose
//     ascent and descent fill the box height, made smaller when the text would be wider than
//     the box, clipped to the box. A box that runs past the gauge's face counts only up to the
//     face's edges, and one that reaches under the box of another shown text on its line only up
//     to where that box begins. Colour 0x00BBGGRR.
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
#include "host/render_parts.h"

#include <algorithm>
#include <cmath>

#include <fontconfig/fontconfig.h>

#include "platform/whole_file.h"

namespace host::render {

// ---- Gauges ----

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
        case ElementKindString:
            draw_text(cr, index);
            break;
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
