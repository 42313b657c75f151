// Altimeter artwork: a 0 to 9 dial in hundreds of feet, the drum window (ten-thousands,
// thousands, hundreds, then a painted 00), the setting window below it, the mb / Hg switch at
// the upper right, the SET knob at the lower left and the STBY RESET button at the lower right;
// the pointer, the three drum strips with their visible areas and the standby flag.
//
// The drum strips are laid out for a scroll in which a moving image's value at the start of its
// range puts the top of the strip in the window and the end of its range the bottom of it: a
// thousands value of k (0 to 9 over the range 0 to 9.9) shows digit k, the striped field lies
// where 9.9 would be, and a hundreds value of 0 to 999 rolls the hundreds digit through the
// middle of its taller window.
#include "art/art.h"
#include "geometry.h"

#include <cstdint>
#include <string>

using namespace art;
using namespace Vt482_Ind_ALT_mb;

namespace {

const Scale scale(Pivot, PointerScale);
const Pt pivot = pt(Pivot);

// Red and black diagonal stripes over a box.
void stripes(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    c.rect(x, y, w, h, Rgb{20, 20, 20});
    for (double s = -h; s < w + h; s += 10) c.polygon({{x + s, y + h}, {x + s + 5, y + h}, {x + s + 5 + h, y},
                                                      {x + s + h, y}}, Rgb{220, 20, 20});
    cairo_restore(cr);
}

void face(Canvas& c) {
    c.instrument(pivot, 128, 143);
    scale.marks(c, 0, 980, 20, 113, 122, 1.5);
    scale.marks(c, 50, 950, 100, 110, 122, 2);
    for (int k = 0; k < 10; ++k) {
        scale.mark(c, k * 100, 106, 122, 3.5);
        scale.numeral(c, k * 100, 96, std::to_string(k), 18);
    }
    c.text({pivot.x + 48, 108}, "ALT", 13);

    // Drum window: the three drums and the painted last two figures.
    c.rect(41, 143, 122, 31, Rgb{96, 98, 100});
    c.rect(100, 123, 31, 69, Rgb{96, 98, 100});
    c.rect(43, 144, 118, 29, Rgb{12, 12, 12});
    c.rect(102, 125, 27, 65, Rgb{12, 12, 12});
    c.rect(128, 145, 20, 27, Rgb{22, 22, 22});
    c.text({138, 158.5}, "00", 13, colour::marking);

    // The setting window under it, and the standby flag's frame.
    c.rect(143, 188, 92, 29, Rgb{96, 98, 100});
    c.rect(145, 190, 88, 25, Rgb{12, 12, 12});
    c.rect(StandbyFlag.x - 2, StandbyFlag.y - 2, 30, 24, Rgb{96, 98, 100});

    c.pivot_boss(pivot, 7);

    // mb / Hg switch, upper right.
    c.rect(UnitSwitch.x - 2, UnitSwitch.y - 2, UnitSwitchSize.x + 4, UnitSwitchSize.y + 4, Rgb{30, 30, 30});
    c.rect(UnitSwitch.x, UnitSwitch.y, UnitSwitchSize.x, UnitSwitchSize.y, Rgb{80, 82, 84});
    c.line({265, 39.5}, {265, 26}, 5, Rgb{200, 200, 200});
    c.disc({265, 39.5}, 4, Rgb{120, 120, 120});
    c.text({265, 13}, "mb", 9);
    c.text({265, 66}, "Hg", 9);

    // SET knob, lower left; STBY RESET button, lower right.
    c.knob({37, 271}, 24, 0.6);
    c.text({37, 237}, "SET", 9);
    c.text({270, 238}, "STBY", 9);
    c.rect(253, 249, 35, 46, Rgb{30, 30, 30});
    c.rect(256, 252, 29, 40, Rgb{84, 86, 88});
    c.text({270.5, 272}, "RESET", 7);
}

// A drum strip of one digit cell per value step, `pitch` apart, the first cell's top at `first`.
struct Strip {
    double pitch;
    double first;
    Rgb paper;
    Rgb ink;
};

void digit(Canvas& c, const Strip& s, int cell, const std::string& text) {
    const double top = s.first + cell * s.pitch;
    c.text({c.width() / 2.0, top + s.pitch / 2}, text, 20, s.ink);
}

// Thousands: digits 0 to 9 from the top, then the striped field. Window 27 high over a travel of
// 315 - 27 = 288 for 9.9 steps.
void thousands(Canvas& c) {
    const Strip s{288 / DigitDrumRangeEnd, 0, {20, 20, 20}, colour::marking};
    c.rect(0, 0, c.width(), c.height(), s.paper);
    for (int k = 0; k <= 9; ++k) digit(c, s, k, std::to_string(k));
    stripes(c, 0, 10 * s.pitch, c.width(), c.height() - 10 * s.pitch);
}

// Ten-thousands: the striped field in place of 0, digits 1 to 9, the striped field again.
void ten_thousands(Canvas& c) {
    const Strip s{288 / DigitDrumRangeEnd, 0, {20, 20, 20}, colour::marking};
    c.rect(0, 0, c.width(), c.height(), s.paper);
    stripes(c, 0, 0, c.width(), s.pitch);
    for (int k = 1; k <= 9; ++k) digit(c, s, k, std::to_string(k));
    stripes(c, 0, 10 * s.pitch, c.width(), c.height() - 10 * s.pitch);
}

// Hundreds: black figures on light grey, 9, 0, 1 ... 9, 0, 1, one cell per 100 ft over a travel
// of 351 - 61 = 290 for 999 ft, so that the window's middle shows the hundreds figure.
void hundreds(Canvas& c) {
    const double pitch = 290 * 100 / HundredsDrumRangeEnd;
    const Strip s{pitch, 30.5 - pitch * 1.5, {200, 200, 196}, {16, 16, 16}};
    c.rect(0, 0, c.width(), c.height(), s.paper);
    const char* figures[] = {"9", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"};
    for (int k = 0; k < 13; ++k) digit(c, s, k, figures[k]);
}

// A visible area: the whole window shows the strip.
void visible_area(Canvas& c) { c.fill(Rgb{200, 200, 200}); }

}  // namespace

ART_GAUGE(Vt482_Ind_ALT_mb) {
    g.picture(FaceBitmap, 294, 307, Depth::Bits24, face);
    g.picture(PointerBitmap, 150, 30, Depth::Bits8, [](Canvas& c) {
        // White blade to the right, a counterweight disc on the short tail.
        draw_needle(c, {.pivot = pt(PointerPivotInside),
                        .root_width = 6,
                        .tip_width = 2,
                        .tail = 40,
                        .tail_width = 5,
                        .hub = 9,
                        .cap = 3,
                        .colour = Rgb{240, 240, 240}});
        c.disc({12, 16}, 9, Rgb{240, 240, 240});
    });
    g.picture(ThousandsDrumBitmap, 27, 315, Depth::Bits24, thousands);
    g.picture(ThousandsDrumBitmap + 1, 27, 27, Depth::Bits8, visible_area);
    g.picture(HundredsDrumBitmap, 27, 351, Depth::Bits24, hundreds);
    g.picture(HundredsDrumBitmap + 1, 23, 61, Depth::Bits8, visible_area);
    g.picture(TenThousandsDrumBitmap, 27, 315, Depth::Bits24, ten_thousands);
    g.picture(TenThousandsDrumBitmap + 1, 27, 27, Depth::Bits8, visible_area);
    g.picture(StandbyFlagBitmap, 26, 20, Depth::Bits24, [](Canvas& c) {
        c.fill(Rgb{210, 16, 16});
        c.text({13, 10}, "STBY", 6.5, Rgb{250, 235, 230});
    });
    g.picture(StandbyFlagBitmap + 1, 26, 20, Depth::Bits24, [](Canvas& c) { c.fill(Rgb{22, 22, 22}); });
}
