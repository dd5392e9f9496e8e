// The bookkeeping of the table model: a card record moving from one place to another.
#include <cmath>

#include "match/Game.h"

namespace vuzla {

void Game::AddToTable(const CardSprite& card) {
  CardSprite& entry = table_.TableSprites[table_.TableCount];
  entry.CardId = card.CardId;
  entry.X = card.X;
  entry.Y = card.Y;
  entry.Visible = true;
  entry.FaceUp = true;
  ++table_.TableCount;
}

void Game::AddToHand(const CardSprite& card) {
  const int seat = table_.DealOrder[table_.DealReceiver];
  int& count = table_.SeatHandCount[seat];
  CardSprite& slot = table_.SeatHand[seat][count];
  // The card stays exactly where its move stopped.
  slot.CardId = card.CardId;
  slot.X = card.X;
  slot.Y = card.Y;
  slot.Visible = true;
  slot.FaceUp = seat == table_.SeatHuman;
  ++count;
}

void Game::ReturnHome(CardSprite& card) {
  card.Visible = false;
  card.X = static_cast<float>(card.HomeX);
  card.Y = static_cast<float>(card.HomeY);
}

void Game::RemoveFromHand(CardSprite& card) {
  ReturnHome(card);
  // Another seat's card travels face up; its empty slot goes back to face down.
  card.FaceUp = table_.CurrentSeat == table_.SeatHuman;
  const int seat = table_.CurrentSeat;
  int& count = table_.SeatHandCount[seat];
  count = 0;
  for (int slot = 0; slot < HandSlots; ++slot) count += table_.SeatHand[seat][slot].Visible ? 1 : 0;
}

void Game::LayOutStock() {
  // Near the end of the stock fewer cards are shown, so that the stack stays clear
  // of the face-up cards at its bottom (the bottom card and the returned jacks).
  int n = 6;
  if (table_.DeckPos > 44 - table_.JacksReturned) n = 50 - table_.JacksReturned - table_.DeckPos;
  for (int i = table_.DeckPos + n; i >= table_.DeckPos; --i) {
    CardSprite& card = table_.DeckSprites[i];
    const int x = layout_.DeckX + layout_.DeckShift - (i - table_.DeckPos) * layout_.DeckStep;
    card.X = static_cast<float>(x);
    card.Y = static_cast<float>(layout_.DeckY);
    card.HomeX = x;
    card.HomeY = layout_.DeckY;
    card.Visible = true;
    card.FaceUp = false;
  }
}

int Game::SlotOfOrdinal(int ordinal, int seat) const {
  int count = 0;
  for (int slot = 0; slot < HandSlots; ++slot) {
    if (!table_.SeatHand[seat][slot].Visible) continue;
    if (count == ordinal) return slot;
    ++count;
  }
  return -1;
}

int Game::OrdinalOfSlot(int slot, int seat) const {
  int ordinal = 0;
  for (int i = 0; i < slot; ++i) ordinal += table_.SeatHand[seat][i].Visible ? 1 : 0;
  return ordinal;
}

void Game::ResetDealCounters() { table_.SeatHandCount = {}; }

void InitVuzlaSlots(TableModel& table) {
  // The fan grows from the centre: the first bonus card in the middle, the next to
  // its right, then to its left, and so on (positions on a 1024-wide table).
  auto& slots = table.WeVuzlaSlots;
  slots[0].TargetX = 600;
  for (int j = 0; j <= 6; ++j) {
    slots[2 * j + 1].TargetX = 620 + 20 * j;
    slots[2 * j + 2].TargetX = 580 - 20 * j;
  }
  for (int i = 0; i < ShownVuzlaSlots; ++i) {
    slots[i].TargetX = static_cast<int>(std::lrint(slots[i].TargetX * 0.78125));
  }
  // Drawing the slots in this order goes from left to right, so that each card
  // overlaps its left neighbour.
  for (int i = 0; i <= 7; ++i) slots[i].DrawOrder = 14 - 2 * i;
  for (int i = 8; i <= 13; ++i) slots[i].DrawOrder = 2 * (i - 8) + 1;
  slots[14].DrawOrder = 13;
  for (int i = 0; i < ShownVuzlaSlots; ++i) {
    slots[i].Shown = false;
    table.TheyVuzlaSlots[i] = slots[i];
  }
}

}  // namespace vuzla
