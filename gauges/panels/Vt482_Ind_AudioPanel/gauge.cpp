// Audio selector panel: RADIO SYST switches the avionics master on a powered bus; the other
// eight buttons select what the pilot hears and work only while the avionics master is on.
// Every button is dark while the avionics master is off, except under the lamp test.
#include "frame/lamp.h"
#include "geometry.h"

using namespace frame;
using namespace frame::lamp;
using namespace Vt482_Ind_AudioPanel;

namespace {

constinit ModuleVariables<token::AvionicsMaster, token::Com2AudioSelect, token::MainBusVoltage> module_variables;
const ModuleVariable& avionics_master = module_variables.get<token::AvionicsMaster>();
const ModuleVariable& main_bus = module_variables.get<token::MainBusVoltage>();

// The avionics gate comes before the lamp test, so that the test lights the panel also while
// the avionics are off.
double avionics_gate(double state) { return avionics_master.value == 0.0 ? 0.0 : state; }

// An audio button shows its own selection token.
double audio_button_state(const IconElement* self) {
    return lamp_test_lights_state_1(avionics_gate(self->source_variable.value));
}

// An audio button sends its toggle only while the avionics master reads exactly 1.0.
u32 audio_button_click(Row row) {
    if (avionics_master.value == 1.0) send_event(Buttons[row].event, 0);
    play_sound(SwitchClickSound);
    return 0;
}

// RADIO SYST shows the avionics master itself; lamp-test level 2 shows its red face.
double GAUGE_CALLBACK ind_audiopanel_radio_syst_state(IconElement* self) {
    return lamp_test_passes_the_level(avionics_gate(self->source_variable.value));
}
double GAUGE_CALLBACK ind_audiopanel_com1_state(IconElement* self) { return audio_button_state(self); }
double GAUGE_CALLBACK ind_audiopanel_com2_state(IconElement* self) { return audio_button_state(self); }
double GAUGE_CALLBACK ind_audiopanel_both_rx_state(IconElement* self) { return audio_button_state(self); }
double GAUGE_CALLBACK ind_audiopanel_nav1_state(IconElement* self) { return audio_button_state(self); }
double GAUGE_CALLBACK ind_audiopanel_nav2_state(IconElement* self) { return audio_button_state(self); }
double GAUGE_CALLBACK ind_audiopanel_marker_state(IconElement* self) { return audio_button_state(self); }
double GAUGE_CALLBACK ind_audiopanel_adf_state(IconElement* self) { return audio_button_state(self); }
double GAUGE_CALLBACK ind_audiopanel_dme_state(IconElement* self) { return audio_button_state(self); }

u32 GAUGE_CALLBACK ind_audiopanel_radio_syst_click(u32, u32) {
    return push_button_click(main_bus, Buttons[RadioSyst].event);
}
u32 GAUGE_CALLBACK ind_audiopanel_com1_click(u32, u32) { return audio_button_click(Com1); }
u32 GAUGE_CALLBACK ind_audiopanel_com2_click(u32, u32) { return audio_button_click(Com2); }
u32 GAUGE_CALLBACK ind_audiopanel_both_rx_click(u32, u32) { return audio_button_click(BothRx); }
u32 GAUGE_CALLBACK ind_audiopanel_nav1_click(u32, u32) { return audio_button_click(Nav1); }
u32 GAUGE_CALLBACK ind_audiopanel_nav2_click(u32, u32) { return audio_button_click(Nav2); }
u32 GAUGE_CALLBACK ind_audiopanel_marker_click(u32, u32) { return audio_button_click(Marker); }
u32 GAUGE_CALLBACK ind_audiopanel_adf_click(u32, u32) { return audio_button_click(Adf); }
u32 GAUGE_CALLBACK ind_audiopanel_dme_click(u32, u32) { return audio_button_click(Dme); }

constexpr Icon button(Row row, IconCallback callback) {
    const Button& b = Buttons[row];
    return Icon{.bitmap_id = b.bitmap,
                .position = b.position,
                .token = b.token,
                .state_count = faces(row),
                .callback = callback};
}

constinit Chain chain{
    StaticImage{.bitmap_id = PlateBitmap},
    button(RadioSyst, ind_audiopanel_radio_syst_state),
    button(Com1, ind_audiopanel_com1_state),
    button(Com2, ind_audiopanel_com2_state),
    button(BothRx, ind_audiopanel_both_rx_state),
    button(Nav1, ind_audiopanel_nav1_state),
    button(Nav2, ind_audiopanel_nav2_state),
    button(Marker, ind_audiopanel_marker_state),
    button(Adf, ind_audiopanel_adf_state),
    button(Dme, ind_audiopanel_dme_state),
};

constexpr MouseArea click_area(Row row, MouseCallback callback) {
    const Box& box = Buttons[row].click;
    return push_button({box.x, box.y, box.width, box.height}, callback);
}

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    click_area(RadioSyst, ind_audiopanel_radio_syst_click),
    click_area(Com1, ind_audiopanel_com1_click),
    click_area(Com2, ind_audiopanel_com2_click),
    click_area(BothRx, ind_audiopanel_both_rx_click),
    click_area(Nav1, ind_audiopanel_nav1_click),
    click_area(Nav2, ind_audiopanel_nav2_click),
    click_area(Marker, ind_audiopanel_marker_click),
    click_area(Adf, ind_audiopanel_adf_click),
    click_area(Dme, ind_audiopanel_dme_click),
    mouse_end(),
    mouse_list_end(),
};

constexpr ServicePlan plan = lamp_service_plan(LampPlan{.module_variables = module_variables});

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
