// The native stand-in for the system's library loading. A bare name is looked up as
// "<name>.so" the way the system looks up "<name>.dll": a library already loaded under that
// name is found first, then the loader's usual search.
//
// Finding a loaded library or an entry point asks the loader, which searches every object it
// has loaded (and, for a library that is not loaded, the folders it loads from). A module that
// asks the same on every update (the attitude director re-acquires its sound module so) would
// pay that search each time. The answer can only change when a library is loaded or freed, and
// the loader counts the objects it has added and removed; so an answer is given again while
// both counts stand where they stood when it was found, and asked afresh once either moved.
#include "platform/library.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <cstring>

namespace platform {
namespace {

constexpr unsigned FileNameSize = 256;

// Builds "<name>.so" into a fixed buffer; a name too long for it is not found.
bool library_file_name(const char* name, char (&file)[FileNameSize]) {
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

// The loader's counts of objects added and removed so far; unknown where it does not report
// them, and then no answer is given again.
struct LoadCounts {
    unsigned long long adds;
    unsigned long long subs;
    bool known;
};

int read_load_counts(dl_phdr_info* info, std::size_t size, void* data) {
    auto* counts = static_cast<LoadCounts*>(data);
    if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof info->dlpi_subs)
        *counts = LoadCounts{info->dlpi_adds, info->dlpi_subs, true};
    return 1;  // every object reports the same counts: the first one is enough
}

LoadCounts load_counts() {
    LoadCounts counts{0, 0, false};
    dl_iterate_phdr(read_load_counts, &counts);
    return counts;
}

// One answer of the loader, with the counts it was found at and the name it was asked for
// (where it was asked from, to pass over the other answers quickly, and a copy, since that
// place may hold another name by now). Names longer than the copy are always asked afresh.
constexpr unsigned RememberedNameSize = 64;

struct Answer {
    LoadCounts counts;
    LibraryHandle library;  // the library asked in (entries) or found (libraries)
    Entry entry;
    const char* asked;
    char name[RememberedNameSize];
};

bool holds(const Answer& a, LoadCounts now, const char* name) {
    return a.counts.known && now.known && a.counts.adds == now.adds && a.counts.subs == now.subs &&
           std::strcmp(a.name, name) == 0;
}

void remember(Answer& a, LoadCounts now, const char* name, LibraryHandle library, Entry entry) {
    unsigned i = 0;
    for (; i < RememberedNameSize && name[i]; ++i) a.name[i] = name[i];
    if (i == RememberedNameSize) {
        a.counts.known = false;
        return;
    }
    a.name[i] = '\0';
    a.asked = name;
    a.counts = now;
    a.library = library;
    a.entry = entry;
}

// The last library found, and the last entries found (a module looks up a few by name).
constinit Answer found_library{};
constexpr unsigned RememberedEntries = 4;
constinit Answer found_entries[RememberedEntries]{};
constinit unsigned next_entry = 0;

}  // namespace

LibraryHandle load_library(const char* name) {
    char file[FileNameSize];
    if (!name || !library_file_name(name, file)) return nullptr;
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

Entry find_entry(LibraryHandle library, const char* name) {
    if (!library || !name) return nullptr;
    const LoadCounts now = load_counts();
    for (const Answer& a : found_entries)
        if (a.library == library && a.asked == name && holds(a, now, name)) return a.entry;
    const Entry entry = reinterpret_cast<Entry>(dlsym(library, name));
    remember(found_entries[next_entry], now, name, library, entry);
    next_entry = (next_entry + 1) % RememberedEntries;
    return entry;
}

void free_library(LibraryHandle library) {
    if (library) dlclose(library);
}

LibraryHandle loaded_library(const char* name) {
    if (!name) return nullptr;
    const LoadCounts now = load_counts();
    if (holds(found_library, now, name)) return found_library.library;
    char file[FileNameSize];
    LibraryHandle handle = nullptr;
    if (library_file_name(name, file)) {
        handle = dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        // The system's call does not take a reference; give back the one RTLD_NOLOAD took.
        if (handle) dlclose(handle);
    }
    remember(found_library, now, name, handle, nullptr);
    return handle;
}

}  // namespace platform
