// Fonts and text: the stand-in faces and a string element's text laid out in its box.
#include "host/render.h"
#include "host/render_parts.h"

#include <algorithm>
#include <cstring>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

namespace host::render {

namespace {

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

}  // namespace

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


void GaugePainter::draw_text(cairo_t* cr, std::size_t index) const {
    using namespace frame;
    const ElementHeader* e = source_->element(index);
    const ElementResult& r = source_->result(index);
        const auto* s = reinterpret_cast<const StringElement*>(e);
        const std::string text = latin1_to_utf8(r.text);
        if (text.empty() || s->box_width <= 0 || s->box_height <= 0) return;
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
}

}  // namespace host::render
