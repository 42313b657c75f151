// Horizontal situation indicator artwork: the face with its window cut-outs and knob bodies,
// the compass card (north up), the fixed lubber overlay with the aircraft symbol, the course
// arrow with its deviation dots, the deviation bar, the heading bug, the two bearing pointers,
// the short pointer, the NAV flag, the OFF flags, the DME captions and the two knob caps.
//
// Every pointer is drawn pointing right from its pivot; the card and the overlay are drawn as
// they look at the value that shows them as stored (90).
#include "art/art.h"
#include "geometry.h"

#include <numbers>
#include <string_view>

using namespace art;
using namespace Vt482_Ind_HSI;

namespace {

const Pt centre = pt(Centre);
constexpr double deg = std::numbers::pi / 180.0;

// Screen angle (0 at 3 o'clock, clockwise) of a bearing (0 at the top, clockwise).
double screen(double bearing) { return bearing - 90; }

void knob_body(Canvas& c, Pt at, double radius) {
    c.disc(at, radius + 2, Rgb{28, 28, 28});
    c.disc(at, radius, Rgb{68, 70, 72});
    for (int i = 0; i < 40; ++i) c.mark(at, i * 9.0, radius - 3, radius, 1.2, Rgb{42, 42, 44});
    c.disc(at, radius - 5, Rgb{84, 86, 88});
}

void window_frame(Canvas& c, double x, double y, double w, double h) {
    c.rect(x - 2, y - 2, w + 4, h + 4, Rgb{96, 98, 100});
    c.rect(x, y, w, h, Rgb{12, 12, 12});
}

void face(Canvas& c) {
    c.instrument(centre, 112, 128);
    window_frame(c, DmeWindow.x, DmeWindow.y, 48, 20);
    window_frame(c, HeadingWindow.x, HeadingWindow.y, 48, 20);
    c.text({32, 37}, "MILES", 9);
    c.text({265, 37}, "HDG", 9);
    for (frame::Point w : {HeadingSetWindow, DmeSelectWindow, CourseSetWindow}) window_frame(c, w.x, w.y, 48, 20);
    knob_body(c, pt(HeadingKnob), 25);
    knob_body(c, pt(CourseKnob), 25);
}

// The compass card: graduations every 5 degrees, figures every 30, north up.
void card(Canvas& c) {
    const Pt o = pt(CardPivotInside);
    const double r = 106;
    c.disc(o, r, Rgb{30, 30, 30});
    for (int b = 0; b < 360; b += 5) {
        const double len = b % 10 == 0 ? 10 : 6;
        c.mark(o, screen(b), r - 1 - len, r - 1, b % 10 == 0 ? 2 : 1.3);
    }
    cairo_t* cr = c.cr();
    const char* figures[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int k = 0; k < 12; ++k) {
        cairo_save(cr);
        cairo_translate(cr, o.x, o.y);
        cairo_rotate(cr, k * 30 * deg);
        const bool cardinal = k % 3 == 0;
        c.text({0, -(r - 25)}, figures[k], cardinal ? 17 : 14);
        cairo_restore(cr);
    }
}

// Lubber marks every 45 degrees outside the card, the aircraft symbol at the centre.
void overlay(Canvas& c) {
    const Pt o = pt(LubberOverlayPivotInside);
    const Rgb white{240, 240, 240};
    const Rgb orange{255, 153, 0};
    for (int b = 0; b < 360; b += 45) {
        if (b == 0) {
            c.polygon({{o.x, o.y - 109}, {o.x - 7, o.y - 124}, {o.x + 7, o.y - 124}}, orange);
        } else {
            c.mark(o, screen(b), 110, 124, 3, white);
        }
    }
    // Aircraft: fuselage, wings, tailplane.
    c.line({o.x, o.y - 16}, {o.x, o.y + 17}, 3.5, orange);
    c.line({o.x - 18, o.y - 2}, {o.x + 18, o.y - 2}, 3.5, orange);
    c.line({o.x - 7, o.y + 15}, {o.x + 7, o.y + 15}, 3, orange);
}

// The course arrow, pointing right: tail, a gap for the deviation bar, TO/FROM triangle and head;
// four deviation dots on the line across the pivot.
void course_arrow(Canvas& c) {
    const Pt p = pt(CourseArrowPivotInside);
    const Rgb yellow{255, 204, 0};
    const Rgb white{240, 240, 240};
    c.line({4, p.y}, {p.x - 40, p.y}, 5, yellow);                        // tail
    c.line({p.x + 40, p.y}, {170, p.y}, 5, yellow);                      // shaft to the head
    c.polygon({{194.5, p.y}, {168, p.y - 11}, {168, p.y + 11}}, yellow);  // head
    c.polygon({{p.x + 30, p.y}, {p.x + 18, p.y - 8}, {p.x + 18, p.y + 8}}, white);  // TO/FROM
    for (double d : {-40.0, -20.0, 20.0, 40.0}) {
        c.circle({p.x, p.y + d}, 3.2, 1.6, white);
    }
}

// The deviation bar: a light vertical bar through the texture centre, so that unturned it lies
// along a course arrow pointing up (course equal to heading), filling the arrow's gap.
void deviation_bar(Canvas& c) {
    const double mid = 145;
    c.polygon({{mid - 2.5, mid - 38}, {mid + 2.5, mid - 38}, {mid + 2.5, mid + 38}, {mid - 2.5, mid + 38}},
              Rgb{255, 204, 0});
}

// A double-ended bearing pointer: head at the right end, a tail with a cross-piece at the left.
void bearing_pointer(Canvas& c, Rgb col, bool double_line) {
    const Pt pivot = pt(BearingPointerPivotInside);
    const double y = pivot.y;
    if (double_line) {
        c.line({14, y - 3}, {200, y - 3}, 1.8, col);
        c.line({14, y + 3}, {200, y + 3}, 1.8, col);
    } else {
        c.line({14, y}, {220, y}, 2.5, col);
    }
    c.polygon({{244.5, y}, {220, y - 7.5}, {220, y + 7.5}}, col);
    c.line({3, y - 7}, {3, y + 7}, 2.5, col);
    c.line({3, y}, {16, y}, 2.5, col);
    c.disc(pivot, 4, col);
}

// A knob cap: a pointer blade at the pivot and the caption below it, upright.
void knob_cap(Canvas& c, Pt pivot, std::string_view first, std::string_view second) {
    c.rect(1, 6, c.width() - 2, c.height() - 7, Rgb{52, 54, 56});
    c.polygon({{pivot.x, 0.5}, {pivot.x - 3, 6}, {pivot.x + 3, 6}}, Rgb{240, 240, 240});
    c.lines({c.width() / 2.0, 12}, {first, second}, 5, Rgb{230, 230, 230}, 1.2);
}

void striped_flag(Canvas& c) {
    c.fill(Rgb{240, 240, 240});
    for (double s = -20; s < 70; s += 12) c.polygon({{s, 20}, {s + 6, 20}, {s + 26, 0}, {s + 20, 0}}, colour::red);
    c.text({24, 10}, "OFF", 11, Rgb{20, 20, 20});
}

}  // namespace

