#pragma once
// A match left in the middle, kept as a JSON file in the state folder (see KeptFiles)
// so that the next start can offer to continue it. The file holds the match value as
// the engine wrote it, the settings it is played with, the random generator's state,
// the deals gathered for the statistics, and the totals and target the offer shows. A
// file written by another version of the game is ignored with a message: the match
// value's layout belongs to the version that wrote it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QLockFile>
#include <QString>

#include "setup/KeptFiles.h"
#include "setup/Options.h"
#include "setup/Statistics.h"

namespace vuzla {

struct SavedMatch {
  // Deck, rule set, players, the rule set's target, slow animation, windowed; the other
  // fields as they are by default.
  Options Played;
  std::array<std::uint64_t, 4> Generator{};
  std::string MatchValue;  // the engine's bytes, opaque here
  MatchTally Deals;        // the closed deals of this match, not yet in the statistics
  int WeTotal = 0;
  int TheyTotal = 0;
  int Target = 0;  // the match's target now (it rises when both pass it)
  bool operator==(const SavedMatch&) const = default;
};

// The kept match, or nothing: no file, a damaged one or one whose figures no match
// reaches (moved aside), one of another version (left alone, with a message), or one
// that another copy of the game is continuing now (left to it, with a message).
std::optional<SavedMatch> LoadSavedMatch(KeptFiles& files);

// Takes the kept match for this copy of the game, which holds it while the returned
// lock lives: another copy then neither offers nor continues it. Nothing, after saying
// why, when another copy holds it already or the file is no longer the match offered
// (it was continued and changed meanwhile). A claim left by a copy that ended is taken over.
std::unique_ptr<QLockFile> ClaimSavedMatch(KeptFiles& files, const SavedMatch& offered);
bool SaveMatch(KeptFiles& files, const SavedMatch& match);
void ForgetSavedMatch(KeptFiles& files);

}  // namespace vuzla
