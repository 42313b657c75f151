// The stand-in sound module's record of the calls it received, shared with the host. Fixed
// size: the stand-in allocates nothing, so that module calls into it stay free of the heap.
#pragma once

#include <cstdint>

namespace host {

struct SoundLogEntry {
    std::int32_t kind;  // 0 play, 1 stop, 2 terminate
    std::int32_t loop;
    char path[96];
    char id[32];
};

struct SoundLog {
    std::uint32_t count;
    std::uint32_t dropped;
    SoundLogEntry entries[512];
};

}  // namespace host
