/*
 * Puts one run's output in place of a whole folder, so that a failed or killed run does not leave
 * a half-written one there. check() settles the real path and refuses a folder with foreign
 * contents; begin() calls it, takes the lock, calls it again and makes the staging folder, which
 * the caller then fills. commit() swaps that folder in and deletes the old one, and needs a
 * begin() that returned true. A non-empty staging_ marks an unfinished run, which abandon() or the
 * destructor clears away.
 */
#include "host/out_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#ifndef RENAME_EXCHANGE
// The kernel's flag for swapping two paths, for systems whose headers lack it.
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

bool process_alive(int pid) {
#ifdef _WIN32
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process) return false;
    // A process handle becomes signalled when the process ends, so a wait of zero that times out
    // means it is still running.
    const bool alive = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return alive;
#else
    // Signal 0 delivers nothing and only tests for the process; EPERM means that it exists but
    // belongs to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
#endif
}

std::string reason(const std::error_code& ec) { return ec.message(); }

const std::string TryInstead = "; give a new or empty folder, or an earlier run's output";

// Whether `log` begins with the run's mark, and the frames it names ("frame <name> at update <n>").
bool read_run_log(const fs::path& log, std::set<std::string>& frames) {
    // Binary keeps a "\r" before the line end, so the first line matches RunMark only when it is
    // exactly that.
    std::ifstream in(log, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != RunMark) return false;
    const std::string head = "frame ", tail = " at update ";
    while (std::getline(in, line)) {
        if (line.rfind(head, 0) != 0) continue;
        // "frame nose at update 12" yields "nose"; a line without the tail names no frame and is
        // passed over.
        if (const size_t at = line.find(tail, head.size()); at != std::string::npos)
            frames.insert(line.substr(head.size(), at - head.size()));
    }
    return true;
}

bool is_png(const fs::path& name) { return name.extension() == ".png"; }

// What in `folder` no run wrote, sorted: empty when it is empty or holds an earlier run's
// output and nothing else. A run writes cockpit.log (marked) and, for each frame the log names,
// <frame>.png and <frame>/ holding <Gauge>.png only; links are never a run's.
std::vector<std::string> foreign_entries(const fs::path& folder, std::error_code& ec) {
    std::set<std::string> frames;
    // symlink_status does not follow links, so a link named cockpit.log is not read and is later
    // listed as foreign.
    const bool marked = fs::is_regular_file(fs::symlink_status(folder / "cockpit.log", ec)) &&
                        read_run_log(folder / "cockpit.log", frames);
    std::vector<std::string> foreign;
    // Opening the folder sets ec afresh, so an error left by looking for a missing log does not
    // count as a failure to read the folder.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path name = entry.path().filename();
        const fs::file_type type = entry.symlink_status(ec).type();
        if (type == fs::file_type::regular && (marked && name == "cockpit.log")) continue;
        // With "nose" in the log, nose.png is the run's own and tail.png is foreign; without a
        // marked log the set is empty and every picture is foreign.
        if (type == fs::file_type::regular && is_png(name) && frames.count(name.stem().string())) continue;
        if (type == fs::file_type::directory && frames.count(name.string())) {
            for (const auto& inner : fs::directory_iterator(entry.path(), ec))
                if (const fs::file_type inner_type = inner.symlink_status(ec).type();
                    inner_type != fs::file_type::regular || !is_png(inner.path().filename()))
                    foreign.push_back((name / inner.path().filename()).string() +
                                      (inner_type == fs::file_type::directory ? "/" : ""));
            continue;
        }
        foreign.push_back(name.string() + (type == fs::file_type::directory ? "/" : ""));
    }
    // Directory order is unspecified; sorting makes the names in the message the same each time.
    std::sort(foreign.begin(), foreign.end());
    return foreign;
}

// Whether `inner` is `outer` or lies inside it (both absolute, links resolved).
bool lies_within(const fs::path& inner, const fs::path& outer) {
    // Compared part by part, not as text: /a/b lies within /a, but /ab does not.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o) return false;
    return true;
}

// Swaps two folders in one step where the system can; elsewhere moves the old one aside first.
bool swap_into_place(const fs::path& staged, const fs::path& folder, const fs::path& aside, std::string* why) {
#ifndef _WIN32
    // The exchange is atomic, so the folder's path always leads to either the old contents or the
    // new.
    if (::syscall(SYS_renameat2, AT_FDCWD, staged.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
        std::error_code ec;
        fs::rename(staged, aside, ec);  // what was the folder now carries the staging name
        return true;
    }
    // ENOSYS and EINVAL mean that the kernel or the file system cannot exchange, so the two
    // renames below are tried; another error is final, with nothing moved yet.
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
        // Puts the old folder back under its name, so that a failed swap leaves it as it was; the
        // reason reported stays that of the rename that failed.
        fs::rename(aside, folder, ignored);
        return false;
    }
    return true;
}

}  // namespace

OutFolder::OutFolder(fs::path folder) : given_(std::move(folder)) {}

OutFolder::~OutFolder() {
    // The staging folder goes before the lock does, so no other run can enter while this one is
    // still deleting.
    abandon();
#ifdef _WIN32
    if (lock_ >= 0) _close(lock_);
#else
    if (lock_ >= 0) ::close(lock_);
#endif
}

