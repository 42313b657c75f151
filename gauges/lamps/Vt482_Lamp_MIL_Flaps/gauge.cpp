// FLAPS lamp: orange while the flaps are out, yellow out above the warning speed. Out above
// the damage speed damages the flaps for as long as the module stays loaded: one crash sound,
// red, event 65595 on every callback and "vt482fla" at 2. The lamp plays the air noise while it
// is lit above 40 kt. The left half retracts the flaps a step, the right half extends them.
#include <cstdint>

#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_flaps_lamp_state(IconElement* self);
u32 GAUGE_CALLBACK lamp_mil_flaps_dec_click(u32, u32);
u32 GAUGE_CALLBACK lamp_mil_flaps_inc_click(u32, u32);
void GAUGE_CALLBACK lamp_mil_flaps_service(GaugeHeader* gauge, u32 message, u32 extra);

// Faces.
constexpr double Unlit = 0;
constexpr double Out = 1;      // orange
constexpr double TooFast = 2;  // yellow
constexpr double Damaged = 3;  // red

// Values of "vt482fla".
constexpr i32 FlapsNormal = 0;
constexpr i32 FlapsDamaged = 2;

constexpr u32 FlapsDamageEvent = 65595;

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::FlapsPosition,
                                                       .state_count = 4,
                                                       .callback = lamp_mil_flaps_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::FlapsPosition),  // refreshed, never read: the icon reads its own
    variable(token::IndicatedAirspeed),
    variable(token::MainBusVoltage),
};
const ModuleVariable& airspeed = module_variables[1];
const ModuleVariable& main_bus = module_variables[2];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = 5,
                 .y = 5,
                 .width = 58,
                 .height = 38,
                 .cursor = CursorDecrease,
                 .mouse_flags = MouseFlagsClick,
                 .callback = lamp_mil_flaps_dec_click}),
    mouse_child({.x = 81,
                 .y = 4,
                 .width = 63,
                 .height = 39,
                 .cursor = CursorIncrease,
                 .mouse_flags = MouseFlagsClick,
                 .callback = lamp_mil_flaps_inc_click}),
    mouse_end(),
    mouse_list_end(),
};

// ---- Module state ----

constinit i32 flaps_state = 0;      // published as "vt482fla"
constinit i32 overspeed_count = 0;  // callbacks out above the damage speed
constinit i32 damage_latch = 0;     // 1 once the flaps are damaged, for good
constinit i32 wind_sound_on = 0;    // 1 while the wind sound plays
constinit i32 warning_speed = 0;    // knots
constinit i32 damage_speed = 0;     // knots

constexpr Published published[] = {{&flaps_state, "vt482fla"}};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_flaps_lamp_state(IconElement* self) {
    const double position = self->source_variable.value;
    const double ias = airspeed.value;
    // 1. Out; the position as given otherwise.
    double state = position > 0 ? Out : position;
    // 2. Out and fast: yellow.
    if (state > Unlit && ias > warning_speed) state = TooFast;
    // 3. Out and too fast: damaged.
    bool first_overspeed = false;
    if (state > Unlit && ias > damage_speed) {
        first_overspeed = count_overspeed(overspeed_count);
        damage_latch = 1;
    }
    // 4. The crash, once per load, before the damage event.
    if (first_overspeed) play_sound(CrashSound);
    // 5. Damage, once latched, on every callback whatever the flaps do.
    if (damage_latch == 1) {
        state = Damaged;
        flaps_state = FlapsDamaged;
        send_event(FlapsDamageEvent, 0);
    } else {
        flaps_state = FlapsNormal;
    }
    // 6. Lamp test: level 1 yellow, level 2 red.
    state = lamp_test_adds_one(state);
    // 7. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 8. The wind: on while the lamp is lit above 40 kt, off when it goes dark.
    wind_sound(wind_sound_on, state, ias);
    // 9. Return the state.
    return state;
}

u32 GAUGE_CALLBACK lamp_mil_flaps_dec_click(u32, u32) { return push_button_click(main_bus, event::DecreaseFlaps); }

u32 GAUGE_CALLBACK lamp_mil_flaps_inc_click(u32, u32) { return push_button_click(main_bus, event::IncreaseFlaps); }

void start() {
    overspeed_count = 0;
    damage_latch = 0;
    wind_sound_on = 0;
    warning_speed = 175;
    damage_speed = 200;
}

constexpr ServicePlan service_plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .start = start});

void GAUGE_CALLBACK lamp_mil_flaps_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_Flaps", mouse_areas, lamp_mil_flaps_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
