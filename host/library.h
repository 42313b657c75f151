// An opened module file, and what the host can read of it beyond its two records: the names
// it exports, the bitmaps it carries, its version resource and its imports.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct BitmapInfo {
    std::uint32_t id = 0;
    int width = 0;
    int height = 0;
    int depth = 0;  // bits per pixel
    // The picture as bottom-up rows as stored (palette resolved to 24-bit BGR), for drawing.
    std::vector<std::uint8_t> bgr;  // width * height * 3, top row first
};

struct VersionInfo {
    std::uint32_t file_version_ms = 0, file_version_ls = 0;
    std::uint32_t product_version_ms = 0, product_version_ls = 0;
    std::uint32_t file_os = 0, file_type = 0;
    std::uint16_t language = 0;   // of the resource
    std::uint16_t translation_language = 0, translation_code_page = 0;
    std::vector<std::pair<std::string, std::string>> strings;  // of the one string table
    std::string string_table_key;                               // such as "040904B0"
};

struct Import {
    std::string library;
    std::string name;
};

class Library {
public:
    static std::unique_ptr<Library> open(const std::string& path, std::string* error);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void* symbol(const char* name) const;
    void* handle() const { return handle_; }
    const std::string& path() const { return path_; }

    // Names the file exports, with their ordinals where the format has them (else 0).
    std::vector<std::pair<std::string, std::uint32_t>> exports(std::string* error) const;
    // Every bitmap the module carries, with size and depth (and pixels when asked).
    std::vector<BitmapInfo> bitmaps(bool with_pixels, std::string* error) const;
    std::optional<BitmapInfo> bitmap(std::uint32_t id, bool with_pixels) const;
    // The version resource; empty on the native build, whose files carry none.
    std::optional<VersionInfo> version(std::string* error) const;
    // What the file imports; empty on the native build.
    std::vector<Import> imports(std::string* error) const;

private:
    Library() = default;
    void* handle_ = nullptr;
    std::string path_;
};

// A plain library (the stand-in sound module), opened by path after the same file checks as a
// module, without the checks of its records.
void* open_plain_library(const std::string& path, std::string* error);
void* plain_library_symbol(void* library, const char* name);
void close_plain_library(void* library);

}  // namespace host
