// Writing a file whole or not at all, for the programs around the modules (the stand-in host
// and the art tool), never for module code: the content goes to a temporary name beside the
// file and is renamed over it, so that a reader sees the old file or the new one, never half.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#define PLATFORM_PROCESS_ID _getpid
#else
#include <unistd.h>
#define PLATFORM_PROCESS_ID ::getpid
#endif

namespace platform {

// The temporary name a file is written under before it takes its own.
inline std::filesystem::path temporary_name(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(PLATFORM_PROCESS_ID());
    return temporary;
}

// Gives false and "<path>: cannot be written: <the system's reason>" when it fails; the
// temporary file is gone either way.
inline bool write_whole(const std::filesystem::path& path, const std::string& content, std::string* error) {
    const std::filesystem::path temporary = temporary_name(path);
    auto fail = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        if (error) *error = path.string() + ": cannot be written: " + reason;
        return false;
    };
    std::FILE* out = std::fopen(temporary.string().c_str(), "wb");
    if (!out) return fail(std::strerror(errno));
    const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
    const int write_errno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) return fail(std::strerror(written ? errno : write_errno));
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) return fail(ec.message());
    return true;
}

// The same, left alone when the file already holds the content (so that its time stamp, and
// what the build made from it, stay).
inline bool write_if_changed(const std::filesystem::path& path, const std::string& content, std::string* error) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), {}) == content) return true;
    }
    return write_whole(path, content, error);
}

}  // namespace platform

#undef PLATFORM_PROCESS_ID
