/*
 * Turns the rows of the token and event lists into tables and searches them by name or number. A
 * name is looked up first, and the text is read as a number only when no row matches.
 */
#include "host/names.h"

#include "frame/token_list.h"
#include "host/text_file.h"

namespace host {

// Makes each list row one initializer; #name turns its identifier into the text that lookups
// compare.
#define HOST_NAMED_ID(name, number, meaning) {#name, number, meaning},

const std::vector<NamedId>& token_names() {
    static const std::vector<NamedId> names = {FRAME_TOKEN_LIST(HOST_NAMED_ID)};
    return names;
}

const std::vector<NamedId>& event_names() {
    static const std::vector<NamedId> names = {FRAME_EVENT_LIST(HOST_NAMED_ID)};
    return names;
}

#undef HOST_NAMED_ID

namespace {

bool by_name(const std::vector<NamedId>& names, const std::string& name, frame::u32& number) {
    for (const NamedId& n : names)
        if (name == n.name) {
            number = n.number;
            return true;
        }
    return false;
}

}  // namespace

bool token_by_name(const std::string& name, frame::u32& token) {
    if (by_name(token_names(), name, token)) return true;
    long long number = 0;
    // Tokens end where events begin: the text 65536 is refused here but is in range for
    // event_by_name. On failure the caller's token is left unchanged.
    if (!parse_int(name, number) || number <= 0 || number > 0xFFFF) return false;
    token = static_cast<frame::u32>(number);
    return true;
}

bool event_by_name(const std::string& name, frame::u32& event) {
    if (by_name(event_names(), name, event)) return true;
    long long number = 0;
    if (!parse_int(name, number) || number < 0x10000 || number > 0xFFFFFFFFLL) return false;
    event = static_cast<frame::u32>(number);
    return true;
}

std::string event_name(frame::u32 event) {
    for (const NamedId& n : event_names())
        if (n.number == event) return n.name;
    return "";
}

}  // namespace host
