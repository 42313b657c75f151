#include "frame/sound.h"

#include "frame/gauge.h"

namespace frame::sound {

constinit Binding binding = {};

namespace {

constexpr const char* ModuleName = "GaugeSound";

template <class Fn>
Fn entry(const char* name) {
    // A null handle would name the host's own executable to the system; look nothing up.
    if (!binding.handle) return nullptr;
    return reinterpret_cast<Fn>(platform::find_entry(binding.handle, name));
}

}  // namespace

void load() {
    binding.handle = platform::load_library(ModuleName);
    binding.holds_reference = binding.handle ? 1 : 0;
}

void look_up_entries() {
    binding.play = entry<PlayFn>("GaugePlaySound");
    binding.stop = entry<StopFn>("GaugeStopSound");
}

void look_up_all_entries() {
    look_up_entries();
    binding.terminate = entry<TerminateFn>("TerminateSounds");
}

// A handle found already loaded (by a refresh) is no handle of the module's own: it carries no
// reference and may be stale by now, so it does not stand in for the load.
void load_once() {
    if (!binding.handle || !binding.holds_reference) load();
}

// The module found already loaded is the one a reference held keeps loaded, so a held
// reference stays held; a load here takes a new one only where none is held.
void reacquire() {
    binding.handle = platform::loaded_library(ModuleName);
    if (!binding.handle) load();
    look_up_all_entries();
}

void terminate() {
    if (binding.handle && binding.terminate) binding.terminate();
}

void release() {
    if (binding.handle && binding.holds_reference) platform::free_library(binding.handle);
    binding = Binding{};
}

}  // namespace frame::sound

namespace frame {

void play_sound(const char* path) { play_sound(path, "", 0); }

void play_sound(const char* path, const char* id, i32 loop) {
    if (sound::binding.handle && sound::binding.play) sound::binding.play(path, id, loop);
}

void stop_sound(const char* id) {
    if (sound::binding.handle && sound::binding.stop) sound::binding.stop(id);
}

}  // namespace frame
