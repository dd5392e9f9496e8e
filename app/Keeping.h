#pragma once
// What the game keeps of the match being played: it watches the engine for deals that
// close, gathers them, and adds the match to the statistics once it is decided.

#include <optional>

#include "match/Game.h"
#include "setup/KeptFiles.h"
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

// The match in progress as the statistics will count it.
class MatchKeeping {
 public:
  // pending: the deals of a resumed match, already played.
  MatchKeeping(KeptFiles& files, const Settings& settings, MatchTally pending = {});

  // Counts the deal; a deciding deal adds the match to the kept statistics and starts
  // a new tally for the next match.
  void OnDeal(const ClosedDeal& deal);
  // Looks at the game after a frame and counts a deal that has just closed.
  void AfterFrame(const Game& game);

  const MatchTally& Pending() const { return pending_; }

 private:
  KeptFiles& files_;
  TallyKey key_;
  MatchTally pending_;
  DealWatch watch_;
};

}  // namespace vuzla
