#pragma once
// Positions of whole deals of every set-up, for the coach's tests: each rule set with
// two and four players, the deals played by Hard at every seat.

#include <string>
#include <vector>

#include "rules/Computer.h"
#include "rules/Match.h"
#include "rules/Random.h"

namespace vuzla {

struct GameSetUp {
  RuleSet Rules = RuleSet::Vuzla;
  int Players = 4;
  std::string Name() const { return std::string(RuleSetNames[static_cast<int>(Rules)]) + std::to_string(Players); }
  MatchRules Of() const {
    MatchRules rules;
    rules.Book = RuleBookOf(Rules);
    rules.PlayerCount = static_cast<std::uint8_t>(Players);
    rules.TargetScore = static_cast<std::int16_t>(rules.Book.DefaultTarget);
    return rules;
  }
};

inline std::vector<GameSetUp> EveryGameSetUp() {
  std::vector<GameSetUp> setUps;
  for (const RuleSet rules : RuleSets)
    for (const int players : {2, 4}) setUps.push_back({rules, players});
  return setUps;
}

// A deal of setUp dealt and opened from seed.
inline Match OpenedDeal(const GameSetUp& setUp, std::uint64_t seed) {
  Match match(setUp.Of());
  Random random(seed);
  auto draw = [&random] { return random.Unit(); };
  match.StartDeal(draw);
  return match;
}

// Every every-th position of a deal played by Hard from match on.
inline std::vector<Match> PositionsOf(Match match, int every) {
  std::vector<Match> positions;
  for (int play = 0; !match.DealOver(); ++play) {
    if (play % every == 0) positions.push_back(match);
    const int seat = match.Turn();
    match.Play(seat, ChooseHard(SeatViewOf(match, seat)));
  }
  return positions;
}

}  // namespace vuzla
