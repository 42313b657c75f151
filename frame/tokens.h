// The simulator tokens and event ids the gauges use, by name: frame::token::<Name> and
// frame::event::<Name>, one constant for each row of frame/token_list.h.
//
// A token names a simulator variable, read through a ModuleVariable; an event id names an
// action sent with ServiceSendEvent.
#pragma once

#include <cstdint>

#include "frame/token_list.h"

namespace frame {

namespace token {
#define FRAME_TOKEN_CONSTANT(name, number, meaning) constexpr std::uint32_t name = number;
FRAME_TOKEN_LIST(FRAME_TOKEN_CONSTANT)
#undef FRAME_TOKEN_CONSTANT
}  // namespace token

namespace event {
#define FRAME_EVENT_CONSTANT(name, number, meaning) constexpr std::uint32_t name = number;
FRAME_EVENT_LIST(FRAME_EVENT_CONSTANT)
#undef FRAME_EVENT_CONSTANT
}  // namespace event

}  // namespace frame
