/*
 * Finds a sound file by walking down from a folder one path part at a time, taking the first
 * directory entry that matches without regard to case.
 */
#include "host/sound/sound_files.h"

#include <filesystem>
#include <system_error>

namespace host {

namespace {

// Bytes outside A to Z must match exactly, so accented letters keep their case.
bool same_ignoring_case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string find_sound_file(const std::string& folder, const std::string& path) {
    namespace fs = std::filesystem;
    fs::path at = folder;
    size_t begin = 0;
    while (begin <= path.size()) {
        const size_t end = path.find_first_of("\\/", begin);
        const std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // One past the end stops the loop, while a trailing separator leaves one more, empty part,
        // which is turned down.
        begin = end == std::string::npos ? path.size() + 1 : end + 1;
        // Refusing ".." keeps the walk from climbing above the folder.
        if (part.empty() || part == "." || part == "..") return "";
        std::error_code ec;
        bool found = false;
        for (const fs::directory_entry& e : fs::directory_iterator(at, ec)) {
            if (same_ignoring_case(e.path().filename().string(), part)) {
                at = e.path();
                found = true;
                break;
            }
        }
        if (ec || !found) return "";
    }
    return fs::is_regular_file(at) ? at.string() : "";
}

}  // namespace host
