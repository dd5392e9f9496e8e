// A table whose rules run elsewhere: the local seat's events are received whole steps
// at a time and queued; the flow waits where the next step has not come yet and shows
// each event as its flight reaches it.
#include <cstddef>

#include "match/Game.h"

namespace vuzla {

void Game::FeedFromOutside(std::uint64_t motionSeed) {
  outside_ = true;
  settings_.Practice = false;  // nothing to take back at a table decided elsewhere
  DrawMotionFromOwnGenerator(motionSeed);
}

void Game::Receive(std::span<const Event> step) {
  if (toShowAt_ == toShow_.size()) {
    toShow_.clear();
    toShowAt_ = 0;
  }
  toShow_.insert(toShow_.end(), step.begin(), step.end());
}

std::optional<int> Game::TakeMove() {
  const std::optional<int> move = moveOut_;
  moveOut_.reset();
  return move;
}

void Game::MoveRefused() {
  if (!moveSent_) return;
  moveSent_ = false;
  moveOut_.reset();
  table_.HumanChose = false;
  table_.HumanPlayed = false;
  local_.Begin(match_, table_.SeatHuman);
  deciding_ = true;
}

bool Game::OutsideReady() {
  if (awaitingDeal_) {
    // Whatever is left of an earlier deal (a table joined while it was played) only
    // goes into the view.
    Event shown;
    for (const Event* next = NextToShow(); next != nullptr && next->Kind != EventKind::DealBegun; next = NextToShow()) {
      ShowNext(shown);
    }
    if (NextToShow() == nullptr) return false;
    ShowNext(shown);
    awaitingDeal_ = false;
    LayOutDealBegun(shown);
    return false;
  }
  if (heldArrival_ != nullptr) {
    if (NextToShow() == nullptr) return false;
    CardSprite& card = *heldArrival_;
    heldArrival_ = nullptr;
    OnArrival(card);
    return false;
  }
  // The opening is laid from its events.
  return table_.GameState != GameState::Deal4 || AnyCardMoving() || NextToShow() != nullptr;
}

void Game::OutsideTurn() {
  const Event* next = NextToShow();
  if (next != nullptr) {
    if (next->Kind == EventKind::CardPlayed) {
      deciding_ = false;
      moveSent_ = false;
      moveOut_.reset();
      ShowOutsidePlay();
    } else {
      Event shown;  // nothing else can come before a play: into the view only
      ShowNext(shown);
    }
    return;
  }
  if (deciding_ || moveSent_) return;
  const auto local = static_cast<std::size_t>(table_.SeatHuman);
  if (view_.Turn != table_.SeatHuman || view_.DealOver || view_.HandCounts[local] == 0) return;
  table_.CurrentSeat = table_.SeatHuman;
  players_[local]->Begin(match_, table_.SeatHuman);
  deciding_ = true;
}

void Game::ShowOutsidePlay() {
  Event played;
  ShowNext(played);
  TableModel& t = table_;
  t.CurrentSeat = played.Seat;
  const int slot = SlotOfOrdinal(played.Slot, played.Seat);
  if (slot < 0) return;  // a hand the table does not hold: the view has it all the same
  CardSprite& card = t.SeatHand[played.Seat][slot];
  card.FaceUp = true;  // shown while it travels
  card.CardId = played.Card;
  t.PlayedSlot = slot;
  shown_ = PlayOutcome{};
  shown_.Seat = played.Seat;
  shown_.CardId = played.Card;
  shown_.Slot = played.Slot;
  PlayCard(card);
}

}  // namespace vuzla
