// Head-up display artwork: green symbology on pure black, which the host sees through. The
// rose and the ladder are textures turned and moved by the host and seen through near-black
// windows; the pointers point right from their pivot like every needle.
#include "art/art.h"
#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace art;
using namespace Hud_verde;

namespace {

constexpr Rgb green{0, 255, 0};
const Pt centre = pt(Centre);

// Windows are drawn without anti-aliasing, so that every pixel is the window colour or black.
void crisp(Canvas& c) { cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE); }

// Fills whole pixels: the w x h pixels from pixel (x, y).
void pixels(Canvas& c, double x, double y, double w, double h) { c.rect(x - 0.5, y - 0.5, w, h, green); }

Pt polar(Pt about, double angle, double radius) {
    const double a = angle * M_PI / 180.0;
    return {about.x + radius * std::cos(a), about.y + radius * std::sin(a)};
}

// A box of one-pixel lines with a point on one side, round the pixels from column `left` to
// `right` and row `top` to `bottom`: the airspeed and altitude boxes.
void pointed_box(Canvas& c, int left, int right, int point_x, int top, int bottom) {
    const double l = left + 0.5, r = right + 0.5, t = top + 0.5, b = bottom + 0.5, middle = (t + b) / 2;
    cairo_t* cr = c.cr();
    set_source(cr, green);
    cairo_new_path(cr);
    if (point_x > right) {
        cairo_move_to(cr, l, t);
        cairo_line_to(cr, r, t);
        cairo_line_to(cr, point_x + 0.5, middle);
        cairo_line_to(cr, r, b);
        cairo_line_to(cr, l, b);
    } else {
        cairo_move_to(cr, r, t);
        cairo_line_to(cr, l, t);
        cairo_line_to(cr, point_x + 0.5, middle);
        cairo_line_to(cr, l, b);
        cairo_line_to(cr, r, b);
    }
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

namespace hr = host::render;

// Where the host sets a readout whose box begins at `at` (ending before a readout that begins
// at `yields_to` on its line, if any), and the columns its usual figure takes there.
struct Readout {
    hr::Room room;
    int first_column, last_column;
};
Readout readout(frame::Point at, int yields_to, const char* sample) {
    const hr::Room box{double(at.x), double(at.y), double(ReadoutRight), double(at.y + ReadoutHeight)};
    hr::Room room = hr::segment_room(box, {0, 0, double(FaceWidth), double(FaceHeight)}, {});
    if (yields_to > 0) room.x1 = std::min(room.x1, yields_to - hr::YieldGap);
    const double end = segment_end(room, sample, ReadoutFont, ReadoutWeight);
    return {room, int(room.x0), int(std::ceil(end)) - 1};
}

void face(Canvas& c) {
    // Heading box at the top centre, round the heading readout's three figures, with the index
    // under it that marks the heading on the rose.
    const Readout heading = readout(HeadingAt, Dme2At.x, "888");
    const int top = int(heading.room.y0) - 2, bottom = int(heading.room.y1) + 1;
    const int left = heading.first_column - 2, right = std::min(heading.last_column + 2, FaceWidth - 2);
    pixels(c, left, top, right - left + 1, 1);
    pixels(c, left, bottom, right - left + 1, 1);
    pixels(c, left, top, 1, bottom - top + 1);
    pixels(c, right, top, 1, bottom - top + 1);
    c.polygon({{centre.x - 5, bottom + 2.0}, {centre.x + 5, bottom + 2.0}, {centre.x, bottom + 10.0}}, green);

    // Bank arc above the centre, ticks at 10, 20, 30, 45 and 60 degrees either side.
    c.arc(centre, 102, 210, 330, 1.5, green);
    for (double bank : {0.0, 10.0, 20.0, 30.0, 45.0, 60.0})
        for (int side : {-1, 1}) {
            const double outer = bank == 0 || bank == 30 || bank == 60 ? 113 : 108;
            c.mark(centre, 270 + side * bank, 102, outer, 1.5, green);
        }

    // Airspeed box at the left edge and altitude box at the right edge, pointing inwards, each
    // round its readout's usual figures.
    const Readout airspeed = readout(AirspeedAt, AltitudeAt.x, "888");
    const Readout altitude = readout(AltitudeAt, 0, "88888");
    for (bool left_edge : {true, false}) {
        const Readout& r = left_edge ? airspeed : altitude;
        const int l = r.first_column - 2, rt = std::min(r.last_column + 2, FaceWidth - 2);
        const int t = int(r.room.y0) - 2, b = int(r.room.y1) + 1;
        pointed_box(c, l, rt, left_edge ? rt + 8 : l - 8, t, b);
    }

    // Aircraft reference mark: a small circle with wings and a fin.
    c.circle(centre, 5, 1.5, green);
    c.line({centre.x - 22, centre.y}, {centre.x - 6, centre.y}, 1.5, green);
    c.line({centre.x + 6, centre.y}, {centre.x + 22, centre.y}, 1.5, green);
    c.line({centre.x, centre.y - 6}, {centre.x, centre.y - 12}, 1.5, green);

    // Vertical-speed scale: ticks every 10 px, a figure 1 at 100 px above and below the centre.
    c.line({VsScaleX, VsScaleTop}, {VsScaleX, VsScaleBottom}, 1, green);
    for (int y = Centre.y % 10; y <= VsScaleBottom; y += 10) {
        if (y < VsScaleTop) continue;
        const int from_centre = std::abs(y - Centre.y);
        // Short enough to stay clear of the readouts right of the scale.
        const double length = from_centre % 100 == 0 ? 6 : from_centre % 50 == 0 ? 5 : 3;
        c.line({VsScaleX, static_cast<double>(y)}, {VsScaleX + length, static_cast<double>(y)}, 1, green);
    }
    // The figures stand left of the line, clear of the readouts on its right.
    c.text({VsScaleX - 4.0, Centre.y - 100.0}, "1", 11, green, Align::Right);
    c.text({VsScaleX - 4.0, Centre.y + 100.0}, "1", 11, green, Align::Right);

    // Lower scale under the centre: a base line with ticks, and the ring's centre marks.
    c.line({RateScaleLeft, 261}, {RateScaleRight, 261}, 1, green);
    for (int x = RateScaleLeft; x <= RateScaleRight; x += 26)
        c.line({static_cast<double>(x), 255}, {static_cast<double>(x), 261}, 1, green);
    c.line({228, RateScaleTop}, {228, RateScaleBottom - 6}, 1, green);
    c.line({250, RateScaleTop}, {250, RateScaleBottom - 6}, 1, green);

    // Plus sign at the middle of the cross-hair window.
    c.line({34, 99}, {44, 99}, 1, green);
    c.line({39, 94}, {39, 104}, 1, green);
}

void rose(Canvas& c) {
    const Pt middle{RoseSize / 2.0, RoseSize / 2.0};
    const char* labels[] = {"N", "03", "06", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double angle = 270 + degrees;  // the rose reads clockwise, north up
        const double inner = degrees % 30 == 0 ? 134 : degrees % 10 == 0 ? 138 : 141;
        c.mark(middle, angle, inner, 146, degrees % 10 == 0 ? 2 : 1, green);
    }
    for (int k = 0; k < 12; ++k) {
        const double degrees = 30.0 * k;
        const Pt at = polar(middle, 270 + degrees, 122);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_rotate(cr, degrees * M_PI / 180.0);
        c.text({0, 0}, labels[k], 13, green);
        cairo_restore(cr);
    }
}

// A disc of the window colour about the display's centre, black elsewhere; the ladder's disc
// is cut off flat at its bottom.
void disc_window(Canvas& c, double diameter, int bottom) {
    crisp(c);
    cairo_t* cr = c.cr();
    if (bottom > 0) {
        cairo_rectangle(cr, -0.5, -0.5, c.width(), bottom + 1);
        cairo_clip(cr);
    }
    c.disc({centre.x, centre.y}, diameter / 2, colour::window);
}

void ladder(Canvas& c) {
    const double mid_x = LadderWidth / 2.0 - 0.5;
    const double horizon = LadderHorizonRow + 0.5;
    pixels(c, 0, LadderHorizonRow, LadderWidth, 2);
    for (int degrees : {5, 10, 15, 20, 30, 45, 60, 90}) {
        const bool labelled = degrees != 5 && degrees != 15;
        const double half = labelled ? 70 : 45;
        const double gap = 22;
        for (int side : {-1, 1}) {  // -1 above the horizon (nose up), 1 below
            const double y = horizon + side * degrees * LadderPixelsPerDegree;
            for (int hand : {-1, 1}) {
                const double inner = mid_x + hand * gap, outer = mid_x + hand * half;
                if (side < 0) {
                    c.line({inner, y}, {outer, y}, 1.5, green);
                } else {
                    for (double from = 0; from < half - gap; from += 10) {
                        const double to = std::min(from + 6, half - gap);
                        c.line({inner + hand * from, y}, {inner + hand * to, y}, 1.5, green);
                    }
                }
                // End ticks point towards the horizon.
                c.line({outer, y}, {outer, y - side * 6}, 1.5, green);
                if (labelled)
                    c.text({outer + hand * 14, y}, std::to_string(degrees), 11, green);
            }
        }
    }
}

void pointer_shaft(Canvas& c, double from, double to) {
    c.line({from, PointerPivotInside.y + 0.0}, {to, PointerPivotInside.y + 0.0}, 1.5, green);
}

}  // namespace

