/*
 * Sets up the game, seats its players and carries the rules' events to the table. Tell queues a
 * step's events as the local seat sees them, and ShowNext later hands them out one at a time, in
 * order, to its caller and the listeners. In a local match the view therefore runs ahead of what
 * the table has shown.
 */
#include "match/Game.h"

#include "rules/AtStrength.h"

namespace vuzla {

Game::Game(const Settings& settings, Services& services, std::uint64_t strengthSeed)
    : Game(settings, RuleBookOf(settings.Rules), services, strengthSeed) {}

Game::Game(const Settings& settings, const RuleBook& book, Services& services, std::uint64_t strengthSeed)
    : settings_(settings),
      services_(services),
      match_(MatchRulesOf(settings, book)),
      strengthRandom_(strengthSeed),
      view_(TableViewFor(0, match_.Rules())) {
  SetTableLayout(layout_, settings_, book.HandSize);
  LoadCardNames(cards_);
  for (int seat = 0; seat < MaxSeats; ++seat) SeatComputer(seat, settings.Opponents);
  // Replaces only the pointer: the computer player just made for this seat stays owned by
  // computers_.
  players_[static_cast<std::size_t>(table_.SeatHuman)] = &local_;
  toShow_.reserve(2 * EventList::Capacity);
}

void Game::SetLocalSeat(int seat) {
  SeatComputer(table_.SeatHuman, settings_.Opponents);
  table_.SeatHuman = seat;
  SetSeatPlayer(seat, local_);
  // The view starts afresh, so events folded in earlier would be lost.
  view_ = TableViewFor(seat, match_.Rules());
}

// Adding players keeps the remainder from going negative: with four players and local seat 3, seat
// 1 gives (1 - 3 + 4) % 4 = 2, the top.
int Game::PlaceOf(int seat) const {
  const int players = settings_.PlayerCount;
  return seat < players ? (seat - table_.SeatHuman + players) % players : seat;
}

int Game::SeatAt(int place) const {
  const int players = settings_.PlayerCount;
  return place < players ? (place + table_.SeatHuman) % players : place;
}

// May clear or grow the queue, so a pointer from NextToShow must not be kept across this call.
void Game::Tell(const EventList& events) {
  if (toShowAt_ == toShow_.size()) {
    toShow_.clear();
    toShowAt_ = 0;
  }
  for (const Event& event : events.Items()) {
    const Event seen = SeenBy(event, table_.SeatHuman);
    Apply(view_, seen);
    toShow_.push_back(seen);
  }
}

const Event* Game::NextToShow() const { return toShowAt_ < toShow_.size() ? &toShow_[toShowAt_] : nullptr; }

bool Game::ShowNext(Event& shown) {
  if (toShowAt_ == toShow_.size()) return false;
  // The position advances before the listeners run, so Queued() no longer counts this event for
  // them.
  shown = toShow_[toShowAt_++];
  if (outside_) Apply(view_, shown);  // a local match's view is told ahead, step by step
  for (TableListener* listener : listeners_) listener->Shown(*this, shown);
  return true;
}

void Game::SetSeatPlayer(int seat, SeatPlayer& player) { players_[static_cast<std::size_t>(seat)] = &player; }

void Game::SeatComputer(int seat, Strength strength) {
  auto& own = computers_[static_cast<std::size_t>(seat)];
  // The assignment destroys the seat's former computer player, so players_ must be redirected at
  // once.
  own = MakeComputerSeat(strength, engineUnits_, strengthRandom_);
  SetSeatPlayer(seat, *own);
}

void Game::StartMatch() { NewDeal(); }

void Game::SetAnimationSpeed(bool slow, bool fast) {
  settings_.SlowAnimation = slow;
  settings_.FastAnimation = fast;
  SetAnimationSteps(layout_, settings_);
}

}  // namespace vuzla
