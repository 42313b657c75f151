// Opening modules on the native build: ELF shared objects, their bitmaps in the folder
// "<GaugeName>.bitmaps" beside them.
#include <dirent.h>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>

#include "host/dib.h"
#include "host/library.h"

namespace host {
namespace {

// The first `most` bytes of a file (all of it by default) in one read, and the file's length.
std::vector<std::uint8_t> read_file(const std::string& path, std::size_t most = SIZE_MAX,
                                    std::size_t* length = nullptr) {
    // An empty result covers every failure as well as an empty file, so callers judge by the size.
    // The length is written once the file has a size above zero and is left alone otherwise.
    std::vector<std::uint8_t> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        const std::size_t size = static_cast<std::size_t>(st.st_size);
        if (length) *length = size;
        // The cap applies to the buffer but not to the reported length: a 100-byte file read with
        // most = 10 gives 10 bytes and a length of 100.
        bytes.resize(size < most ? size : most);
        std::size_t got = 0;
        // A read may return fewer bytes than asked for, so it is repeated from where the last one
        // stopped. Zero means the file ended early, a negative value an error, and both end the
        // loop.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // Drops the zero bytes that resize put in for data that never arrived. file_fault compares
        // this size with the size from stat to notice a partial read.
        bytes.resize(got);
    }
    ::close(fd);
    return bytes;
}

// Takes off a trailing ".gau" when something stands before it, so "mods/Alt.gau" gives
// "mods/Alt.bitmaps". Any other path just gets the suffix added.
std::string bitmap_folder(const std::string& module_path) {
    std::string stem = module_path;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".gau") == 0) stem.resize(stem.size() - 4);
    return stem + ".bitmaps";
}

// The id is written as at least four upper-case hex digits: 300 becomes "012C.bmp". An id above
// FFFF takes up to eight digits, which still fits the buffer with the suffix and the closing zero.
std::string bitmap_file(const std::string& folder, std::uint32_t id) {
    char name[16];
    std::snprintf(name, sizeof name, "%04X.bmp", id);
    return folder + "/" + name;
}

// What the system loader would trust about the file, checked first so that a cut or foreign
// file is refused instead of faulting inside the loader: a regular file holding a whole 32-bit
// x86 ELF shared object, every program header, segment and section within the file.
std::string file_fault(const std::string& path) {
    // The result is the first fault found, worded to follow a module name or path, or an empty
    // string when every check passes.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::string("cannot be loaded: ") + std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "is not a file";
    std::vector<std::uint8_t> file = read_file(path);
    // A failed read gives a short or empty buffer, which differs from the size in stat. An empty
    // file passes here and is refused by the ELF header check below.
    if (file.size() != static_cast<std::uint64_t>(st.st_size)) return "cannot be read whole";
    if (file.size() >= 2 && file[0] == 'M' && file[1] == 'Z')
        return "is a Windows module, made by the windows build; this command loads the native build's modules";
    // The size is tested first because both the comparison and the header copy below read these
    // bytes.
    if (file.size() < sizeof(Elf32_Ehdr) || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0)
        return "is not an ELF file";
    Elf32_Ehdr eh;
    std::memcpy(&eh, file.data(), sizeof eh);
    if (file[EI_CLASS] != ELFCLASS32 || file[EI_DATA] != ELFDATA2LSB || eh.e_machine != EM_386)
        return "is not a 32-bit x86 ELF file";
    if (eh.e_type != ET_DYN) return "is not a shared object";
    const std::uint64_t size = file.size();
    // Compares without adding offset and length, so huge values cannot wrap round. With size 100,
    // offset 90 and length 20, the test is 20 <= 10 and fails.
    auto within = [&](std::uint64_t offset, std::uint64_t length) { return offset <= size && length <= size - offset; };
    // The entry size must match the struct because the loop below steps by sizeof(Elf32_Phdr).
    if (eh.e_phentsize != sizeof(Elf32_Phdr) || eh.e_phnum == 0 ||
        !within(eh.e_phoff, std::uint64_t(eh.e_phnum) * sizeof(Elf32_Phdr)))
        return "is cut short or broken: its program headers lie outside the file";
    for (int i = 0; i < eh.e_phnum; ++i) {
        Elf32_Phdr ph;
        std::memcpy(&ph, file.data() + eh.e_phoff + i * sizeof(Elf32_Phdr), sizeof ph);
        // A loaded segment may take more memory than it has file bytes, the rest being zero-filled
        // data, but never less.
        if (!within(ph.p_offset, ph.p_filesz) || (ph.p_type == PT_LOAD && ph.p_filesz > ph.p_memsz))
            return "is cut short or broken: a segment lies outside the file";
    }
    // Section headers are not needed for loading, so a file stripped of them passes. exports()
    // finds no names in such a file.
    if (eh.e_shnum) {
        if (eh.e_shentsize != sizeof(Elf32_Shdr) || !within(eh.e_shoff, std::uint64_t(eh.e_shnum) * sizeof(Elf32_Shdr)))
            return "is cut short or broken: its section headers lie outside the file";
        for (int i = 0; i < eh.e_shnum; ++i) {
            Elf32_Shdr sh;
            std::memcpy(&sh, file.data() + eh.e_shoff + i * sizeof(Elf32_Shdr), sizeof sh);
            // SHT_NOBITS sections such as .bss take no room in the file, so their offset and size
            // describe no file range.
            if (sh.sh_type != SHT_NOBITS && !within(sh.sh_offset, sh.sh_size))
                return "is cut short or broken: a section lies outside the file";
        }
    }
    return "";
}

}  // namespace