ART_GAUGE(Hud_verde) {
    g.picture(FaceBitmap, FaceWidth, FaceHeight, Depth::Bits8, face);
    g.picture(RoseBitmap, RoseSize, RoseSize, Depth::Bits8, rose);
    g.picture(RoseBitmap + 1, FaceWidth, FaceHeight, Depth::Bits8,
              [](Canvas& c) { disc_window(c, RoseWindowDiameter, 0); });
    g.picture(MarkerBitmap, 6, 8, Depth::Bits8, [](Canvas&) {});  // blank
    g.picture(MarkerBitmap + 1, 6, 8, Depth::Bits8, [](Canvas& c) {
        pixels(c, 0, 0, 1, 8);
        pixels(c, 4, 0, 1, 8);
        pixels(c, 0, 3, 5, 1);
    });
    g.picture(VsCaretBitmap, 6, 5, Depth::Bits8, [](Canvas& c) { c.polygon({{0, 0}, {5, 2}, {0, 4}}, green); });
    g.picture(BankPointerBitmap, PointerLength, PointerHeight, Depth::Bits8, [](Canvas& c) {
        c.polygon({{111, 7}, {116, 2}, {116, 12}}, green);
    });
    g.picture(RateCaretBitmap, 5, 6, Depth::Bits8, [](Canvas& c) { c.polygon({{2, 0}, {4, 5}, {0, 5}}, green); });
    g.picture(VerticalBarBitmap, 3, 80, Depth::Bits8, [](Canvas& c) { pixels(c, 0, 0, 3, 80); });
    g.picture(HorizontalBarBitmap, 80, 3, Depth::Bits8, [](Canvas& c) { pixels(c, 0, 0, 80, 3); });
    g.picture(RingBitmap, 19, 19, Depth::Bits8, [](Canvas& c) { c.circle({9, 9}, 8, 1.5, green); });
    g.picture(WindArrowBitmap, 61, 7, Depth::Bits8, [](Canvas& c) {
        c.line({0, 3}, {53, 3}, 1.5, green);
        c.polygon({{60, 3}, {52, 0}, {52, 6}}, green);
    });
    g.picture(Bearing2Bitmap, PointerLength, PointerHeight, Depth::Bits8, [](Canvas& c) {
        pointer_shaft(c, 118, 155);
        c.polygon({{136, 7}, {142, 2}, {148, 7}, {142, 12}}, green);
    });
    g.picture(Bearing1Bitmap, PointerLength, PointerHeight, Depth::Bits8, [](Canvas& c) {
        pointer_shaft(c, 118, 155);
        c.circle({142, 7}, 4.5, 1.5, green);
    });
    g.picture(NavBearingBitmap, PointerLength, PointerHeight, Depth::Bits8, [](Canvas& c) {
        pointer_shaft(c, 118, 150);
        c.polygon({{155, 7}, {145, 2}, {145, 12}}, green);
    });
    g.picture(HeadingBugBitmap, PointerLength, PointerHeight, Depth::Bits8, [](Canvas& c) {
        // Short of the outer end, so that over the heading index it stays clear of the heading box.
        pixels(c, 128, 1, 2, 13);
        pixels(c, 128, 1, 7, 2);
        pixels(c, 128, 12, 7, 2);
    });
    g.picture(LadderBitmap, LadderWidth, LadderHeight, Depth::Bits8, ladder);
    g.picture(LadderBitmap + 1, FaceWidth, FaceHeight, Depth::Bits8,
              [](Canvas& c) { disc_window(c, LadderWindowDiameter, LadderWindowBottom); });
    g.picture(DiamondBitmap, 11, 11, Depth::Bits8, [](Canvas& c) {
        cairo_t* cr = c.cr();
        set_source(cr, green);
        cairo_new_path(cr);
        cairo_move_to(cr, 5, 0.5);
        cairo_line_to(cr, 9.5, 5);
        cairo_line_to(cr, 5, 9.5);
        cairo_line_to(cr, 0.5, 5);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
    g.picture(DiamondBitmap + 1, DiamondWindowWidth, DiamondWindowHeight, Depth::Bits8, [](Canvas& c) {
        crisp(c);
        c.fill(colour::window);
        pixels(c, 0, CrossHairRow, DiamondWindowWidth, 1);
        pixels(c, CrossHairColumn, 0, 1, DiamondWindowHeight);
        for (int x = CrossHairColumn % 10; x < DiamondWindowWidth; x += 10) pixels(c, x, CrossHairRow - 2, 1, 5);
        for (int y = CrossHairRow % 10; y < DiamondWindowHeight; y += 10) pixels(c, CrossHairColumn - 2, y, 5, 1);
    });
    g.picture(CrossBitmap, 7, 7, Depth::Bits8, [](Canvas& c) {
        pixels(c, 0, 3, 7, 1);
        pixels(c, 3, 0, 1, 7);
    });
}
