#pragma once
// What the game keeps of the match being played: it watches the engine for deals that
// close, gathers them, adds the match to the statistics once it is decided, and when
// the game ends in the middle of a match keeps it to be continued.

#include <optional>

#include "app/Resume.h"
#include "match/Game.h"
#include "setup/KeptFiles.h"
#include "setup/SavedMatch.h"
#include "setup/Statistics.h"

namespace vuzla {

// A deal just closed, as the score page shows it.
struct ClosedDeal {
  int WePoints = 0;
  int TheyPoints = 0;
  int WeBonus = 0;  // bonus captures made in the deal
  int TheyBonus = 0;
  bool Decided = false;  // the deal ended the match
  bool WeWon = false;
};

// Looked at after every frame, tells of each deal once, on the frame it closes.
class DealWatch {
 public:
  std::optional<ClosedDeal> Look(const Game& game);

 private:
  bool closed_ = false;  // the score page was showing at the last look
};

// The kind of match a game's settings play.
TallyKey TallyKeyFor(const Settings& settings);

// The match in progress as the statistics will count it and as it would be continued.
class MatchKeeping {
 public:
  // Before the first deal, or, for a continued match, with what it had kept.
  MatchKeeping(KeptFiles& files, const Game& game, const Random& generator,
               const std::optional<SavedMatch>& continued = std::nullopt);

  // Counts the deal; a deciding deal adds the match to the kept statistics, forgets
  // the kept match and starts a new tally for the next match.
  void OnDeal(const ClosedDeal& deal);
  // Looks at the game after a frame: a deal that has just closed is counted, and the
  // match as it stands between deals becomes the point to continue from. After a
  // deciding deal that point starts the next match, once the player has gone on to it.
  void AfterFrame(const Game& game, const Random& generator);
  // The game ends: a match in the middle is kept, the next one too once its first deal
  // is dealt; a decided match left on its score page leaves nothing.
  void Leave();

  const MatchTally& Pending() const { return pending_; }

 private:
  KeptFiles& files_;
  Settings settings_;
  TallyKey key_;
  MatchTally pending_;
  ResumePoint point_;
  bool nextMatchBegun_ = false;  // point_ is a decided match and the next one is dealt
  DealWatch watch_;
};

}  // namespace vuzla
