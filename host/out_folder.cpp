/*
 * Replaces an output folder as a whole with one prepared beside it. begin() settles the path,
 * takes the lock, clears old staging folders and makes a new one, in that order; commit() then
 * swaps it in, or abandon() deletes it. An empty staging_ means nothing is pending, so the
 * destructor can call abandon() in every case.
 */
#include "host/out_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE (1 << 1)
#endif
#include <sys/syscall.h>
#endif

namespace fs = std::filesystem;

namespace host {

namespace {

int process_id() {
#ifdef _WIN32
    return _getpid();
#else
    return ::getpid();
#endif
}

std::string reason(const std::error_code& ec) { return ec.message(); }

// Swaps two folders in one step where the system can; elsewhere moves the old one aside first.
bool swap_into_place(const fs::path& staged, const fs::path& folder, const fs::path& aside, std::string* why) {
#ifndef _WIN32
    // An exchange needs both paths to exist, which is why begin() creates the output folder even
    // on a first run.
    if (::syscall(SYS_renameat2, AT_FDCWD, staged.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
        std::error_code ec;
        fs::rename(staged, aside, ec);  // what was the folder now carries the staging name
        return true;
    }
    // ENOSYS means the kernel lacks the call and EINVAL that the exchange is not supported here;
    // both fall through to the two renames below. Any other error is final.
    if (errno != ENOSYS && errno != EINVAL) {
        *why = std::strerror(errno);
        return false;
    }
#endif
    std::error_code ec;
    fs::rename(folder, aside, ec);
    if (ec) {
        *why = reason(ec);
        return false;
    }
    fs::rename(staged, folder, ec);
    if (ec) {
        *why = reason(ec);
        std::error_code ignored;
        // The old folder has already been moved aside, so it is put back under its own name.
        fs::rename(aside, folder, ignored);
        return false;
    }
    return true;
}

}  // namespace

OutFolder::OutFolder(fs::path folder) : folder_(std::move(folder)) {}

OutFolder::~OutFolder() {
    abandon();
#ifdef _WIN32
    if (lock_ >= 0) _close(lock_);
#else
    if (lock_ >= 0) ::close(lock_);
#endif
}

bool OutFolder::begin(std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    std::error_code ec;
    folder_ = fs::absolute(folder_, ec).lexically_normal();
    // A path ending in a slash has an empty file name: "/a/out/" becomes "/a/out". The lock and
    // staging names are built from that last part.
    if (folder_.has_filename() == false) folder_ = folder_.parent_path();
    if (fs::exists(folder_, ec) && !fs::is_directory(folder_, ec))
        return fail(folder_.string() + ": cannot be the output folder: it is a file");
    fs::create_directories(folder_, ec);
    if (ec) return fail(folder_.string() + ": cannot be made: " + reason(ec));
    const std::string name = folder_.filename().string();
#ifdef _WIN32
    // A lock file that only one process can hold open, deleted when it is closed.
    const fs::path lock_file = folder_.parent_path() / ("." + name + ".lock");
    if (_sopen_s(&lock_, lock_file.string().c_str(), _O_CREAT | _O_RDWR | _O_TEMPORARY, _SH_DENYRW,
                 _S_IREAD | _S_IWRITE) != 0) {
        lock_ = -1;
        return fail(folder_.string() + ": another run is writing into this folder");
    }
#else
    lock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) return fail(folder_.string() + ": cannot be opened: " + std::strerror(errno));
    // LOCK_NB makes a second run fail at once instead of waiting for the first.
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return fail(folder_.string() + ": another run is writing into this folder");
        return fail(folder_.string() + ": cannot be locked: " + std::strerror(errno));
    }
#endif
    // What a run that was killed outright left behind; no other run is writing now.
    const std::string prefix = "." + name + ".staging-";
    // The prefix also matches the "-old" folders that commit() names after a staging folder, so
    // those are cleared too.
    for (const auto& entry : fs::directory_iterator(folder_.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove_all(entry.path(), ec);
    staging_ = folder_.parent_path() / (prefix + std::to_string(process_id()));
    fs::create_directory(staging_, ec);
    if (ec) {
        // Nothing was made, so abandon() must find nothing to remove.
        staging_.clear();
        return fail(folder_.parent_path().string() + ": cannot make the staging folder: " + reason(ec));
    }
    return true;
}

bool OutFolder::commit(std::string* error) {
    const fs::path aside = staging_.string() + "-old";
    std::string why;
    if (!swap_into_place(staging_, folder_, aside, &why)) {
        if (error) *error = folder_.string() + ": cannot be replaced: " + why;
        return false;
    }
    std::error_code ec;
    fs::remove_all(aside, ec);
    // The staged folder is now the output; clearing the path keeps the destructor from treating it
    // as unfinished. After a failed swap the path stays set for abandon().
    staging_.clear();
    return true;
}

void OutFolder::abandon() {
    if (staging_.empty()) return;
    std::error_code ec;
    fs::remove_all(staging_, ec);
    staging_.clear();
}

}  // namespace host
