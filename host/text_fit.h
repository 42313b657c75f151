// How a readout's text is set in the room it has: the stand-in faces, the room a box, the face
// and the windows leave, and the line laid out in it. The host draws every string element with
// it, and the art generator draws the unlit segment fields under the readouts with it, so the
// lit figures stand exactly over their fields. Needs cairo and fontconfig only.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::render {

// A rectangle in gauge pixels: x0, y0 included, x1, y1 not.
struct Room {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Room intersect(const Room& a, const Room& b);
Room inset(const Room& r, double by);

// The stand-ins: "Quartz" is a segment display, drawn in the seven-segment face where the text
// is figures alone and in the fourteen-segment face where it holds a letter; "Arial" and any
// other name are the sans face.
inline constexpr const char* SansFace = "Liberation Sans";
inline constexpr const char* SevenSegmentFace = "DSEG7 Classic";
inline constexpr const char* FourteenSegmentFace = "DSEG14 Classic";
const char* stand_in_family(std::string_view font_name, std::string_view text);
bool is_segment_face(const char* family);

// The glass of a readout's window, as the art paints it: the host finds a text's window as the
// connected area of this grey around the text box's first pixel.
inline constexpr std::uint8_t GlassGrey = 16;
// Glass kept clear round the text inside a window, and between the text and any other edge of
// its room (the face's edge, a neighbouring box).
inline constexpr double WindowMargin = 2;
inline constexpr double FaceMargin = 3;
inline constexpr double EdgeMargin = 1;
// A readout's room ends this far before a neighbouring box that begins on its line (or before
// the circle a small needle turning on its line sweeps), and one pixel above a box that begins
// in its lower half.
inline constexpr double YieldGap = 5;

// The room a segment readout is set in: its box within the face (kept FaceMargin clear of the
// face's edges) and within each window (kept WindowMargin clear of the glass's edges), then
// EdgeMargin clear of all of it.
Room segment_room(const Room& box, const Room& face, const std::vector<Room>& windows);

// The text as the face draws it, Latin-1 made UTF-8; on a segment face every blank is one cell
// wide, as on a real display, so a figure stands in the same cells whatever its padding.
std::string shown_text(std::string_view latin1, const char* family);
// The unlit field of a segment readout: every cell of the text with all its segments, the
// points kept where the text has them.
std::string unlit_cells(std::string_view latin1, const char* family);

// A line laid out: the face size, the horizontal condensing (1: none), the pen's start and the
// baseline, in the context's user space.
struct Line {
    double size = 0, condense = 1, x = 0, baseline = 0;
};
// Lays out a segment readout's text (as shown_text gives it) on the context's face in the room,
// left-aligned and centred in its height: it takes the room's height and is condensed where the
// line is wider than the room, down to MinCondense, and made smaller only beyond that.
inline constexpr double MinCondense = 0.45;
Line fit_segment_line(cairo_t* cr, const std::string& text, const Room& room);
// Draws the line as laid out, in the context's source colour.
void show_line(cairo_t* cr, const std::string& text, const Line& line);

// Sets the stand-in face for a family on the context.
void select_face(cairo_t* cr, const char* family, bool bold);
// Frees the stand-in faces.
void release_faces();

}  // namespace host::render
