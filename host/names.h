// The names a scenario may use for tokens and events: every row of frame/token_list.h, with
// its number and meaning.
#pragma once

#include <string>
#include <vector>

#include "frame/records.h"

namespace host {

struct NamedId {
    const char* name;
    frame::u32 number;
    const char* meaning;
};

const std::vector<NamedId>& token_names();
const std::vector<NamedId>& event_names();

// A token or event by name, or by number (tokens 1 to 0xFFFF, events from 0x10000).
bool token_by_name(const std::string& name, frame::u32& token);
bool event_by_name(const std::string& name, frame::u32& event);
// The event's name, or "" when it has none.
std::string event_name(frame::u32 event);

}  // namespace host
