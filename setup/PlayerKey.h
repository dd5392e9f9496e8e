#pragma once
// The player's key for playing online (net/Identity.h), kept beside the options as
// player.key: made the first time it is asked for, then the same at every run, so
// that servers know the player again. Readable by the user alone; written whole or
// not at all, under the options' lock so two copies of the game make one key.

#include <optional>

#include <QString>

#include "net/Identity.h"
#include "setup/KeptFiles.h"

namespace vuzla {

QString PlayerKeyPath();

// The kept key, or a new one kept now; nothing, after saying why once, when the file
// is unusable (it is left as it is: it may be the player's only copy) or the key
// cannot be written.
std::optional<net::Identity> PlayerKey(KeptFiles& files);

}  // namespace vuzla
