// The native stand-in for the system's library loading. A bare name is looked up as
// "<name>.so" the way the system looks up "<name>.dll": a library already loaded under that
// name is found first, then the loader's usual search.
#include "platform/library.h"

#include <dlfcn.h>

namespace platform {
namespace {

// Builds "<name>.so" into a fixed buffer; a name too long for it is not found.
bool library_file_name(const char* name, char (&file)[256]) {
    unsigned i = 0;
    for (; name[i]; ++i) {
        if (i + 4 >= sizeof file) return false;
        file[i] = name[i];
    }
    file[i++] = '.';
    file[i++] = 's';
    file[i++] = 'o';
    file[i] = '\0';
    return true;
}

}  // namespace

LibraryHandle load_library(const char* name) {
    char file[256];
    if (!name || !library_file_name(name, file)) return nullptr;
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

Entry find_entry(LibraryHandle library, const char* name) {
    if (!library || !name) return nullptr;
    return reinterpret_cast<Entry>(dlsym(library, name));
}

void free_library(LibraryHandle library) {
    if (library) dlclose(library);
}

LibraryHandle loaded_library(const char* name) {
    char file[256];
    if (!name || !library_file_name(name, file)) return nullptr;
    LibraryHandle handle = dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    // The system's call does not take a reference; give back the one RTLD_NOLOAD took.
    if (handle) dlclose(handle);
    return handle;
}

}  // namespace platform
