// Opening modules on the windows build: the system loads the PE file; the host reads its
// export and import directories and its resources straight from the loaded image.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "host/dib.h"
#include "host/library.h"

extern "C" {
// Declared by hand in place of the Windows headers, with module handles as plain void pointers.
// The __stdcall must stay: in 32-bit code these functions take their arguments off the stack
// themselves.
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) int __stdcall FreeLibrary(void* module);
__declspec(dllimport) unsigned long __stdcall GetLastError();
}

namespace host {
namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

// Puts the value together byte by byte, low byte first, so the address need not be aligned: 4C 01
// gives 0x14C.
u16 u16_at(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
// The top byte is widened to u32 before the shift, as a byte of 0x80 or more would not fit a
// signed int after moving up 24 bits.
u32 u32_at(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | u32(p[3]) << 24; }

// A path as the system takes it: a Unix path is reached through drive Z:.
std::string system_path(const std::string& path) {
    // For example "/mods/Alt.gau" becomes "Z:\mods\Alt.gau", while a relative path only has its
    // slashes turned.
    std::string out = path;
    if (!out.empty() && out[0] == '/') out = "Z:" + out;
    for (char& c : out)
        if (c == '/') c = '\\';
    return out;
}

// The loaded image: base address, and the data directories of its optional header.
struct Image {
    // Points into the module's own memory and is not owned, so an Image is of use only while the
    // module stays loaded.
    const u8* base = nullptr;
    u32 image_size = 0;
    // Addresses here are offsets from base in the loaded image, not in the file. Directories the
    // header does not list stay zero.
    u32 directory_rva[16] = {};
    u32 directory_size[16] = {};

    bool read(void* handle) {
        // A module handle on Windows is the address at which its image is mapped.
        base = static_cast<const u8*>(handle);
        if (!base || base[0] != 'M' || base[1] != 'Z') return false;
        // The DOS header keeps the offset of the PE signature at 0x3C. The optional header follows
        // the 4-byte signature and the 20-byte file header, which makes the 24 below.
        const u8* pe = base + u32_at(base + 0x3C);
        if (std::memcmp(pe, "PE\0\0", 4) != 0) return false;
        const u8* optional = pe + 24;
        if (u16_at(optional) != 0x10B) return false;  // a 32-bit image
        image_size = u32_at(optional + 56);
        const u32 count = u32_at(optional + 92);
        // The count comes from the header and is capped at the size of the arrays. Each entry is 8
        // bytes, address then size, so the resource directory, index 2, is read at 112 and 116.
        for (u32 i = 0; i < count && i < 16; ++i) {
            directory_rva[i] = u32_at(optional + 96 + 8 * i);
            directory_size[i] = u32_at(optional + 100 + 8 * i);
        }
        return true;
    }
    // An address equal to image_size is already outside and gives null. Address 0 gives the base
    // itself, so null alone does not show that a directory is absent.
    const u8* at(u32 rva) const { return rva < image_size ? base + rva : nullptr; }
    std::string text(u32 rva) const {
        // A name is cut at 256 bytes if no zero comes sooner, and an address outside the image
        // gives an empty string.
        const u8* p = at(rva);
        return p ? std::string(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), 256)) : "";
    }
};

// These three index the data directories, whose order the PE format fixes. The two below are the
// system's resource type numbers.
constexpr int ExportDirectory = 0;
constexpr int ImportDirectory = 1;
constexpr int ResourceDirectory = 2;
constexpr u32 ResourceTypeBitmap = 2;
constexpr u32 ResourceTypeVersion = 16;

// One leaf of the resource tree.
struct Resource {
    u32 type, id, language;
    // Points into the loaded image, and is null when the leaf's address lies outside it.
    const u8* data;
    u32 size;
};

// Walks the three levels of the tree, type, id and language, and lists each leaf. Offsets between
// levels count from the root of the tree, but the data address in a leaf counts from the image
// base.
std::vector<Resource> resources(const Image& image) {
    std::vector<Resource> found;
    const u8* root = image.at(image.directory_rva[ResourceDirectory]);
    if (!root || !image.directory_size[ResourceDirectory]) return found;
    auto entries = [&](const u8* dir, auto&& visit) {
        // A directory counts its named and its numbered entries apart, and they follow each other
        // after a 16-byte header. A named entry has the top bit set in its first field, so it
        // never equals a plain type or id.
        const u32 count = u32(u16_at(dir + 12)) + u16_at(dir + 14);
        for (u32 i = 0; i < count; ++i) {
            const u8* entry = dir + 16 + 8 * i;
            visit(u32_at(entry), u32_at(entry + 4));
        }
    };
    entries(root, [&](u32 type, u32 type_offset) {
        // The top bit of the offset marks a further directory, and the rest is its place from the
        // root: 0x80000030 leads to root + 0x30. The first two levels must have it and the third
        // must not, or the entry is skipped.
        if (!(type_offset & 0x80000000)) return;
        entries(root + (type_offset & 0x7FFFFFFF), [&](u32 id, u32 id_offset) {
            if (!(id_offset & 0x80000000)) return;
            entries(root + (id_offset & 0x7FFFFFFF), [&](u32 language, u32 leaf_offset) {
                if (leaf_offset & 0x80000000) return;
                const u8* leaf = root + leaf_offset;
                found.push_back({type, id, language, image.at(u32_at(leaf)), u32_at(leaf + 4)});
            });
        });
    });
    return found;
}

