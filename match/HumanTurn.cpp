// The human's turn: a press of the left button over one of the human's cards, or a key
// that plays the card chosen from the keyboard.
#include "match/Game.h"

#include <cmath>

namespace vuzla {

void Game::HandleClick(int mouseX, int mouseY, bool leftButtonDown, bool paused) {
  table_.ClickedSlot = -1;
  if (!leftButtonDown || GoOnFromScorePage()) return;
  if (HumanMayChoose(paused)) table_.ClickedSlot = HitTestHand(mouseX, mouseY);
}

void Game::HandleSlotPress(int slot, bool paused) {
  table_.ClickedSlot = -1;
  if (GoOnFromScorePage()) return;
  if (HumanMayChoose(paused)) table_.ClickedSlot = ChooseHandSlot(slot);
}

bool Game::GoOnFromScorePage() {
  if (table_.GameState != GameState::EndOfMatch) return false;
  // The next deal starts, even while paused.
  table_.GameState = GameState::ManaCard;
  NewDeal();
  return true;
}

bool Game::HumanMayChoose(bool paused) const {
  // A press counts only while the flow waits for the human's card and no card has
  // been picked yet in this turn.
  return !paused && table_.AwaitingHuman && !table_.HumanChose;
}

int Game::ChooseHandSlot(int slot) {
  if (slot < 0 || slot >= HandSlots) return -1;
  const CardSprite& card = table_.SeatHand[table_.SeatHuman][slot];
  // A card on its way is not in the hand any more.
  if (!card.Visible || card.Moving) return -1;
  table_.HumanPlayed = true;
  table_.HumanChose = true;
  return slot;
}

// The card picked by this frame's press goes to the local seat's player only now,
// after the drawing, so that the frame shows it where it lay when it was picked; the
// flow then asks the seat to play for its card, as it does in every step.
void Game::LaunchClickedCard() {
  if (table_.ClickedSlot >= 0) local_.Pick(OrdinalOfSlot(table_.ClickedSlot, table_.SeatHuman));
  TakeChoice();
}

int Game::NearestHandSlot(int slot) const {
  const auto& hand = table_.SeatHand[table_.SeatHuman];
  for (int distance = 1; distance < HandSlots; ++distance) {
    for (const int near : {slot + distance, slot - distance}) {
      if (near >= 0 && near < HandSlots && hand[near].Visible && !hand[near].Moving) return near;
    }
  }
  return -1;
}

void LocalPlayer::Begin(const Match&, int) {
  picked_.reset();
  table_.HumanChose = false;
  table_.HumanPlayed = false;
  table_.AwaitingHuman = true;
}

int Game::HitTestHand(int x, int y) {
  // A card is hit only inside its picture as drawn, and only where no card above it
  // covers it: slot 5 lies on top, so the slots are tried from the top down, and the
  // first picture under the point is the card that shows there.
  for (int i = HandSlots - 1; i >= 0; --i) {
    const CardSprite& slot = table_.SeatHand[table_.SeatHuman][i];
    if (!slot.Visible) continue;
    const int left = static_cast<int>(std::lrint(slot.X));
    const int top = static_cast<int>(std::lrint(slot.Y));
    if (x < left || x >= left + slot.Width || y < top || y >= top + slot.Height) continue;
    return ChooseHandSlot(i);
  }
  return -1;
}

}  // namespace vuzla
