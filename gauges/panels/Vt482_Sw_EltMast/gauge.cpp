// ELT MASTER lever: a click flips it. While it is OFF (as every load starts) it is a master
// cut-off: on every update it switches off whatever of the avionics, the fuel pump, the
// battery and one further system is still on. It publishes its position as "vt482eltmast"
// and, as "vt482sck", whether it is ON with the main bus unpowered.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Sw_EltMast;

namespace {

constinit i32 lever_position = 0;  // 0 OFF, 1 ON
constinit i32 elt_master = 0;      // published as "vt482eltmast"
constinit i32 sck = 0;             // published as "vt482sck"

constinit ModuleVariables<token::FuelPump, token::AvionicsMaster, token::EltCutOffSystem, 364, token::MainBusVoltage,
                          token::BatteryOnline, 0>
    module_variables;
const ModuleVariable& fuel_pump = module_variables.get<token::FuelPump>();
const ModuleVariable& avionics_master = module_variables.get<token::AvionicsMaster>();
const ModuleVariable& cut_off_system = module_variables.get<token::EltCutOffSystem>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();
const ModuleVariable& battery_online = module_variables.get<token::BatteryOnline>();

constexpr const char* SwitchClickSound = "sound\\Vt482_SwClick.wav";

double GAUGE_CALLBACK sw_eltmast_lever_state(IconElement*) {
    sck = lever_position == 1 && main_bus.value == 0.0 ? 1 : 0;
    return lever_position;
}

// Works whatever the power.
u32 GAUGE_CALLBACK sw_eltmast_lever_click(u32, u32) {
    lever_position = lever_position == 0 ? 1 : 0;
    elt_master = lever_position;
    play_sound(SwitchClickSound);
    return 0;
}

constinit Chain chain{
    StaticImage{.bitmap_id = PlateBitmap},
    Icon{.bitmap_id = LeverBitmap, .token = 364, .state_count = 2, .callback = sw_eltmast_lever_state},
};

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    mouse_child({.x = LeverBoxAt.x,
                 .y = LeverBoxAt.y,
                 .width = LeverBoxWidth,
                 .height = LeverBoxHeight,
                 .cursor = CursorAction,
                 .mouse_flags = MouseFlagsClick,
                 .callback = sw_eltmast_lever_click}),
    mouse_end(),
    mouse_list_end(),
};

void start() { lever_position = 0; }

// The cut-off, four independent tests on the values just refreshed. Nothing records that a
// toggle was sent: it goes again on every update until the simulator reports the system off.
void update() {
    if (elt_master != 0) return;
    if (battery_online.value > 0.0) send_event(event::EltBatteryCutOff, 0);
    if (avionics_master.value == 1.0) send_event(event::ToggleAvionicsMaster, 0);
    if (fuel_pump.value == 1.0) send_event(event::ToggleFuelPump, 0);
    if (cut_off_system.value != 0.0) send_event(event::EltSystemCutOff, 0);
}

constexpr Published published[] = {{&elt_master, "vt482eltmast"}, {&sck, "vt482sck"}};

constexpr ServicePlan plan{.messages = MessagesPublisher,
                           .module_variables = module_variables,
                           .published = published,
                           .start = start,
                           .update = update};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
