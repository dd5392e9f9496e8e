#include "match/Game.h"

#include "rules/AtStrength.h"

namespace vuzla {

Game::Game(const Settings& settings, Services& services, std::uint64_t strengthSeed)
    : Game(settings, RuleBookOf(settings.Rules), services, strengthSeed) {}

Game::Game(const Settings& settings, const RuleBook& book, Services& services, std::uint64_t strengthSeed)
    : settings_(settings),
      services_(services),
      match_(MatchRulesOf(settings, book)),
      strengthRandom_(strengthSeed) {
  SetTableLayout(layout_, settings_, book.HandSize);
  LoadCardNames(cards_);
  for (int seat = 0; seat < MaxSeats; ++seat) SeatComputer(seat, settings.Opponents);
  players_[static_cast<std::size_t>(table_.SeatHuman)] = &local_;
}

void Game::SetSeatPlayer(int seat, SeatPlayer& player) { players_[static_cast<std::size_t>(seat)] = &player; }

void Game::SeatComputer(int seat, Strength strength) {
  auto& own = computers_[static_cast<std::size_t>(seat)];
  own = MakeComputerSeat(strength, engineUnits_, strengthRandom_);
  SetSeatPlayer(seat, *own);
}

void Game::StartMatch() { NewDeal(); }

}  // namespace vuzla
