#pragma once
// How the player has fared, kept per rule set, number of players and strength of the
// computer players, practice matches apart, as a JSON file in the data folder (see
// KeptFiles); figures kept before the strengths were offered count as played at Normal,
// and before practice was offered as not practice. A match counts when it is decided: its deals are
// gathered in a MatchTally while it is played (and kept with a saved match) and added
// to the statistics, with the result, only then.

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "rules/Strength.h"
#include "setup/KeptFiles.h"
#include "setup/Options.h"

namespace vuzla {

// The deals of one match, seen from our side.
struct MatchTally {
  int Deals = 0;
  int PointsFor = 0;
  int PointsAgainst = 0;
  int BonusFor = 0;  // bonus captures
  int BonusAgainst = 0;
  int BestDeal = 0;  // our most points in one deal
  int Hints = 0;     // hints asked for at the table, each position once

  // Adds one closed deal: our points and theirs, our bonus captures and theirs. Sums
  // stop at the largest int rather than wrap.
  void AddDeal(int pointsFor, int pointsAgainst, int bonusFor, int bonusAgainst);
  // The figures are what that many deals can give: nothing without a deal, no more
  // points or bonus captures than the deals hold, the best deal within our points.
  bool Consistent() const;
  bool operator==(const MatchTally&) const = default;
};

// The figures of one kind of match.
struct Tally {
  int Played = 0;
  int Won = 0;
  int Lost = 0;
  MatchTally Deals;  // all deals of the decided matches; BestDeal the best of them
  int Streak = 0;    // matches won in a row, up to the last one
  int LongestStreak = 0;
  bool operator==(const Tally&) const = default;
};

// Which kind of match a tally counts.
struct TallyKey {
  RuleSet Rules = RuleSet::Vuzla;
  int Players = 4;
  Strength Opponents = Strength::Normal;  // the strength of the computer players
  bool Practice = false;  // played with cards taken back: counted apart
  auto operator<=>(const TallyKey&) const = default;
};

class Statistics {
 public:
  // The kept statistics, or none where nothing usable is kept.
  static Statistics Load(KeptFiles& files);
  bool Save(KeptFiles& files) const;

  // Reads the kept statistics, changes them and writes them back, all under the file's
  // lock, so that another copy of the game doing the same at once loses nothing. False
  // when they could not be written (the game has said why).
  static bool Update(KeptFiles& files, const std::function<void(Statistics&)>& change);

  // A decided match: its deals and whether we won. Once a kind of match has been
  // played as many times as an int counts, it counts no more matches: every figure
  // stays as it is, so that they still add up.
  void RecordMatch(const TallyKey& key, const MatchTally& deals, bool won);
  void Reset() { tallies_.clear(); }

  const std::map<TallyKey, Tally>& Tallies() const { return tallies_; }
  bool operator==(const Statistics&) const = default;

 private:
  std::map<TallyKey, Tally> tallies_;
};

}  // namespace vuzla
