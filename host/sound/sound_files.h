// Where a sound path that a gauge plays lies: the simulator's sound module finds "sound\X.wav"
// under the simulator's folder on a platform that matches file names without regard to case, so
// the stand-in does the same on any file system.
#pragma once

#include <string>

namespace host {

// The file that `path` (parts split by '\' or '/') names under `folder`, each part matched
// without regard to ASCII case; empty when there is none.
std::string find_sound_file(const std::string& folder, const std::string& path);

}  // namespace host