ART_GAUGE(Vt482_Ind_HSI) {
    g.picture(FaceBitmap, 294, 314, Depth::Bits8, face);
    g.picture(CardBitmap, 214, 215, Depth::Bits8, card);
    g.picture(OffFlagBitmap, 48, 20, Depth::Bits24, striped_flag);
    g.picture(OffFlagBitmap + 1, 48, 20, Depth::Bits24, [](Canvas& c) { c.fill(Rgb{60, 62, 64}); });
    g.picture(DmeSelectBitmap, 48, 20, Depth::Bits24, [](Canvas& c) {
        c.fill(Rgb{12, 12, 12});
        c.text({24, 10}, "DME 1", 10, Rgb{200, 200, 200});
    });
    g.picture(DmeSelectBitmap + 1, 48, 20, Depth::Bits24, [](Canvas& c) {
        c.fill(Rgb{12, 12, 12});
        c.text({24, 10}, "DME 2", 10, Rgb{200, 200, 200});
    });
    g.picture(CourseArrowBitmap, 195, 87, Depth::Bits24, course_arrow);
    g.picture(LubberOverlayBitmap, 261, 265, Depth::Bits8, overlay);
    g.picture(HeadingBugBitmap, 116, 23, Depth::Bits8, [](Canvas& c) {
        // Two blocks with a notch between them, at the card's rim.
        const Rgb white{240, 240, 240};
        c.polygon({{104, 2}, {115.5, 2}, {115.5, 9}, {104, 9}}, white);
        c.polygon({{104, 15}, {115.5, 15}, {115.5, 22}, {104, 22}}, white);
        c.polygon({{110, 9}, {115.5, 9}, {115.5, 15}, {110, 15}}, white);
    });
    g.picture(DeviationBarBitmap, 291, 291, Depth::Bits24, deviation_bar);
    g.picture(DeviationBarBitmap + 1, 291, 291, Depth::Bits24, [](Canvas&) {});  // all black
    g.picture(NavFlagBitmap, 60, 23, Depth::Bits24, [](Canvas& c) {
        c.rect(30, 3, 30, 17, colour::red);
        c.text({45, 11.5}, "NAV", 9, Rgb{250, 240, 230});
    });
    g.picture(ShortPointerBitmap, 124, 7, Depth::Bits8,
              [](Canvas& c) { c.line({110, 3}, {124, 3}, 3, Rgb{240, 240, 240}); });
    g.picture(HeadingKnobCapBitmap, 41, 18, Depth::Bits8,
              [](Canvas& c) { knob_cap(c, pt(HeadingKnobCapPivotInside), "HEADING", "SET"); });
    g.picture(CourseKnobCapBitmap, 37, 18, Depth::Bits8,
              [](Canvas& c) { knob_cap(c, pt(CourseKnobCapPivotInside), "COURSE", "SET"); });
    g.picture(Bearing1PointerBitmap, 245, 17, Depth::Bits24,
              [](Canvas& c) { bearing_pointer(c, Rgb{40, 130, 255}, false); });
    g.picture(Bearing2PointerBitmap, 245, 17, Depth::Bits24,
              [](Canvas& c) { bearing_pointer(c, Rgb{200, 200, 200}, true); });
}
