// The human's turn: a press of the left button over one of the human's cards.
#include "match/Game.h"

namespace vuzla {

void Game::HandleClick(int mouseX, int mouseY, bool leftButtonDown, bool paused) {
  table_.ClickedSlot = -1;
  if (!leftButtonDown) return;
  if (table_.GameState == GameState::EndOfMatch) {  // the next deal starts, even while paused
    table_.GameState = GameState::ManaCard;
    NewDeal();
    return;
  }
  // A press counts only while the flow waits for the human's card and no card has
  // been picked yet in this turn.
  if (!paused && table_.AwaitingHuman && !table_.HumanChose) {
    table_.ClickedSlot = HitTestHand(mouseX, mouseY);
  }
}

void Game::LaunchClickedCard() {
  if (table_.ClickedSlot >= 0) PlayCard(table_.SeatHand[0][table_.ClickedSlot]);
}

int Game::HitTestHand(int x, int y) {
  // Slot 5 lies on top, so it is tried first. The boxes are open on all sides.
  for (int i = HandSlots - 1; i >= 0; --i) {
    const CardSprite& slot = table_.SeatHand[0][i];
    if (!slot.Visible || slot.Moving) continue;
    if (slot.HomeX < x && x < slot.HomeX + slot.Width && slot.HomeY < y &&
        y < slot.HomeY + slot.Height) {
      table_.HumanPlayed = true;
      table_.HumanChose = true;
      return i;
    }
  }
  return -1;
}

}  // namespace vuzla
