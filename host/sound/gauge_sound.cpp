// The stand-in for the outside sound module "GaugeSound": plays nothing, records every call.
#include "host/sound/sound_log.h"

#if defined(_WIN32)
#define SOUND_EXPORT __declspec(dllexport)
#else
#define SOUND_EXPORT __attribute__((visibility("default")))
#endif

namespace {

host::SoundLog log_of_calls;

void copy_text(char* to, unsigned size, const char* from) {
    unsigned i = 0;
    if (from)
        for (; from[i] && i + 1 < size; ++i) to[i] = from[i];
    to[i] = '\0';
}

void record(int kind, const char* path, const char* id, int loop) {
    if (log_of_calls.count >= sizeof log_of_calls.entries / sizeof log_of_calls.entries[0]) {
        ++log_of_calls.dropped;
        return;
    }
    host::SoundLogEntry& e = log_of_calls.entries[log_of_calls.count++];
    e.kind = kind;
    e.loop = loop;
    copy_text(e.path, sizeof e.path, path);
    // A null id is recorded as "(null)" so that a caller passing null instead of "" shows.
    copy_text(e.id, sizeof e.id, id ? id : "(null)");
}

}  // namespace

extern "C" {

SOUND_EXPORT void GaugePlaySound(const char* path, const char* id, int loop) { record(0, path, id, loop); }
SOUND_EXPORT void GaugeStopSound(const char* id) { record(1, nullptr, id, 0); }
SOUND_EXPORT void TerminateSounds() { record(2, nullptr, "", 0); }
SOUND_EXPORT host::SoundLog* GaugeSoundStandInLog() { return &log_of_calls; }
}
