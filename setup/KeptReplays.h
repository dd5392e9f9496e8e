#pragma once
// The replays of the last matches, one JSON file each in the folder "replays" beside
// the statistics. They are written as every kept file is (a temporary file renamed into
// place, under the folder's lock, replays.lock), and only the newest KeptReplayCount
// stay. A file there that is damaged, of another version or no replay at all is refused
// when it is opened, and nothing else changes.

#include <QString>

#include <optional>
#include <vector>

#include "replay/Replay.h"
#include "setup/KeptFiles.h"

namespace vuzla {

inline constexpr int KeptReplayCount = 50;

// Keeps replay as the newest file, then removes the oldest beyond KeptReplayCount.
// False, after saying why once, when it could not be written.
bool KeepReplay(KeptFiles& files, const Replay& replay);

// The kept replays' files, newest first: only the names the game gives them.
std::vector<QString> KeptReplayFiles();

// The replay in a file, or why there is none: a file that cannot be read, or is bigger
// than any replay, is refused as TooBig or NotJson.
ReadReplay ReadReplayFile(const QString& path);

}  // namespace vuzla
