#include "match/Game.h"

namespace vuzla {

Game::Game(const Settings& settings, Services& services, std::uint64_t strengthSeed)
    : Game(settings, RuleBookOf(settings.Rules), services, strengthSeed) {}

Game::Game(const Settings& settings, const RuleBook& book, Services& services, std::uint64_t strengthSeed)
    : settings_(settings),
      services_(services),
      match_(MatchRulesOf(settings, book)),
      strengthRandom_(strengthSeed) {
  seatStrengths_.fill(settings.Opponents);
  SetTableLayout(layout_, settings_, book.HandSize);
  LoadCardNames(cards_);
}

void Game::StartMatch() { NewDeal(); }

}  // namespace vuzla
