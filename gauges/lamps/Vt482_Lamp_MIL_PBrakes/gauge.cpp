// PARK BRK lamp: green while the parking brake is set, red while it is set with the aircraft
// moving (with the brakes sound) or while the landing gear is damaged. It publishes "vt482pbr"
// (set while moving) and reads the gear state "vt482gea". A click toggles the parking brake,
// with or without power.
#include "frame/lamp.h"

using namespace frame;
using namespace frame::lamp;

namespace {

extern Element<IconElement> icon;
double GAUGE_CALLBACK lamp_mil_pbrakes_lamp_state(IconElement* self);
u32 GAUGE_CALLBACK lamp_mil_pbrakes_button_click(u32, u32);
void GAUGE_CALLBACK lamp_mil_pbrakes_service(GaugeHeader* gauge, u32 message, u32 extra);

// Faces.
constexpr double Set = 1;  // green
constexpr double Red = 2;

constexpr double MovingAbove = 1.0;  // true airspeed, metres per second
constexpr i32 GearDamaged = 2;
constexpr const char* BrakesSound = "sound\\Vt482_Brakes_Sound.wav";

// ---- Elements, in chain order ----

constinit Element<StaticImageElement> plate = lamp_plate(plate, 0x1200, icon);
constinit Element<IconElement> icon = lamp_icon(icon, {.bitmap_id = 0x100,
                                                       .token = token::ParkingBrakePosition,
                                                       .state_count = 3,
                                                       .callback = lamp_mil_pbrakes_lamp_state});

// ---- Module variables, in refresh order ----

constinit ModuleVariable module_variables[] = {
    variable(token::MainBusVoltage),
    variable(token::IndicatedAirspeed),  // refreshed, never read
    variable(token::TrueAirspeed),
};
const ModuleVariable& main_bus = module_variables[0];
const ModuleVariable& true_airspeed = module_variables[2];

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    push_button({6, 5, 137, 35}, lamp_mil_pbrakes_button_click),
    mouse_end(),
    mouse_list_end(),
};

// ---- Module state ----

constinit i32 parking_brake_state = 0;  // published as "vt482pbr"
constinit i32 gear_state_copy = 0;      // copy of "vt482gea"
constinit ModuleVariable gear_state_record = name_bound();

constexpr Published published[] = {{&parking_brake_state, "vt482pbr"}};
constexpr Read read[] = {read_lamptest, {&gear_state_record, &gear_state_copy, "vt482gea"}};

// ---- Callbacks ----

double GAUGE_CALLBACK lamp_mil_pbrakes_lamp_state(IconElement* self) {
    // 1. The parking brake set; the position as given otherwise.
    const double position = self->source_variable.value;
    double state = position > 0 ? Set : position;
    // 2. Set while moving: red, published, and the brakes sound on every callback, with or
    //    without power.
    if (state == Set && true_airspeed.value > MovingAbove) {
        state = Red;
        parking_brake_state = 1;
        play_sound(BrakesSound);
    } else {
        parking_brake_state = 0;
    }
    // 3. A damaged gear shows red.
    if (gear_state_copy == GearDamaged) state = Red;
    // 4. Lamp test, over the gear: level 1 green, level 2 red.
    state = lamp_test_passes_the_level(state);
    // 5. Main-bus gate.
    state = main_bus_gate(state, main_bus);
    // 6. Return the state.
    return state;
}

// No power test: the event, then the click.
u32 GAUGE_CALLBACK lamp_mil_pbrakes_button_click(u32, u32) {
    send_event(event::ToggleParkingBrake, 0);
    play_sound(SwitchClickSound);
    return 0;
}

constexpr ServicePlan service_plan =
    lamp_service_plan({.module_variables = module_variables, .published = published, .read = read});

void GAUGE_CALLBACK lamp_mil_pbrakes_service(GaugeHeader* gauge, u32 message, u32) {
    serve(service_plan, gauge, message);
}

}  // namespace

constinit GaugeHeader frame::gauge_header = header("Vt482_Lamp_MIL_PBrakes", mouse_areas, lamp_mil_pbrakes_service);
constinit ElementHeader* frame::root_cell = &plate.record.header;
