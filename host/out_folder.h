// The folder a run writes into: it holds exactly one whole run. A run writes into a staging
// folder beside it and puts that in its place only when it has succeeded; while it runs it
// holds a lock on the folder, so that a second run into the same folder is refused.
#pragma once

#include <filesystem>
#include <string>

namespace host {

class OutFolder {
public:
    explicit OutFolder(std::filesystem::path folder);
    ~OutFolder();  // an unfinished run's staging folder is removed
    OutFolder(const OutFolder&) = delete;
    OutFolder& operator=(const OutFolder&) = delete;

    // Takes the lock and makes an empty staging folder; false with the reason.
    bool begin(std::string* error);
    const std::filesystem::path& staging() const { return staging_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Puts the staging folder in the folder's place; false with the reason (the folder is then
    // as it was).
    bool commit(std::string* error);
    // Removes the staging folder, leaving the folder as it was.
    void abandon();

private:
    std::filesystem::path folder_;
    std::filesystem::path staging_;
    int lock_ = -1;
};

}  // namespace host
