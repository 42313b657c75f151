// Fonts and the setting of a readout's line: the stand-in faces, the room a readout has and
// the line laid out in it. Shared by the host's drawing and the art generator's.
#include "host/text_fit.h"

#include <algorithm>
#include <cstring>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

namespace host::render {

Room intersect(const Room& a, const Room& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Room inset(const Room& r, double by) { return {r.x0 + by, r.y0 + by, r.x1 - by, r.y1 - by}; }

namespace {

bool holds_letter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

void append_utf8(std::string& out, unsigned char c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// On the segment faces a point lights between two cells and takes no width, and a colon stands
// in a narrow cell of its own: a field keeps both as the text has them. The blank cell is '!';
// every segment lit is '8' on the seven-segment face and '~' on the fourteen-segment one.
bool between_cells(char c) { return c == '.' || c == ':'; }

}  // namespace

const char* stand_in_family(std::string_view font_name, std::string_view text) {
    const std::string_view name = font_name.substr(0, font_name.find('\0'));
    if (name != "Quartz") return SansFace;
    return holds_letter(text) ? FourteenSegmentFace : SevenSegmentFace;
}

bool is_segment_face(const char* family) {
    return std::strcmp(family, SevenSegmentFace) == 0 || std::strcmp(family, FourteenSegmentFace) == 0;
}

Room segment_room(const Room& box, const Room& face, const std::vector<Room>& windows) {
    Room r = intersect(box, inset(face, FaceMargin));
    for (const Room& w : windows) r = intersect(r, inset(w, WindowMargin));
    return inset(r, EdgeMargin);
}

std::string shown_text(std::string_view latin1, const char* family) {
    const bool segment = is_segment_face(family);
    std::string out;
    for (char c : latin1) append_utf8(out, segment && c == ' ' ? '!' : static_cast<unsigned char>(c));
    return out;
}

std::string unlit_cells(std::string_view latin1, const char* family) {
    const char all = std::strcmp(family, FourteenSegmentFace) == 0 ? '~' : '8';
    std::string out;
    for (char c : latin1) out += between_cells(c) ? c : all;
    return out;
}

namespace {

// Segment lines are measured and drawn with linear advances, so that a condensed line is as wide
// as it was measured.
void linear_metrics(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_get_font_options(cr, options);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

Line fit_segment_line(cairo_t* cr, const std::string& text, const Room& room) {
    Line line;
    if (room.empty() || text.empty()) return line;
    linear_metrics(cr);
    // The segment faces stand on the baseline and reach one size up: the room's height is the size.
    cairo_set_font_size(cr, room.height());
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    line.size = room.height() * room.height() / std::max(1.0, fe.ascent + fe.descent);
    cairo_set_font_size(cr, line.size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    // Cells are all one width; fitting by the pen's advance keeps a field and its figures alike
    // (and by the ink, where a tiny face's whole-pixel glyphs reach past it).
    auto wide = [&te] { return std::max(te.x_advance, te.x_bearing + te.width); };
    if (wide() > room.width()) line.condense = room.width() / wide();
    if (line.condense < MinCondense) {
        // Smaller, then condensed by what the smaller face's (whole-pixel) advances need.
        line.size *= line.condense / MinCondense;
        cairo_set_font_size(cr, line.size);
        cairo_text_extents(cr, text.c_str(), &te);
        line.condense = std::min(1.0, room.width() / std::max(1e-9, wide()));
    }
    cairo_set_font_size(cr, line.size);
    cairo_font_extents(cr, &fe);
    line.x = room.x0;
    line.baseline = room.y0 + (room.height() - (fe.ascent + fe.descent)) / 2 + fe.ascent;
    return line;
}

void show_line(cairo_t* cr, const std::string& text, const Line& line) {
    cairo_save(cr);
    linear_metrics(cr);
    cairo_set_font_size(cr, line.size);
    cairo_translate(cr, line.x, line.baseline);
    cairo_scale(cr, line.condense, 1);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

namespace {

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
    {"DSEG14 Classic", false, "/usr/share/fonts/truetype/dseg/DSEG14Classic-Regular.ttf"},
    {"DSEG14 Classic", true, "/usr/share/fonts/truetype/dseg/DSEG14Classic-Bold.ttf"},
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


}  // namespace host::render
