#pragma once
// What the game keeps of the match being played: told by the game of each deal that
// closes, it gathers them, adds the match to the statistics once it is decided, and
// when the game ends in the middle of a match keeps it to be continued.

#include <memory>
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

// Told of the events the table shows, gathers each deal as the score page opens on it:
// its score, the local team's as We, and whether it decided the match.
class DealWatch final : public TableListener {
 public:
  void Shown(const Game& game, const Event& seen) override;
  // The deal closed since the last take, once; and whether a deal has begun since.
  std::optional<ClosedDeal> TakeClosed();
  bool TakeBegun();

 private:
  std::optional<ClosedDeal> closed_;
  bool begun_ = false;
};

// The kind of match a game's settings play.
TallyKey TallyKeyFor(const Settings& settings);

// The kept match as a point to continue from: its value decodes, agrees with the
// file's own figures (totals, target, generator) and is a standing play can reach.
// Otherwise nothing: the file is moved aside with one message, and a new match starts.
std::optional<ResumePoint> ContinuePoint(KeptFiles& files, const SavedMatch& saved, const Settings& settings);

// The match in progress as the statistics will count it and as it would be continued.
class MatchKeeping {
 public:
  // Before the first deal, or, for a continued match, with what it had kept (checked by
  // ContinuePoint) and its claim, held while the game runs. Told of what the game shows
  // from now on until it is destroyed, which it must be before the game.
  MatchKeeping(KeptFiles& files, Game& game, const Random& generator,
               const std::optional<SavedMatch>& continued = std::nullopt, std::unique_ptr<QLockFile> claim = nullptr);
  ~MatchKeeping();
  MatchKeeping(const MatchKeeping&) = delete;
  MatchKeeping& operator=(const MatchKeeping&) = delete;

  // Counts the deal; a deciding deal adds the match to the kept statistics, then forgets
  // the kept match and starts a new tally for the next match. When the statistics
  // cannot be written the match is not forgotten: the game says so, and on leaving
  // keeps the match as it stood before its deciding deal, to be dealt that deal again.
  void OnDeal(const ClosedDeal& deal);
  // A hint was asked for in the match being played.
  void OnHint() { ++pending_.Hints; }
  // After a frame: a deal the game has shown closing in it is counted, and the match as
  // it stands between deals becomes the point to continue from. After a deciding deal
  // that point starts the next match, once the game has shown its first deal begun.
  void AfterFrame(const Game& game, const Random& generator);
  // The game ends: a match in the middle is kept, the next one too once its first deal
  // is dealt; a decided match left on its score page leaves nothing.
  void Leave();

  const MatchTally& Pending() const { return pending_; }
  // Leaving now would keep a match with a deal played: a new match then asks first.
  bool KeepsPlayedMatch() const { return unrecorded_.has_value() || (point_.FirstDealDone && !point_.MatchOver); }

 private:
  KeptFiles& files_;
  Game& game_;
  Settings settings_;
  TallyKey key_;
  MatchTally pending_;
  ResumePoint point_;
  bool nextMatchBegun_ = false;  // point_ is a decided match and the next one is dealt
  DealWatch watch_;
  std::unique_ptr<QLockFile> claim_;
  // A decided match the statistics could not take: as it stood before its last deal.
  struct Unrecorded {
    ResumePoint Point;    // before the deciding deal
    MatchTally Before;    // its deals before the deciding deal
    MatchTally Deals;     // all its deals
    bool WeWon = false;
  };
  std::optional<Unrecorded> unrecorded_;
  // Adds the match that could not be counted and then `deals`, when given, to the kept
  // statistics; true when they were written.
  bool Record(const std::optional<std::pair<MatchTally, bool>>& deals);
};

}  // namespace vuzla
