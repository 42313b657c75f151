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
    // 1 while the handle carries a reference this module's own load took: a handle found
    // already loaded carries none, and only a reference the module took may it free.
    int holds_reference;
};

extern Binding binding;

// Standard binding, at every ServiceMessageBind: load, then (after the root element is saved)
// look up the entries.
void load();
void look_up_entries();
void look_up_all_entries();  // with "TerminateSounds"
// The attitude director's binding: load only while no reference of its own is held; re-acquire
// the already loaded module at every refresh and before release; call its terminate entry
// before freeing, and free only a reference its own load took.
void load_once();
void reacquire();
void terminate();
// At ServiceMessageRelease. The binding is cleared, so that no later call reaches a freed module.
void release();

}  // namespace frame::sound
