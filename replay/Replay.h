#pragma once
// A match kept to be watched again: a small JSON text with the settings it was played
// with, the standing it started from, and each deal's seed, stock and plays.
//
//   const ReadReplay read = ParseReplay(text);
//   if (!read.Replay) Say(ReplayProblemText(read.Problem));
//   Playback playback(*read.Replay);        // replay/Playback.h
//
// A replay is read whole or refused: a text that is not JSON, is not a replay, is of
// another version, or whose deals and plays the rules would not deal and allow (a
// stock that is not the 52 cards, a card not in the hand of the seat to play, a total
// other than the one the plays reach) is refused, and nothing is kept of it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/DealRecording.h"
#include "rules/Match.h"
#include "rules/RuleSet.h"
#include "rules/Strength.h"

namespace vuzla {

inline constexpr int ReplayVersion = 1;
// Far bigger than any replay the game writes (a long match is some tens of kilobytes).
inline constexpr std::size_t ReplaySizeLimit = 1 << 20;

struct Replay {
  RuleSet Rules = RuleSet::Vuzla;
  int PlayerCount = 4;
  int TargetScore = 150;
  Strength Opponents = Strength::Normal;
  int Seat = 0;           // the seat it was kept from, at the bottom of the table
  bool Practice = false;  // cards were taken back: the plays are those that stayed
  std::uint64_t Seed = 0;  // the game's seed (the strengths' own generator starts from it)
  MatchStanding Start;     // the match before its first kept deal
  std::vector<DealRecording> Deals;
  int WeTotal = 0;  // the totals the plays reach, a check
  int TheyTotal = 0;
  bool operator==(const Replay&) const = default;
};

// The match's rules from the replay's rule set, players and target.
MatchRules RulesOf(const Replay& replay);

enum class ReplayProblem {
  None,
  TooBig,         // bigger than ReplaySizeLimit
  NotJson,        // not a JSON text
  NotReplay,      // JSON, but not a replay of this game
  OtherVersion,   // a replay of another version of the format
  Damaged,        // a field missing or out of range, or plays the rules refuse
};
// For standard error and the logs, in English.
std::string_view ReplayProblemText(ReplayProblem problem);

struct ReadReplay {
  std::optional<vuzla::Replay> Replay;
  ReplayProblem Problem = ReplayProblem::None;
  int Version = 0;  // the version an OtherVersion replay gave
};

std::string ReplayText(const Replay& replay);
ReadReplay ParseReplay(std::string_view text);

// Sets the totals the replay's deals reach; false when they do not play (a deal
// without a stock the rules take, a card the rules refuse).
bool FinishReplay(Replay& replay);

}  // namespace vuzla