std::unique_ptr<Library> Library::open(const std::string& path, std::string* error) {
    if (std::string fault = file_fault(path); !fault.empty()) {
        if (error) *error = fault;
        return nullptr;
    }
    // RTLD_NOW resolves every function at once, so a missing symbol fails here and not at its
    // first call. RTLD_LOCAL keeps the module's names from satisfying lookups of libraries loaded
    // later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        if (error) *error = std::string("cannot be loaded: ") + (why ? why : "unknown reason");
        return nullptr;
    }
    // From here the Library owns the handle, and its destructor closes it.
    std::unique_ptr<Library> library(new Library);
    library->handle_ = handle;
    library->path_ = path;
    return library;
}

Library::~Library() {
    if (handle_) dlclose(handle_);
}

// dlsym searches the module and the libraries it depends on, and gives null when none has the
// name. The pointer is good only while this Library lives.
void* Library::symbol(const char* name) const { return dlsym(handle_, name); }

// The defined global symbols of the file's dynamic symbol table.
std::vector<std::pair<std::string, std::uint32_t>> Library::exports(std::string* error) const {
    std::vector<std::pair<std::string, std::uint32_t>> names;
    // Read again from disk because the section headers that lead to the symbol table are not
    // normally part of the loaded segments.
    std::vector<std::uint8_t> file = read_file(path_);
    // Returns a fresh empty list, so names gathered before a broken entry are dropped and the
    // caller never gets half a table.
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return std::vector<std::pair<std::string, std::uint32_t>>{};
    };
    if (file.size() < sizeof(Elf32_Ehdr) || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0 ||
        file[EI_CLASS] != ELFCLASS32)
        return fail("is not a 32-bit ELF file");
    Elf32_Ehdr eh;
    std::memcpy(&eh, file.data(), sizeof eh);
    if (eh.e_shoff + std::size_t(eh.e_shnum) * sizeof(Elf32_Shdr) > file.size()) return fail("has a broken ELF header");
    std::vector<Elf32_Shdr> sections(eh.e_shnum);
    std::memcpy(sections.data(), file.data() + eh.e_shoff, sections.size() * sizeof(Elf32_Shdr));
    for (const Elf32_Shdr& s : sections) {
        // The sh_link field of a dynamic symbol table is the index of the section holding its
        // names, so it must be a valid index before it is used.
        if (s.sh_type != SHT_DYNSYM || s.sh_link >= sections.size()) continue;
        const Elf32_Shdr& strings = sections[s.sh_link];
        if (s.sh_offset + s.sh_size > file.size() || strings.sh_offset + strings.sh_size > file.size())
            return fail("has a broken symbol table");
        // Takes whole entries only: with 16-byte symbols, a section of 40 bytes yields two.
        for (std::size_t off = 0; off + sizeof(Elf32_Sym) <= s.sh_size; off += sizeof(Elf32_Sym)) {
            Elf32_Sym sym;
            std::memcpy(&sym, file.data() + s.sh_offset + off, sizeof sym);
            const int bind = ELF32_ST_BIND(sym.st_info);
            const int type = ELF32_ST_TYPE(sym.st_info);
            // An undefined section index marks a symbol the module imports. Weak definitions count
            // as exports too, since they can be looked up like global ones.
            if (sym.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            if (type != STT_OBJECT && type != STT_FUNC && type != STT_NOTYPE) continue;
            if (ELF32_ST_VISIBILITY(sym.st_other) != STV_DEFAULT) continue;
            if (sym.st_name >= strings.sh_size) return fail("has a broken symbol name");
            const char* name = reinterpret_cast<const char*>(file.data() + strings.sh_offset + sym.st_name);
            // The name may run no further than the end of the string table, even if its closing
            // zero is absent. The second value is 0 because ELF symbols have no ordinals.
            names.emplace_back(std::string(name, strnlen(name, strings.sh_size - sym.st_name)), 0);
        }
    }
    return names;
}

