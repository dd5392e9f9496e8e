// The bookkeeping of the table model: a card record moving from one place to another.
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
  NoteTableCard(card.CardId);
  table_.TableIds[table_.TableIdCount++] = card.CardId;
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
  slot.FaceUp = seat == 0;
  table_.SeatHandIds[seat][count] = card.CardId;
  ++count;
}

void Game::ReturnHome(CardSprite& card) {
  card.Visible = false;
  card.X = static_cast<float>(card.HomeX);
  card.Y = static_cast<float>(card.HomeY);
}

void Game::RemoveFromHand(CardSprite& card) {
  ReturnHome(card);
  // A computer's card travels face up; its empty slot goes back to face down.
  card.FaceUp = table_.CurrentSeat == 0;
  const int seat = table_.CurrentSeat;
  int& count = table_.SeatHandCount[seat];
  count = 0;
  for (int slot = 0; slot < HandSlots; ++slot) {
    if (table_.SeatHand[seat][slot].Visible) {
      table_.SeatHandIds[seat][count++] = table_.SeatHand[seat][slot].CardId;
    }
  }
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

void Game::ResetDealCounters() {
  ResetRuleCounters(rules_);
  score_.WeDealPoints = 0;
  score_.TheyDealPoints = 0;
  table_.SeatHandCount = {};
  table_.TableIdCount = 0;
  table_.LastRound = false;
}

}  // namespace vuzla
