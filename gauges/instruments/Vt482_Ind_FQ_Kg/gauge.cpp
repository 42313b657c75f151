// Fuel quantity indicator: the centre-tank needle in kilograms, a four-digit readout of the
// total or of the selected tank, the legend naming the selection, the glass over the readout,
// the TEST button and the tank selector.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Ind_FQ_Kg;

namespace {

// Turns tank levels, bus voltage and two knobs into a needle, a four-digit readout, a legend, a
// glass and a selector pointer. The click callbacks change selected_tank and test_offset, and the
// display callbacks derive their output from those two and the module variables. In the needle,
// readout and legend callbacks the bus check comes last, so a bus at exactly zero overrides both
// test and selection. start must run before the first click, since it moves the selection from 0
// to ALL.
constexpr i32 AllTanks = 2;
constexpr i32 LastTank = 7;  // FUS
// Index of TEST in LegendCaptions, the last of the nine legend pictures.
constexpr i32 TestLegend = 8;
// Doubles as a quantity: the needle callback adds it to the gallons, and 9999 * 3.7854 * 0.8 is
// about 30280 kg, far past the 800 stop, so the test drives the needle to full scale.
constexpr i32 TestOn = 9999;

// Also the legend's picture number, so its values must keep the order of LegendCaptions. Once
// start has set 2, clicks keep it within 2 to 7.
constinit i32 selected_tank = 0;  // 2 ALL, 3 L TIP, 4 R TIP, 5 L PYL, 6 R PYL, 7 FUS
constinit i32 test_offset = 0;    // 0 test off, 9999 test on
constinit i32 lamp_test = 0;      // copy of "lamptest"
// This and tank_capacity keep the last single tank's figures while ALL is selected; the readout
// does not use them then.
constinit i32 tank_level = 0;     // of the selected tank, truncated
constinit i32 tank_capacity = 0;  // of the selected tank, US gallons, truncated

constinit ModuleVariables<364, token::MainBusVoltage, 307, 635, token::LeftPylonTankLevel,
                          token::LeftPylonTankCapacity, token::LeftTipTankCapacity, token::LeftTipTankLevel,
                          token::RightTipTankLevel, token::RightTipTankCapacity, token::RightPylonTankLevel,
                          token::RightPylonTankCapacity, token::FuselageTankLevel, token::FuselageTankCapacity>
    module_variables;
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& left_pylon_level = module_variables.get<token::LeftPylonTankLevel>();
const ModuleVariable& left_pylon_capacity = module_variables.get<token::LeftPylonTankCapacity>();
const ModuleVariable& left_tip_capacity = module_variables.get<token::LeftTipTankCapacity>();
const ModuleVariable& left_tip_level = module_variables.get<token::LeftTipTankLevel>();
const ModuleVariable& right_tip_level = module_variables.get<token::RightTipTankLevel>();
const ModuleVariable& right_tip_capacity = module_variables.get<token::RightTipTankCapacity>();
const ModuleVariable& right_pylon_level = module_variables.get<token::RightPylonTankLevel>();
const ModuleVariable& right_pylon_capacity = module_variables.get<token::RightPylonTankCapacity>();
const ModuleVariable& fuselage_level = module_variables.get<token::FuselageTankLevel>();
const ModuleVariable& fuselage_capacity = module_variables.get<token::FuselageTankCapacity>();

constinit ModuleVariable lamptest_record = name_bound();

constexpr const char* SetClickSound = "sound\\Vt482_SetClick.wav";

// US gallons to kilograms: litres per gallon, then kilograms per litre.
double GAUGE_CALLBACK ind_fq_kg_needle_value(NeedleElement* self) {
    // 100 gallons with the test off give 302.8 kg.
    double q = (test_offset + self->source_variable.value) * 3.7854 * 0.8;
    if (q > 800.0) q = 800.0;
    if (main_bus.value == 0.0) return 0.0;
    return q;
}

void take_tank(const ModuleVariable& level, const ModuleVariable& capacity) {
    tank_level = to_int32(level.value);
    tank_capacity = to_int32(capacity.value);
}

// Starts from the total weight in pounds and replaces it step by step: by the selected tank's
// weight, by 8888 for a test, by zero for a dead bus. For a single tank, a level of 4194304 is 50
// percent, and with a capacity of 100 gallons that makes 50 * 1.0 * 3.02832 = 151.4 kg, printed as
// 0151.
double GAUGE_CALLBACK ind_fq_kg_readout_text(StringElement* self) {
    double x = to_float(to_float(self->source_variable.value) * 0.4535924);
    switch (selected_tank) {
        case 3: take_tank(left_tip_level, left_tip_capacity); break;
        case 4: take_tank(right_tip_level, right_tip_capacity); break;
        case 5: take_tank(left_pylon_level, left_pylon_capacity); break;
        case 6: take_tank(right_pylon_level, right_pylon_capacity); break;
        case 7: take_tank(fuselage_level, fuselage_capacity); break;
        // ALL lands here and keeps the total computed above.
        default: break;
    }
    // A level of 8388608 is a full tank: the first factor is the level in percent.
    if (selected_tank > AllTanks)
        x = to_float(to_float(tank_level / 83886.08) * (tank_capacity / 100.0) * 3.02832);
    // "lamptest" is written outside the module: the sum is formed where no value overflows it.
    if (static_cast<long long>(test_offset) + lamp_test > 0) x = 8888.0;
    // Must follow the test check, or a lamp test would show 8888 with no power.
    if (main_bus.value == 0.0) x = 0.0;
    print_text<"%04.0f"_format>(self, x);
    return 0.0;
}

// Later checks win: the test replaces the selection with TEST, and a dead bus replaces either with
// the blank picture 0.
double GAUGE_CALLBACK ind_fq_kg_legend_state(IconElement*) {
    i32 s = selected_tank;
    if (test_offset > 1) s = TestLegend;
    if (main_bus.value == 0.0) s = 0;
    return s;
}

// The bus voltage itself: the host shows the clear picture for any voltage of 1 or more.
double GAUGE_CALLBACK ind_fq_kg_readout_window_state(IconElement* self) { return self->source_variable.value; }

double GAUGE_CALLBACK ind_fq_kg_selector_knob_value(NeedleElement* self) {
    if (test_offset != 0) return self->source_variable.value;
    // SelectorScale has points only at 0 and 6, so a selection such as 3 falls between them.
    return selected_tank;
}

// Power is needed to switch the test on but not off. A test left on when the bus dies stays set
// until the next click or start, while the display callbacks show their unpowered state.
u32 GAUGE_CALLBACK ind_fq_kg_test_click(u32, u32) {
    if (test_offset == 0 && main_bus.value > 0.0)
        test_offset = TestOn;
    else
        test_offset = 0;
    play_sound(SetClickSound);
    return 0;
}

u32 GAUGE_CALLBACK ind_fq_kg_selector_click(u32, u32) {
    if (test_offset == 0 && main_bus.value > 0.0) selected_tank = selected_tank + 1;
    // From FUS the step gives 8, which wraps to 2 rather than 0, so the blank and OFF legends are
    // passed over. While the test is on or the bus is dead the selection stays put, though the
    // click still sounds.
    if (selected_tank > LastTank) selected_tank = AllTanks;
    play_sound(SetClickSound);
    return 0;
}

// Puts the knobs and the tank figures in a known state, sending three events with data 0 in
// between. Selecting ALL here makes the first selector click give 3, L TIP.
void start() {
    test_offset = 0;
    send_event(event::FuelQuantityStart1, 0);
    send_event(event::FuelQuantityStart2, 0);
    selected_tank = AllTanks;
    tank_level = 0;
    tank_capacity = 0;
    send_event(event::FuelQuantityStart3, 0);
    lamp_test = 0;
}

constexpr u32 ReadoutOrangeRed = 0x1443FC;  // 0x00BBGGRR

constinit auto needle_table = nonlinearity_table(NeedleScale);
constinit auto selector_table = nonlinearity_table(SelectorScale);

// The glass comes after the readout text so that it lies over the figures: its dark picture covers
// them and its clear one leaves the centre open. The legend has no token, and its state_count must
// match the nine pictures from LegendBitmap on.
constinit Chain chain{
    StaticImage{.bitmap_id = FaceBitmap},
    Needle{.bitmap_id = NeedleBitmap,
           .pivot = Pivot,
           .pivot_inside = NeedlePivotInside,
           .token = token::CenterTankQuantity,
           .table = needle_table.points,
           .callback = ind_fq_kg_needle_value},
    Text{.position = ReadoutAt,
         .box_width = ReadoutBox.x,
         .box_height = ReadoutBox.y,
         .token = token::TotalFuelWeight,
         .text_colour = ReadoutOrangeRed,
         .font_name = {"Quartz"},
         .font_weight = ReadoutWeight,
         .callback = ind_fq_kg_readout_text},
    Icon{.bitmap_id = LegendBitmap, .position = LegendAt, .state_count = 9, .callback = ind_fq_kg_legend_state},
    Icon{.bitmap_id = GlassBitmap,
         .position = GlassAt,
         .token = token::MainBusVoltage,
         .state_count = 2,
         .callback = ind_fq_kg_readout_window_state},
    Needle{.bitmap_id = SelectorBitmap,
           .pivot = SelectorPivot,
           .pivot_inside = SelectorPivotInside,
           .table = selector_table.points,
           .callback = ind_fq_kg_selector_knob_value},
};

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = TestBoxAt.x, .y = TestBoxAt.y, .width = TestBoxSize.x, .height = TestBoxSize.y,
                 .cursor = CursorAction, .mouse_flags = MouseFlagsClick, .callback = ind_fq_kg_test_click}),
    mouse_child({.x = SelectorBoxAt.x, .y = SelectorBoxAt.y, .width = SelectorBoxSize.x, .height = SelectorBoxSize.y,
                 .cursor = CursorAction, .mouse_flags = MouseFlagsClick, .callback = ind_fq_kg_selector_click}),
    mouse_end(),
    mouse_list_end(),
};

// Ties the named variable to its record and to lamp_test, the integer it is copied into. Only the
// readout uses that copy, so a lamp test moves neither the needle nor the legend.
constexpr Read read[] = {{&lamptest_record, &lamp_test, "lamptest"}};

constexpr ServicePlan plan{
    .messages = MessagesStandard, .module_variables = module_variables, .read = read, .start = start};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
