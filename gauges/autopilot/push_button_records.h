// The records of an autopilot push-button, from its row: the plate, the icon over it with one
// picture per state of the row (reading its own variable where it has one), and its one click
// area. Each push-button gives its own state and click rules.
#pragma once

#include "frame/autopilot.h"
#include "gauges/autopilot/push_buttons.h"

namespace Vt482_AP {

template <const PushButton& Row, frame::IconCallback State, frame::MouseCallback Click, frame::u32 IconToken = 0>
struct PushButtonRecords {
    static inline constinit frame::lamp::LampChain chain{
        frame::StaticImage{.bitmap_id = FaceBitmap},
        frame::Icon{.bitmap_id = IconBitmap, .token = IconToken, .state_count = state_count(Row), .callback = State},
    };

    static inline constinit frame::MouseArea mouse_areas[] = {
        frame::mouse_begin(),
        frame::autopilot::push_button(frame::autopilot::click_box(Row.click), Click),
        frame::mouse_end(),
        frame::mouse_list_end(),
    };
};

}  // namespace Vt482_AP
