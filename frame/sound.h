// The binding of the outside sound module "GaugeSound": its handle and the entry points the
// gauges call. A missing module or entry means no sound; everything else goes on.
#pragma once

#include "platform/library.h"

namespace frame::sound {

using PlayFn = void (*)(const char* path, const char* id, int loop);  // the caller removes the arguments
using StopFn = void (*)(const char* id);
using TerminateFn = void (*)();

struct Binding {
    platform::LibraryHandle handle;
    PlayFn play;
    StopFn stop;
    TerminateFn terminate;
};

extern Binding binding;

// Standard binding, at every ServiceMessageBind: load, then (after the root element is saved)
// look up the entries.
void load();
void look_up_entries();
void look_up_all_entries();  // with "TerminateSounds"
// The attitude director's binding: load only while no handle is held; re-acquire the already
// loaded module at every refresh and before release; call its terminate entry before freeing.
void load_once();
void reacquire();
void terminate();
// At ServiceMessageRelease. The binding is cleared, so that no later call reaches a freed module.
void release();

}  // namespace frame::sound