// A block of the version resource: length, value length, type, key, value, children.
struct VersionBlock {
    std::string key;
    // This and the other pointers lead into the resource data, so a block holds no copy of its
    // value or children.
    const u8* value = nullptr;
    u32 value_length = 0;  // bytes
    bool text = false;
    const u8* children = nullptr;
    const u8* end = nullptr;
};

// Turns UTF-16 into one byte per unit, writing '?' for any unit above 0xFF: 41 00 AC 20 gives
// "A?". It stops at a zero unit or at the limit, and after is set two bytes past the stop, just
// beyond the terminator when there is one.
std::string narrow(const u8* wide, const u8* limit, const u8** after) {
    std::string out;
    const u8* p = wide;
    while (p + 1 < limit && (p[0] || p[1])) {
        out.push_back(p[1] ? '?' : static_cast<char>(p[0]));
        p += 2;
    }
    *after = p + 2;
    return out;
}

// Rounds up to a multiple of 4 counted from base, not from address zero: offset 6 becomes 8 and 8
// stays. Every caller must pass the start of the whole resource as base, even for nested blocks.
const u8* align4(const u8* base, const u8* p) { return base + ((p - base + 3) & ~3); }

// Fills the block from the bytes at p and returns false if it does not fit below limit. A block
// refused half way may be partly filled, so callers use it only after true.
bool read_block(const u8* base, const u8* p, const u8* limit, VersionBlock& block) {
    if (p + 6 > limit) return false;
    const u16 length = u16_at(p);
    const u16 value_length = u16_at(p + 2);
    const u16 type = u16_at(p + 4);
    // The length covers the whole block, children included, but not the padding before the next
    // one.
    block.end = p + length;
    // Refusing lengths under the 6-byte header also ensures that each block ends beyond its start,
    // without which the loops in version() could stand still.
    if (length < 6 || block.end > limit) return false;
    const u8* after_key;
    block.key = narrow(p + 6, block.end, &after_key);
    block.value = align4(base, after_key);
    block.text = type == 1;
    // Text values are counted in 16-bit units and others in bytes, so a text length of 5 means 10
    // bytes.
    block.value_length = type == 1 ? value_length * 2u : value_length;
    // The last block of a list is not padded: its value may end two bytes short of a 4-byte
    // boundary, right at the end of the block.
    const u8* value_end = block.value + block.value_length;
    if (value_end > block.end) return false;
    block.children = align4(base, value_end);
    // Rounding up can pass the end of a block without children. Pulled back to the end, the range
    // from children to end is empty and the caller's loop does not run.
    if (block.children > block.end) block.children = block.end;
    return true;
}

// What the system loader would trust about the file, checked first: a regular file holding a
// whole 32-bit PE image, its headers and every section's data within the file.
std::string file_fault(const std::string& path) {
    // The error_code forms do not throw, so a path that cannot be examined comes back as a plain
    // refusal.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return "cannot be loaded: no such file";
    if (!std::filesystem::is_regular_file(path, ec)) return "is not a file";
    std::ifstream in(path, std::ios::binary);
    std::vector<u8> file{std::istreambuf_iterator<char>(in), {}};
    if (!in.eof() && in.fail()) return "cannot be read whole";
    // The literal is split because "\x7FE" would be read as one longer hex escape.
    if (file.size() >= 4 && std::memcmp(file.data(), "\x7F" "ELF", 4) == 0)
        return "is a native module, made by the native build; this command loads the windows build's modules";
    const std::uint64_t size = file.size();
    auto within = [&](std::uint64_t offset, std::uint64_t length) { return offset <= size && length <= size - offset; };
    // 0x40 is the size of the DOS header, so this check must come before the read at 0x3C.
    if (size < 0x40 || file[0] != 'M' || file[1] != 'Z') return "is not a PE image";
    const u32 pe = u32_at(file.data() + 0x3C);
    // The 24 bytes take in the signature and the file header, which keeps the reads at pe + 4, + 6
    // and + 20 inside the buffer.
    if (!within(pe, 24) || std::memcmp(file.data() + pe, "PE\0\0", 4) != 0) return "is not a PE image";
    const u16 sections = u16_at(file.data() + pe + 6);
    const u16 optional_size = u16_at(file.data() + pe + 20);
    if (u16_at(file.data() + pe + 4) != 0x14C) return "is not a 32-bit x86 PE image";
    // The section table follows the optional header directly: with pe at 0x80 and an optional size
    // of 0xE0 it starts at 0x178. The sum is made in 64 bits so that it cannot wrap.
    const std::uint64_t table = std::uint64_t(pe) + 24 + optional_size;
    if (!within(pe + 24, optional_size) || !within(table, std::uint64_t(sections) * 40))
        return "is cut short or broken: its headers lie outside the file";
    for (u16 i = 0; i < sections; ++i) {
        // Each section header takes 40 bytes, with the size of its file data at 16 and the offset
        // of that data at 20.
        const u8* section = file.data() + table + 40u * i;
        if (!within(u32_at(section + 20), u32_at(section + 16)))
            return "is cut short or broken: a section lies outside the file";
    }
    return "";
}

}  // namespace

