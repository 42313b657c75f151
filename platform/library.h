// What a module needs of the operating system: loading a library by name, finding an entry
// point in it, freeing it, and finding a library that is already loaded. The windows build
// calls the system's own services; the native build stands in for them over dlopen.
#pragma once

namespace platform {

using LibraryHandle = void*;
using Entry = void (*)();

LibraryHandle load_library(const char* name);      // null when not found
Entry find_entry(LibraryHandle library, const char* name);  // null when not found
void free_library(LibraryHandle library);
LibraryHandle loaded_library(const char* name);    // null when not loaded

}  // namespace platform
