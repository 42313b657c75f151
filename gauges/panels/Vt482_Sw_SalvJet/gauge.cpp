// SALVO JETTISON button: the first press arms it and lights it; each armed press after that
// sends the next event of a fixed sequence of seven, and the first of them raises
// "recmalfunction" for the malfunction lamp. The screw disarms it until the first armed press.
// Every press plays the switch click and then the jettison sound.
#include "frame/gauge.h"
#include "geometry.h"

using namespace frame;
using namespace Vt482_Sw_SalvJet;

namespace {

constinit i32 armed = 0;
// Armed presses so far. It stops at SpentCount, from which on every press is the same (no
// event), so that it can never wrap round and re-enable the screw or restart the sequence.
constinit i32 press_count = 0;
constinit i32 recmalfunction = 0;  // published: 1 from the first armed press on

constinit ModuleVariables<token::MainBusVoltage, 0> module_variables;

// The event of armed press n, for n from 1 to 7.
constexpr u32 Sequence[] = {event::SalvoJettison1, event::SalvoJettison2, event::SalvoJettison3, event::SalvoJettison4,
                            event::SalvoJettison5, event::SalvoJettison6, event::SalvoJettison7};
constexpr i32 SpentCount = 8;

constexpr const char* SwitchClickSound = "sound\\Vt482_SwClick.wav";
constexpr const char* JettisonSound = "sound\\Vt482_SalvJet.wav";

double GAUGE_CALLBACK sw_salvjet_button_state(IconElement*) { return armed; }

u32 GAUGE_CALLBACK sw_salvjet_button_click(u32, u32) {
    if (armed == 1) {
        if (press_count < SpentCount) ++press_count;
        recmalfunction = 1;
    }
    if (press_count == 0) armed = 1;
    if (press_count >= 1 && press_count <= 7) send_event(Sequence[press_count - 1], 0);
    play_sound(SwitchClickSound);
    play_sound(JettisonSound);
    return 0;
}

constexpr MouseCallback sw_salvjet_label_right_click = click_sends<event::SalvoCaptionRight>;
constexpr MouseCallback sw_salvjet_label_left_click = click_sends<event::SalvoCaptionLeft>;

u32 GAUGE_CALLBACK sw_salvjet_screw_click(u32, u32) {
    if (press_count == 0) armed = 0;
    return 0;
}

constinit Chain chain{
    StaticImage{.bitmap_id = PlateBitmap},
    Icon{.bitmap_id = ButtonBitmap, .state_count = 2, .callback = sw_salvjet_button_state},
};

constexpr MouseArea area(Box box, i32 cursor, u32 flags, MouseCallback callback) {
    return mouse_child({.x = box.x,
                        .y = box.y,
                        .width = box.width,
                        .height = box.height,
                        .cursor = cursor,
                        .mouse_flags = flags,
                        .callback = callback});
}

constinit MouseArea mouse_areas[] = {
    mouse_begin(),
    area(ButtonBox, CursorAction, MouseFlagBit29, sw_salvjet_button_click),
    area(CaptionRightBox, CursorIncrease, MouseFlagBit31, sw_salvjet_label_right_click),
    area(CaptionLeftBox, CursorDecrease, MouseFlagBit31, sw_salvjet_label_left_click),
    area(ScrewBox, CursorAction, MouseFlagBit29, sw_salvjet_screw_click),
    mouse_end(),
    mouse_list_end(),
};

void start() {
    press_count = 0;
    armed = 0;
}

constexpr Published published[] = {{&recmalfunction, "recmalfunction"}};

constexpr ServicePlan plan{.messages = MessagesPublisher,
                           .module_variables = module_variables,
                           .published = published,
                           .start = start};

}  // namespace

GAUGE_MODULE(chain, mouse_areas, plan);
