// TK OFF TRIM push-button: lit white on the ground, red while the landing gear is damaged. On
// the ground with the gear state "vt482gea" at 0 it sends the take-off trim pair (65706, 65766)
// on every callback; a powered click sends the pair and lights the lamp for one callback.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_tkofftrim_lamp_state(IconElement* self);
u32 GAUGE_CALLBACK lamp_mil_tkofftrim_button_click(u32, u32);
void GAUGE_CALLBACK lamp_mil_tkofftrim_service(GaugeHeader* gauge, u32 message, u32 extra);

// Faces.
constexpr double Lit = 1;  // white
constexpr double Red = 2;

constexpr double OnTheGround = 1.0;
constexpr i32 GearNormal = 0;
constexpr i32 GearDamaged = 2;
constexpr u32 TrimEventFirst = 65706;
constexpr u32 TrimEventSecond = 65766;

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = 0,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_tkofftrim_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::OnGround),
    variable(0),  // no simulator variable; refreshed, never read
    variable(token::MainBusVoltage),
};
const ModuleVariable& on_ground = module_variables[0];
const ModuleVariable& main_bus = module_variables[2];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    push_button({5, 6, 138, 34}, lamp_mil_tkofftrim_button_click),
    mouse_end(),
    mouse_list_end(),
};

// ---- Module state ----

constinit i32 gear_state_copy = 0;  // copy of "vt482gea"
constinit i32 trim_click_flag = 0;  // 1 from a powered click until the next callback
constinit ModuleVariable gear_state_record = name_bound();

constexpr Read read[] = {read_lamptest, {&gear_state_record, &gear_state_copy, "vt482gea"}};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_tkofftrim_lamp_state(IconElement*) {
    // 1. Lit on the ground.
    const double ground = on_ground.value;
    double state = ground;
    // 2. On the ground with the gear in order: the trim pair, on every callback, whatever the
    //    power and the lamp test.
    if (ground == OnTheGround && gear_state_copy == GearNormal) {
        send_event(TrimEventFirst, 0);
        send_event(TrimEventSecond, 0);
    }
    // 3. Lit for one callback after a powered click.
    if (trim_click_flag == 1) {
        state = Lit;
        trim_click_flag = 0;
    }
    // 4. A damaged gear shows red.
    if (gear_state_copy == GearDamaged) state = Red;
    // 5. Lamp test: level 1 white, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 6. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 7. Return the state.
    return state;
}

u32 GAUGE_CALLBACK lamp_mil_tkofftrim_button_click(u32, u32) {
    if (click_powered(main_bus)) {
        send_event(TrimEventFirst, 0);
        send_event(TrimEventSecond, 0);
        trim_click_flag = 1;
    }
    play_sound(SwitchClickSound);
    return 0;
}

void start() { trim_click_flag = 0; }

constexpr ServicePlan service_plan =
    lamp_service_plan({.module_variables = module_variables, .read = read, .start = start});

void GAUGE_CALLBACK lamp_mil_tkofftrim_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header =
    header("Vt482_Lamp_Mil_TkOffTrim", mouse_areas, lamp_mil_tkofftrim_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
