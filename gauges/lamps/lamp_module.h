// A lamp module's records from its row: the chain of plate and icon.
#pragma once

#include "frame/lamp.h"
#include "gauges/lamps/lamp_row.h"

namespace annunciator {

// The plate, then the icon over it with the callback that works out its state.
constexpr frame::lamp::LampChain lamp_chain(const Lamp& lamp, frame::IconCallback state) {
    return frame::lamp::LampChain{frame::StaticImage{.bitmap_id = lamp.plate_id},
                                  frame::Icon{.bitmap_id = lamp.icon_base,
                                              .position = lamp.icon_at,
                                              .token = lamp.token,
                                              .state_count = lamp.state_count(),
                                              .callback = state}};
}

}  // namespace annunciator
