// The folder a run writes into: it holds exactly one whole run. A run writes into a staging
// folder beside it and puts that in its place only when it has succeeded; while it runs it
// holds a lock on the folder, so that a second run into the same folder is refused.
//
// Since the folder is replaced whole, a run takes only a folder that holds nothing of anyone
// else's: one that does not exist yet, an empty one, or an earlier run's output (its log begins
// with RunMark and every other entry is a picture of a frame that log names). Anything else is
// refused before anything is written, and so is the current folder or one that holds it.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// The first line of every run's cockpit.log.
inline constexpr const char* RunMark = "# cockpit run";

class OutFolder {
public:
    // `folder` as the user gave it; a symbolic link stands for the folder it points to.
    explicit OutFolder(std::filesystem::path folder);
    ~OutFolder();  // an unfinished run's staging folder is removed
    OutFolder(const OutFolder&) = delete;
    OutFolder& operator=(const OutFolder&) = delete;

    // Judges the folder without writing anything: false, with the reason and what to do, when a
    // run may not replace it.
    bool check(std::string* error);
    // Takes the lock, judges the folder again under it and makes an empty staging folder; false
    // with the reason.
    bool begin(std::string* error);
    const std::filesystem::path& staging() const { return staging_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Puts the staging folder in the folder's place; false with the reason (the folder is then
    // as it was).
    bool commit(std::string* error);
    // Removes the staging folder, leaving the folder as it was.
    void abandon();

private:
    std::filesystem::path given_;   // as the user spelt it, for messages
    std::filesystem::path folder_;  // absolute, links resolved
    std::filesystem::path staging_;
    int lock_ = -1;
};

}  // namespace host