std::vector<BitmapInfo> Library::bitmaps(bool with_pixels, std::string* error) const {
    std::vector<BitmapInfo> found;
    const std::string folder = bitmap_folder(path_);
    DIR* dir = opendir(folder.c_str());
    // A missing folder means a module without bitmaps and is not reported as an error.
    if (!dir) return found;
    while (dirent* entry = readdir(dir)) {
        unsigned id = 0;
        char rest[8] = {};
        // In an eight-character name such as "012C.bmp" the scan takes "012C" as the id and ".bmp"
        // as the rest. The length check keeps out "." and ".." and longer names.
        if (std::strlen(entry->d_name) != 8 || std::sscanf(entry->d_name, "%4X%7s", &id, rest) != 2 ||
            std::strcmp(rest, ".bmp") != 0)
            continue;
        // One bad bitmap does not end the search. The list keeps the others, in the folder's own
        // order, and error holds the last failure.
        if (auto info = bitmap(id, with_pixels))
            found.push_back(*info);
        else if (error)
            *error = std::string("unreadable bitmap ") + entry->d_name;
    }
    closedir(dir);
    return found;
}

std::optional<BitmapInfo> Library::bitmap(std::uint32_t id, bool with_pixels) const {
    const std::string path = bitmap_file(bitmap_folder(path_), id);
    std::optional<BitmapInfo> info;
    if (with_pixels) {
        std::vector<std::uint8_t> file = read_file(path);
        info = parse_bmp_file(file.data(), file.size(), true);
    } else {
        // Without pixels only the header is read, but the full file length goes along to the
        // parser. A file shorter than the header gives no bitmap.
        std::size_t length = 0;
        std::vector<std::uint8_t> header = read_file(path, BmpHeaderSize, &length);
        if (header.size() == BmpHeaderSize) info = parse_bmp_header(header.data(), length);
    }
    // The id comes from the file name, not from the file's contents.
    if (info) info->id = id;
    return info;
}

// This build reports neither a version nor imports, and both calls leave the error untouched.
std::optional<VersionInfo> Library::version(std::string*) const { return std::nullopt; }
std::vector<Import> Library::imports(std::string*) const { return {}; }

// Makes the same checks as Library::open but hands out the bare handle, which the caller must give
// to close_plain_library.
void* open_plain_library(const std::string& path, std::string* error) {
    if (std::string fault = file_fault(path); !fault.empty()) {
        if (error) *error = path + " " + fault;
        return nullptr;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && error) *error = dlerror();
    return handle;
}
void* plain_library_symbol(void* library, const char* name) { return dlsym(library, name); }
void close_plain_library(void* library) { dlclose(library); }
bool plain_library_loaded(const std::string& path) {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking never
    // loads it.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (handle) dlclose(handle);  // the reference RTLD_NOLOAD took
    return handle != nullptr;
}

}  // namespace host
