/*
 * Converts between a game's recorded deal and a DealNumber, and starts a match from one.
 */
#include "app/DealByNumber.h"

namespace vuzla {

std::optional<DealNumber> DealNumberOf(const Game& game) {
  const DealRecording& record = game.dealRecording();
  if (!record.Seed) return std::nullopt;
  DealNumber number;
  number.Rules = game.settings().Rules;
  number.PlayerCount = game.match().Rules().PlayerCount;
  // -1 marks a drawn first seat; StartAtDeal then leaves the standing alone.
  number.FirstSeat = record.FirstSeatDrawn ? -1 : record.FirstSeat;
  number.Seed = *record.Seed;
  return number;
}

Settings SettingsForDeal(Settings settings, const DealNumber& number) {
  settings.Rules = number.Rules;
  settings.PlayerCount = number.PlayerCount;
  settings.TwoPlayers = number.PlayerCount == 2;
  settings.TargetScore = RuleBookOf(number.Rules).DefaultTarget;
  return settings;
}

void StartAtDeal(Game& game, GameServices& services, const DealNumber& number) {
  if (number.FirstSeat >= 0) {
    // A later deal of a match: the seat before the previous first seat played last.
    MatchStanding standing = game.match().Standing();
    const int players = number.PlayerCount;
    standing.FirstDealDone = true;
    // Adding 2 * players keeps the remainder from going negative: with four players, first seat 0
    // gives 6 % 4 = 2.
    standing.LastSeat = (number.FirstSeat - 2 + 2 * players) % players;
    game.match().Resume(standing);
  }
  // The seed must be in place before StartMatch.
  services.DealFromSeeds({number.Seed});
  game.StartMatch();
}

}  // namespace vuzla
