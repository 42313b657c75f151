// Accelerometer: the load-factor needle, four fixed red limit marks and two peak pointers that
// follow the highest and lowest whole g reached; PUSH sets both peaks back to 1 g.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_GMet;

namespace {

// Dial index units: index = g + 5.
constinit i32 peak_max = 0;
constinit i32 peak_min = 0;
constinit i32 limit_mark_minus4 = 0;
constinit i32 limit_mark_minus2 = 0;
constinit i32 limit_mark_plus5 = 0;
constinit i32 limit_mark_plus8 = 0;

constinit ModuleVariables<605> module_variables;

// 1 g on the dial index: 1 + 5 = 6.
constexpr i32 OneG = 6;
constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";

// The peaks are whole indices at or below the extreme: the index is never negative here, so the
// truncation rounds down.
double GAUGE_CALLBACK ind_gmet_needle_value(NeedleElement* self) {
    // 624 source units make 1 g: 1248 gives 2 + 5 = index 7.
    double index = self->source_variable.value / 624 + 5;
    // Clamping comes before the peaks are taken, which keeps them on the scale's 0 to 15 and keeps
    // the truncation below from meeting a negative index.
    if (index < 0) index = 0;
    if (index > 15) index = 15;
    // An index of 8.7 stores 8, and storing it again on later calls changes nothing. The minimum
    // moves as soon as a whole index is undercut: from 6, a reading of 5.9 stores 5.
    if (index > peak_max) peak_max = to_int32(index);
    if (index < peak_min) peak_min = to_int32(index);
    return index;
}

double GAUGE_CALLBACK ind_gmet_limit_minus4_value(NeedleElement*) { return limit_mark_minus4; }
double GAUGE_CALLBACK ind_gmet_limit_minus2_value(NeedleElement*) { return limit_mark_minus2; }
double GAUGE_CALLBACK ind_gmet_limit_plus5_value(NeedleElement*) { return limit_mark_plus5; }
double GAUGE_CALLBACK ind_gmet_limit_plus8_value(NeedleElement*) { return limit_mark_plus8; }
// The two peak pointers only report what ind_gmet_needle_value has stored; without that callback
// running they would stay at their reset position.
double GAUGE_CALLBACK ind_gmet_max_pointer_value(NeedleElement*) { return peak_max; }
double GAUGE_CALLBACK ind_gmet_min_pointer_value(NeedleElement*) { return peak_min; }

// The next needle reading can push a peak out again at once: when reset at a steady 3 g, the
// maximum returns to index 8 while the minimum stays at 6.
u32 GAUGE_CALLBACK ind_gmet_reset_click(u32, u32) {
    peak_max = OneG;
    peak_min = OneG;
    play_sound(SetClickSound);
    return 0;
}

// The peaks cannot be left at their initial 0: no clamped index is below 0, so the minimum pointer
// would stay at the -5 g end.
void start() {
    peak_max = OneG;
    peak_min = OneG;
    // The marks are stored as index, g + 5: -4 becomes 1, -2 becomes 3, +5 becomes 10 and +8
    // becomes 13.
    limit_mark_minus4 = 1;
    limit_mark_minus2 = 3;
    limit_mark_plus5 = 10;
    limit_mark_plus8 = 13;
}

// Each picture has a table of its own because its end points differ by a few pixels. The +5 g
// table also has a point at 10, exactly the index where that mark stands.
constinit auto needle_table = nonlinearity_table(NeedleScale);
constinit auto minus4_table = nonlinearity_table(MarkMinus4Scale);
constinit auto minus2_table = nonlinearity_table(MarkMinus2Scale);
constinit auto plus5_table = nonlinearity_table(MarkPlus5Scale);
constinit auto plus8_table = nonlinearity_table(MarkPlus8Scale);
constinit auto max_table = nonlinearity_table(MaxPointerScale);
constinit auto min_table = nonlinearity_table(MinPointerScale);

constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .token = token::LoadFactor,
           .table = needle_table.points,
           .callback = ind_gmet_needle_value},
    Needle{.bitmap_id = MarkMinus4Bitmap,
           .pivot = Pivot,
           .pivot_inside = MarkPivotInside,
           .table = minus4_table.points,
           .callback = ind_gmet_limit_minus4_value},
    Needle{.bitmap_id = MarkMinus2Bitmap,
           .pivot = Pivot,
           .pivot_inside = MarkPivotInside,
           .table = minus2_table.points,
           .callback = ind_gmet_limit_minus2_value},
    Needle{.bitmap_id = MarkPlus5Bitmap,
           .pivot = Pivot,
           .pivot_inside = MarkPivotInside,
           .table = plus5_table.points,
           .callback = ind_gmet_limit_plus5_value},
    Needle{.bitmap_id = MarkPlus8Bitmap,
           .pivot = Pivot,
           .pivot_inside = MarkPivotInside,
           .table = plus8_table.points,
           .callback = ind_gmet_limit_plus8_value},
    Needle{.bitmap_id = MaxPointerBitmap,
           .pivot = Pivot,
           .pivot_inside = MaxPointerPivotInside,
           .token = 605,
           .table = max_table.points,
           .callback = ind_gmet_max_pointer_value},
    Needle{.bitmap_id = MinPointerBitmap,
           .pivot = Pivot,
           .pivot_inside = MinPointerPivotInside,
           .token = 606,
           .table = min_table.points,
           .callback = ind_gmet_min_pointer_value},
};

// The box spans x 1 to 50 and y 254 to 310, around the PUSH knob drawn at 25, 282.
constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = PushBoxAt.x, .y = PushBoxAt.y, .width = PushBoxSize.x, .height = PushBoxSize.y,
                 .cursor = CursorAction, .mouse_flags = MouseFlagsClick, .callback = ind_gmet_reset_click}),
    mouse_end(),
    mouse_list_end(),
};

// start has to be in the plan, since nothing else sets the limit marks.
constexpr ServicePlan plan{.messages = MessagesStandard, .module_variables = module_variables, .start = start};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
