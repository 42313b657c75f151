// TK OFF TRIM push-button: lit white on the ground, red while the landing gear is damaged. On
// the ground with the gear state "vt482gea" at 0 it sends the take-off trim pair
// (TakeOffTrimFirst, TakeOffTrimSecond) on every callback; a powered click sends the pair and
// lights the lamp for one callback.
#include "gauges/lamps/control_lamp.h"

using namespace annunciator;

namespace {

// Faces, by state (Lit white).
constexpr double Lit = 1, Red = 2;

constexpr double OnTheGround = 1.0;

constinit i32 trim_click_flag = 0;  // 1 from a powered click until the next callback

// Token 0 names no simulator variable.
constinit ModuleVariables<token::OnGround, 0, token::MainBusVoltage> module_variables;
const ModuleVariable& on_ground = module_variables.get<token::OnGround>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

double GAUGE_CALLBACK lamp_mil_tkofftrim_lamp_state(IconElement*) {
    const double ground = on_ground.value;
    double state = ground;
    // The trim pair, on every callback, whatever the power and the lamp test.
    if (ground == OnTheGround && gear_state_copy == GearNormal) {
        send_event(event::TakeOffTrimFirst, 0);
        send_event(event::TakeOffTrimSecond, 0);
    }
    if (trim_click_flag == 1) {
        state = Lit;
        trim_click_flag = 0;
    }
    if (gear_state_copy == GearDamaged) state = Red;
    state = lamp_test_passes_the_level(state);  // level 1 white, level 2 red
    return main_bus_gate(state, main_bus);
}

u32 GAUGE_CALLBACK lamp_mil_tkofftrim_button_click(u32, u32) {
    if (click_powered(main_bus)) {
        send_event(event::TakeOffTrimFirst, 0);
        send_event(event::TakeOffTrimSecond, 0);
        trim_click_flag = 1;
    }
    play_sound(SwitchClickSound);
    return 0;
}

void start() { trim_click_flag = 0; }

constinit LampChain chain = lamp_chain(control_lamps::TakeOffTrim, lamp_mil_tkofftrim_lamp_state);

constinit ClickAreas mouse_areas{push_button({5, 6, 138, 34}, lamp_mil_tkofftrim_button_click)};

constexpr ServicePlan plan =
    lamp_service_plan({.module_variables = module_variables, .read = read_gear_state, .start = start});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
