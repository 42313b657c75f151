// Text: where a string element's text is set and its drawing.
#include "host/render.h"
#include "host/render_parts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host::render {

namespace {

Room box_of(const frame::ElementHeader* e) {
    const auto* s = reinterpret_cast<const frame::StringElement*>(e);
    return {double(e->position_x), double(e->position_y), double(e->position_x + s->box_width),
            double(e->position_y + s->box_height)};
}

}  // namespace

GaugePainter::TextLayout GaugePainter::text_layout(std::size_t index) const {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    TextLayout layout = text_layout(cr, index);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return layout;
}

GaugePainter::TextLayout GaugePainter::text_layout(cairo_t* cr, std::size_t index) const {
    using namespace frame;
    TextLayout layout;
    const ElementHeader* e = source_->element(index);
    if (e->element_kind != ElementKindString) return layout;
    const auto* s = reinterpret_cast<const StringElement*>(e);
    const std::string& latin1 = source_->result(index).text;
    layout.family = stand_in_family(std::string_view(s->font_name, sizeof s->font_name), latin1);
    layout.bold = s->font_weight >= 600;
    layout.text = shown_text(latin1, layout.family);
    layout.box = box_of(e);
    layout.drawn = !layout.text.empty() && s->box_width > 0 && s->box_height > 0;
    if (!layout.drawn) return layout;
    const bool segment = is_segment_face(layout.family);
    if (segment) {
        std::vector<Room> windows;
        find_windows(index, layout, windows);
        layout.room = segment_room(layout.box, {0, 0, double(width_), double(height_)}, windows);
    } else {
        layout.room = {layout.box.x0, layout.box.y0, std::min<double>(layout.box.x1, width_),
                       std::min<double>(layout.box.y1, height_)};
    }
    // A box that reaches under the box of another shown text yields to it: up to where that box
    // begins on its line, or above a box that begins in its lower half (the head-up display's
    // readouts, the information displays' distance and wind speed).
    for (std::size_t k = 0; !(see_through_ && !segment) && k < source_->element_count(); ++k) {
        const ElementHeader* o = source_->element(k);
        if (k == index || o->element_kind != ElementKindString || (o->image_flags & ImageFlagHidden)) continue;
        const Room other = box_of(o);
        if (other.empty()) continue;
        const Room& box = layout.box;
        const double half = box.height() / 2;
        const bool same_line =
            other.y0 < box.y1 && box.y0 < other.y1 && (!segment || std::fabs(other.y0 - box.y0) < half);
        if (same_line && other.x0 > box.x0 && other.x0 < layout.room.x1)
            layout.room.x1 = segment ? std::min(layout.room.x1, other.x0 - YieldGap) : other.x0;
        const bool below = segment && other.y0 >= box.y0 + half && other.y0 < box.y1;
        if (below && other.x0 < box.x1 && box.x0 < other.x1) layout.room.y1 = std::min(layout.room.y1, other.y0 - 1);
    }
    if (!segment) return layout;
    // A small needle turning on the text's line (the ambient display's wind arrow): the text
    // ends before the circle its picture sweeps.
    for (std::size_t k = index + 1; k < source_->element_count(); ++k) {
        const ElementHeader* o = source_->element(k);
        if (o->element_kind != ElementKindNeedle || (o->image_flags & ImageFlagHidden)) continue;
        const std::optional<BitmapInfo> info = source_->bitmap_header(o->bitmap_id);
        if (!info || std::max(info->width, info->height) > layout.box.height()) continue;
        const double reach = std::hypot(std::max(o->offset_x, info->width - o->offset_x),
                                        std::max(o->offset_y, info->height - o->offset_y));
        const double px = o->position_x, py = o->position_y;
        if (py >= layout.room.y0 && py < layout.room.y1 && px > layout.room.x0)
            layout.room.x1 = std::min(layout.room.x1, px - reach - YieldGap);
    }
    select_face(cr, layout.family, layout.bold);
    layout.line = fit_segment_line(cr, layout.text, layout.room);
    return layout;
}

// The sans face fills its box's height and is made smaller where the text is wider than its
// room, clipped to the box; the segment faces are set by fit_segment_line() in the room
// text_layout() gives, where they fit whole.
void GaugePainter::draw_text(cairo_t* cr, std::size_t index) const {
    using namespace frame;
    const ElementHeader* e = source_->element(index);
    const auto* s = reinterpret_cast<const StringElement*>(e);
    const TextLayout layout = text_layout(cr, index);
    if (!layout.drawn) return;
    const std::uint32_t c = s->text_colour;
    if (is_segment_face(layout.family)) {
        if (layout.room.empty()) return;
        cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c >> 16 & 0xFF) / 255.0);
        show_line(cr, layout.text, layout.line);
        return;
    }
    const std::string& text = layout.text;
    select_face(cr, layout.family, layout.bold);
    const double room_x = layout.room.width();
    const double room_y = layout.room.height();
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
    const double wide = te.x_bearing + te.width;
    if (wide > room_x) size *= room_x / wide;
    cairo_set_font_size(cr, size);
    cairo_font_extents(cr, &fe);
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c >> 16 & 0xFF) / 255.0);
    const double baseline = e->position_y + (room_y - (fe.ascent + fe.descent)) / 2 + fe.ascent;
    cairo_translate(cr, e->position_x, baseline);
    if (laid_out && size == laid_out_size) {
        cairo_show_glyphs(cr, glyphs, glyph_count);
    } else {
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, text.c_str());
    }
    if (laid_out) cairo_glyph_free(glyphs);
}

}  // namespace host::render