bool OutFolder::check(std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = given_.string() + ": " + what;
        return false;
    };
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, which a new output folder
    // needs.
    folder_ = fs::weakly_canonical(fs::absolute(given_, ec), ec);
    if (ec) return fail("cannot be found: " + reason(ec));
    // "out/" ends in an empty file name; its parent path is "out", whose name begin() needs for
    // the staging folder.
    if (!folder_.has_filename()) folder_ = folder_.parent_path();
    const fs::file_status status = fs::status(folder_, ec);
    if (!fs::exists(status)) return true;  // the run makes it
    if (!fs::is_directory(status)) return fail("cannot be the output folder: it is a file");
    // Replacing the current folder, or one above it, would leave the process standing in a deleted
    // folder.
    const fs::path here = fs::weakly_canonical(fs::current_path(ec), ec);
    if (!ec && lies_within(here, folder_))
        return fail(std::string(here == folder_ ? "is" : "holds") +
                    " the current folder, which a run would replace whole" + TryInstead);
    const std::vector<std::string> foreign = foreign_entries(folder_, ec);
    if (ec) return fail("cannot be read: " + reason(ec));
    if (foreign.empty()) return true;
    // At most three names are shown: five foreign entries read "a, b, c and 2 more".
    std::string shown = foreign[0];
    for (size_t i = 1; i < foreign.size() && i < 3; ++i) shown += ", " + foreign[i];
    if (foreign.size() > 3) shown += " and " + std::to_string(foreign.size() - 3) + " more";
    return fail("holds files that no run wrote (" + shown + ")" + TryInstead);
}

bool OutFolder::begin(std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = given_.string() + ": " + what;
        return false;
    };
    // Comes before create_directories, so that a refused folder is not touched, and sets folder_
    // for the steps below.
    if (!check(error)) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return fail("cannot be made: " + reason(ec));
    const std::string name = folder_.filename().string();
#ifdef _WIN32
    // A lock file that only one process can hold open, deleted when it is closed.
    const fs::path lock_file = folder_.parent_path() / ("." + name + ".lock");
    if (_sopen_s(&lock_, lock_file.string().c_str(), _O_CREAT | _O_RDWR | _O_TEMPORARY, _SH_DENYRW,
                 _S_IREAD | _S_IWRITE) != 0) {
        // Back to -1, the value for no lock, so the destructor does not close it.
        lock_ = -1;
        return fail("another run is writing into this folder");
    }
#else
    // The lock is held on the directory itself; O_CLOEXEC keeps a program started meanwhile from
    // inheriting it and holding it longer.
    lock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) return fail(std::string("cannot be opened: ") + std::strerror(errno));
    // LOCK_NB refuses at once instead of waiting; the kernel drops the lock when the process ends,
    // however it ends.
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return fail("another run is writing into this folder");
        return fail(std::string("cannot be locked: ") + std::strerror(errno));
    }
#endif
    // Judged again now that no other run can write into it.
    if (!check(error)) return false;
    // What a run that was killed outright left behind (.<name>.staging-<pid>, and -old after
    // it when it was killed while replacing): removed once no process of that id is alive.
    const std::string prefix = "." + name + ".staging-";
    for (const auto& entry : fs::directory_iterator(folder_.parent_path(), ec)) {
        const std::string left = entry.path().filename().string();
        if (left.rfind(prefix, 0) != 0) continue;
        const std::string id = left.substr(prefix.size());
        const size_t digits = id.find_first_not_of("0123456789");
        const std::string pid = id.substr(0, digits);
        // ".out.staging-4321-old" gives pid "4321" and the accepted rest "-old"; "4321x" is left
        // alone. Nine digits at most keep std::stoi within int.
        if (pid.empty() || pid.size() > 9 || (digits != std::string::npos && id.substr(digits) != "-old")) continue;
        // This process has made no staging folder here yet, so one with its own id is an earlier
        // process's. It must go: create_directory reports no error for a folder that exists, and
        // its old files would join the new run.
        if (std::stoi(pid) == process_id() || !process_alive(std::stoi(pid))) fs::remove_all(entry.path(), ec);
    }
    // A sibling of the folder, so that moving it into place is a rename and not a copy.
    staging_ = folder_.parent_path() / (prefix + std::to_string(process_id()));
    fs::create_directory(staging_, ec);
    if (ec) {
        // Nothing was made, so abandon() must find nothing to remove.
        staging_.clear();
        return fail("cannot make the staging folder beside it: " + reason(ec));
    }
    return true;
}

bool OutFolder::commit(std::string* error) {
    const fs::path aside = staging_.string() + "-old";
    std::string why;
    if (!swap_into_place(staging_, folder_, aside, &why)) {
        if (error) *error = given_.string() + ": cannot be replaced: " + why;
        // staging_ stays set, so abandon() or the destructor still removes the unused output.
        return false;
    }
    std::error_code ec;
    // A failure to delete the old contents is ignored, since the new ones are already in place.
    fs::remove_all(aside, ec);
    staging_.clear();
    return true;
}

void OutFolder::abandon() {
    // Makes repeated calls harmless, as well as one before begin() or after commit().
    if (staging_.empty()) return;
    std::error_code ec;
    fs::remove_all(staging_, ec);
    staging_.clear();
}

}  // namespace host