std::unique_ptr<Library> Library::open(const std::string& path, std::string* error) {
    if (std::string fault = file_fault(path); !fault.empty()) {
        if (error) *error = fault;
        return nullptr;
    }
    void* handle = LoadLibraryA(system_path(path).c_str());
    if (!handle) {
        if (error) *error = "cannot be loaded (system error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    std::unique_ptr<Library> library(new Library);
    library->handle_ = handle;
    library->path_ = path;
    return library;
}

Library::~Library() {
    // Unmaps the image once its last reference is gone, so pointers from symbol() must not be used
    // after this.
    if (handle_) FreeLibrary(handle_);
}

void* Library::symbol(const char* name) const { return GetProcAddress(handle_, name); }

std::vector<std::pair<std::string, std::uint32_t>> Library::exports(std::string* error) const {
    std::vector<std::pair<std::string, std::uint32_t>> names;
    Image image;
    if (!image.read(handle_)) {
        if (error) *error = "is not a 32-bit PE image";
        return names;
    }
    const u8* dir = image.at(image.directory_rva[ExportDirectory]);
    if (!dir || !image.directory_size[ExportDirectory]) return names;
    const u32 ordinal_base = u32_at(dir + 16);
    const u32 functions = u32_at(dir + 20);
    const u32 named = u32_at(dir + 24);
    // The names and the name ordinals are parallel lists: entry i of the second is the index into
    // the function table for name i.
    const u8* function_rvas = image.at(u32_at(dir + 28));
    const u8* name_rvas = image.at(u32_at(dir + 32));
    const u8* name_ordinals = image.at(u32_at(dir + 36));
    // Marks the functions already listed by name, so that the last loop adds only the rest.
    std::vector<bool> has_name(functions, false);
    for (u32 i = 0; i < named && name_rvas && name_ordinals; ++i) {
        const u16 index = u16_at(name_ordinals + 2 * i);
        if (index < functions) has_name[index] = true;
        // The table holds plain indexes, and the ordinal base turns them into ordinals: base 1 and
        // index 0 give 1.
        names.emplace_back(image.text(u32_at(name_rvas + 4 * i)), ordinal_base + index);
    }
    // An entry exported by ordinal alone counts as an export as well.
    for (u32 i = 0; i < functions && function_rvas; ++i)
        if (!has_name[i] && u32_at(function_rvas + 4 * i))
            names.emplace_back(std::string("#").append(std::to_string(ordinal_base + i)), ordinal_base + i);
    return names;
}

std::vector<BitmapInfo> Library::bitmaps(bool with_pixels, std::string* error) const {
    std::vector<BitmapInfo> found;
    Image image;
    if (!image.read(handle_)) return found;
    // Each language version of a bitmap is a leaf of its own, so one id can appear more than once
    // in the result.
    for (const Resource& r : resources(image)) {
        if (r.type != ResourceTypeBitmap) continue;
        // Data outside the image is treated like data that does not parse: it is reported and
        // skipped, and error keeps the last such id.
        auto info = r.data ? parse_dib(r.data, r.size, with_pixels) : std::nullopt;
        if (!info) {
            if (error) *error = "unreadable bitmap resource " + std::to_string(r.id);
            continue;
        }
        info->id = r.id;
        found.push_back(*info);
    }
    return found;
}

std::optional<BitmapInfo> Library::bitmap(std::uint32_t id, bool with_pixels) const {
    Image image;
    if (!image.read(handle_)) return std::nullopt;
    for (const Resource& r : resources(image)) {
        // The first leaf with this id and with data decides, whatever its language. If it does not
        // parse, later ones are not tried.
        if (r.type != ResourceTypeBitmap || r.id != id || !r.data) continue;
        auto info = parse_dib(r.data, r.size, with_pixels);
        if (info) info->id = id;
        return info;
    }
    return std::nullopt;
}

std::optional<VersionInfo> Library::version(std::string* error) const {
    Image image;
    if (!image.read(handle_)) return std::nullopt;
    for (const Resource& r : resources(image)) {
        if (r.type != ResourceTypeVersion || !r.data) continue;
        VersionInfo v;
        v.language = static_cast<u16>(r.language);
        VersionBlock root;
        const u8* limit = r.data + r.size;
        // read_block must come first, since it fills root and keeps its value inside the resource.
        // The 52 bytes are the system's fixed version record, which opens with the signature
        // tested here.
        if (!read_block(r.data, r.data, limit, root) || root.key != "VS_VERSION_INFO" || root.value_length < 52 ||
            u32_at(root.value) != 0xFEEF04BD) {
            if (error) *error = "broken version resource";
            return std::nullopt;
        }
        v.file_version_ms = u32_at(root.value + 8);
        v.file_version_ls = u32_at(root.value + 12);
        v.product_version_ms = u32_at(root.value + 16);
        v.product_version_ls = u32_at(root.value + 20);
        v.file_os = u32_at(root.value + 32);
        v.file_type = u32_at(root.value + 36);
        // Three nested walks go from the info blocks to their tables and on to the strings. An
        // unreadable block ends only the walk it is in, and what was gathered before it is kept.
        for (const u8* p = root.children; p < root.end;) {
            VersionBlock info;
            if (!read_block(r.data, p, root.end, info)) break;
            for (const u8* q = info.children; q < info.end;) {
                VersionBlock table;
                if (!read_block(r.data, q, info.end, table)) break;
                if (info.key == "StringFileInfo") {
                    // With several string tables the last key remains, while the strings of all of
                    // them are collected.
                    v.string_table_key = table.key;
                    for (const u8* s = table.children; s < table.end;) {
                        VersionBlock string;
                        if (!read_block(r.data, s, table.end, string)) break;
                        const u8* after;
                        // An entry not marked as text keeps its key and gets an empty value.
                        std::string value = string.text ? narrow(string.value, string.end, &after) : "";
                        v.strings.emplace_back(string.key, value);
                        // The next block starts on a 4-byte boundary of the resource. Rounding may
                        // land beyond the table's end, which also ends the loop.
                        s = align4(r.data, string.end);
                    }
                } else if (info.key == "VarFileInfo" && table.key == "Translation" && table.value_length >= 4) {
                    // The value holds pairs of language and code page, of which the first is
                    // taken: 09 04 E4 04 gives 0x0409 and 1252.
                    v.translation_language = u16_at(table.value);
                    v.translation_code_page = u16_at(table.value + 2);
                }
                q = align4(r.data, table.end);
            }
            p = align4(r.data, info.end);
        }
        return v;
    }
    return std::nullopt;
}

std::vector<Import> Library::imports(std::string* error) const {
    std::vector<Import> found;
    Image image;
    if (!image.read(handle_)) {
        if (error) *error = "is not a 32-bit PE image";
        return found;
    }
    const u8* dir = image.at(image.directory_rva[ImportDirectory]);
    // Descriptors are 20 bytes each, one per imported library, and the list ends at one whose name
    // address is zero.
    for (; dir && u32_at(dir + 12); dir += 20) {
        const std::string library = image.text(u32_at(dir + 12));
        u32 thunks = u32_at(dir);  // the names; the other list holds the bound addresses
        if (!thunks) thunks = u32_at(dir + 16);
        for (const u8* t = image.at(thunks); t && u32_at(t); t += 4) {
            const u32 thunk = u32_at(t);
            // The top bit marks an import by ordinal, so 0x80000005 becomes "#5". Otherwise the
            // value is the address of a 2-byte hint with the name behind it, hence the + 2.
            if (thunk & 0x80000000)
                found.push_back({library, std::string("#").append(std::to_string(thunk & 0xFFFF))});
            else
                found.push_back({library, image.text(thunk + 2)});
        }
    }
    return found;
}

// The caller owns the returned handle and must end it with close_plain_library. A null result
// means failure, with the reason in error if one was passed.
void* open_plain_library(const std::string& path, std::string* error) {
    if (std::string fault = file_fault(path); !fault.empty()) {
        if (error) *error = path + " " + fault;
        return nullptr;
    }
    void* handle = LoadLibraryA(system_path(path).c_str());
    if (!handle && error) *error = "system error " + std::to_string(GetLastError());
    return handle;
}
void* plain_library_symbol(void* library, const char* name) { return GetProcAddress(library, name); }
void close_plain_library(void* library) { FreeLibrary(library); }

}  // namespace host
