// The code and data a module file carries, read from its section table: an ELF shared object
// on the native build, a PE DLL on the windows build. Counted are the module's own compiled
// code and data (text, read-only data, data, zero-filled data); not counted are its resources
// (bitmaps and version), the tables the loader links it by, and debugging sections.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace module_sizes {

// A default Size has read false, which sets a file that could not be parsed apart from one that
// really carries 0 bytes. Check read before using the sums, since of_pe can return partial ones
// with it unset.
struct Size {
    std::uint32_t code = 0;
    std::uint32_t data = 0;
    bool read = false;
    std::uint32_t total() const { return code + data; }
};

// Gives 0 when the four bytes do not all lie inside the file, so the parsers can follow offsets
// from a short file without checking each one. The bytes are taken in host order.
inline std::uint32_t read_u32(const std::vector<unsigned char>& file, std::size_t at) {
    std::uint32_t v = 0;
    if (at + 4 <= file.size()) std::memcpy(&v, file.data() + at, 4);
    return v;
}
inline std::uint16_t read_u16(const std::vector<unsigned char>& file, std::size_t at) {
    std::uint16_t v = 0;
    if (at + 2 <= file.size()) std::memcpy(&v, file.data() + at, 2);
    return v;
}

inline bool starts_with(const std::string& name, const char* prefix) {
    return name.compare(0, std::strlen(prefix), prefix) == 0;
}

// Walks the section headers by their 32-bit ELF offsets. Code is recognised by its flag, data by
// an explicit list of name prefixes, so loaded link tables such as .dynsym match neither and drop
// out.
inline Size of_elf(const std::vector<unsigned char>& file) {
    Size size;
    const std::uint32_t table = read_u32(file, 0x20);
    const std::uint16_t entry = read_u16(file, 0x2E);
    const std::uint16_t count = read_u16(file, 0x30);
    const std::uint16_t names_index = read_u16(file, 0x32);
    // A file cut off before these fields reads them as 0 and leaves here with read still false.
    if (entry < 40 || count == 0 || names_index >= count) return size;
    const std::uint32_t names = read_u32(file, table + names_index * entry + 0x10);
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t at = table + std::size_t{i} * entry;
        const std::uint32_t flags = read_u32(file, at + 0x08);
        const std::uint32_t bytes = read_u32(file, at + 0x14);
        const std::size_t name_at = names + read_u32(file, at);
        if (!(flags & 0x2) || name_at >= file.size()) continue;  // not loaded
        const std::string name(reinterpret_cast<const char*>(file.data() + name_at),
                               strnlen(reinterpret_cast<const char*>(file.data() + name_at), file.size() - name_at));
        // Tested before the names, so any executable section counts as code; the .data prefix
        // below also takes in .data.rel.ro.
        if (flags & 0x4)
            size.code += bytes;
        else if (starts_with(name, ".rodata") || starts_with(name, ".data") || starts_with(name, ".bss") ||
                 starts_with(name, ".init_array") || starts_with(name, ".fini_array"))
            size.data += bytes;
    }
    size.read = true;
    return size;
}

inline Size of_pe(const std::vector<unsigned char>& file) {
    Size size;
    const std::uint32_t header = read_u32(file, 0x3C);
    if (read_u32(file, header) != 0x00004550) return size;  // "PE\0\0"
    const std::uint16_t count = read_u16(file, header + 6);
    const std::uint16_t optional = read_u16(file, header + 20);
    // 24 is the 4-byte signature plus the 20-byte file header; an optional header of 224 bytes
    // puts the table at header + 248.
    const std::size_t table = header + 24 + optional;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t at = table + std::size_t{i} * 40;
        if (at + 40 > file.size()) return size;
        // A name of exactly 8 characters has no terminator in the table, hence the bound.
        const std::string name(reinterpret_cast<const char*>(file.data() + at), strnlen(reinterpret_cast<const char*>(file.data() + at), 8));
        // The size in memory, not the file-aligned raw size, so zero-filled data counts too.
        const std::uint32_t bytes = read_u32(file, at + 8);
        const std::uint32_t flags = read_u32(file, at + 36);
        // Unlike of_elf, this lists what to leave out: a section with an unfamiliar name is
        // counted.
        if (name == ".rsrc" || name == ".reloc" || name == ".edata" || name == ".idata" || starts_with(name, ".debug"))
            continue;
        if (flags & 0x20000000)  // executable
            size.code += bytes;
        else
            size.data += bytes;
    }
    size.read = true;
    return size;
}

// Chooses the parser by the leading magic bytes, not the extension; a file that cannot be opened
// yields no bytes and so a Size with read false.
inline Size of_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The literal is split because \x7F would otherwise take the E as another hex digit.
    if (file.size() >= 4 && std::memcmp(file.data(), "\x7F" "ELF", 4) == 0) return of_elf(file);
    if (file.size() >= 2 && file[0] == 'M' && file[1] == 'Z') return of_pe(file);
    return {};
}

}  // namespace module_sizes
