/*
 * Hands each library call straight to the Windows service of the same purpose, adding no checks
 * and keeping no state.
 */
#include "platform/library.h"

// The four services of the system library the modules import.
extern "C" {
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) platform::Entry __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) int __stdcall FreeLibrary(void* module);
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
}

namespace platform {

LibraryHandle load_library(const char* name) { return LoadLibraryA(name); }
Entry find_entry(LibraryHandle library, const char* name) { return GetProcAddress(library, name); }
void free_library(LibraryHandle library) { FreeLibrary(library); }
// GetModuleHandleA takes no reference, so its result must not be passed to free_library.
LibraryHandle loaded_library(const char* name) { return GetModuleHandleA(name); }

}  // namespace platform
