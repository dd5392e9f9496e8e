// The start of every deal: reset, shuffle, first seat, and the cards' ways from
// the stock to the hands and the table, as the events of the deal's start show them.
#include <cmath>
#include <utility>

#include "match/Game.h"

namespace vuzla {

void Game::NewDeal() {
  table_.OpeningDone = false;
  ResetDealCounters();
  table_.DealPass = 0;
  InitVuzlaSlots(table_);
  table_.WeBonusCount = 0;
  table_.TheyBonusCount = 0;
  table_.ClickedSlot = -1;
  table_.JacksReturned = 0;
  table_.AwaitingHuman = false;
  table_.HumanPlayed = false;
  deciding_ = false;  // a new deal ends any turn
  table_.TableCount = 0;
  table_.WePileCount = 0;
  table_.TheyPileCount = 0;
  for (int i = 0; i <= 6; ++i) {
    table_.DeckSprites[i].Visible = true;
    table_.DeckSprites[i].FaceUp = false;
  }

  // Rest positions of the hand slots, at each seat's place; the local seat's are also
  // its hit boxes. The other seats' rest positions only ever hold hidden slots.
  const int restOffset = ShortHands(match_.Rules().Book.HandSize) ? 8 : 0;
  for (int seat = 0; seat < SeatCount; ++seat) {
    for (int i = 0; i < HandSlots; ++i) {
      CardSprite& slot = table_.SeatHand[seat][i];
      slot.Visible = false;
      slot.CardId = HiddenCard;
      int x = 0;
      int y = 0;
      switch (PlaceOf(seat)) {
        case 0:
          x = layout_.Hand0HomeX + i * layout_.Hand0HomeSpacing;
          y = layout_.Hand0HomeY;
          slot.Width = layout_.CardWidth;
          slot.Height = layout_.CardHeight;
          break;
        case 1: x = 400; y = 260 + restOffset + 8 * i; break;
        case 2: x = 200 + restOffset + 8 * i; y = 15; break;
        default: x = 10; y = 260 + restOffset + 8 * i; break;
      }
      if (seat != table_.SeatHuman) slot.FaceUp = false;
      slot.HomeX = x;
      slot.HomeY = y;
      slot.X = static_cast<float>(x);
      slot.Y = static_cast<float>(y);
    }
  }

  // At the first deal DeckPos is 0 and the top of the stock is laid out; at later
  // deals it is 52 and the top positions show where their cards were last shown.
  LayOutStock();
  if (outside_) {  // the deal's first event, once it comes, lays out the rest
    awaitingDeal_ = true;
    table_.GameState = GameState::ManaCard;
    table_.HumanChose = false;
    return;
  }
  // The rules shuffle and choose the first seat; the stock shows only its bottom card.
  record_ = DealRecording{};
  turns_.clear();
  record_.Seed = services_.BeginDealDraws();
  record_.FirstSeatDrawn = !match_.Standing().FirstDealDone;
  auto draw = [this] { return DrawUnit(); };
  match_.BeginDeal(draw);
  record_.TakeStock(match_);
  EventList events;
  EventsOfBeginDeal(match_, events);
  toShow_.clear();  // a new deal ends whatever the last one had left to show
  toShowAt_ = 0;
  Tell(events);
  Event begun;
  ShowNext(begun);
  LayOutDealBegun(begun);
}

void Game::LayOutDealBegun(const Event& begun) {
  for (int i = 0; i < CardCount; ++i) table_.DeckSprites[i].CardId = HiddenCard;
  table_.DeckSprites[51].CardId = begun.Card;
  table_.DeckPos = 0;
  table_.CurrentSeat = begun.Seat;
  table_.DealTurn = 0;
  MakeDealOrder();
  table_.GameState = GameState::ManaCard;
  services_.PlayWave(SoundSlot::Shuffle);
  table_.HumanChose = false;
}

void Game::MakeDealOrder() {
  int k = 0;
  for (int s = table_.CurrentSeat; s < settings_.PlayerCount; ++s) table_.DealOrder[k++] = s;
  for (int s = 0; s < table_.CurrentSeat; ++s) table_.DealOrder[k++] = s;
}

void Game::DealToSeat(CardSprite& card, int seat) {
  const int n = table_.SeatHandCount[seat];
  int x = 0;
  int y = 0;
  const int place = PlaceOf(seat);
  const bool topRow = place == 2 || (place == 1 && settings_.PlayerCount == 2);
  if (place == 0) {
    x = layout_.Hand0X + n * layout_.Hand0Spacing;
    y = layout_.Hand0Y;
  } else if (topRow) {
    x = layout_.TopHandX + n * layout_.TopHandSpacing;
    y = layout_.TopHandY;
  } else if (place == 1) {
    x = layout_.Hand1X;
    y = layout_.Hand1Y + n * layout_.Hand1Spacing;
  } else {
    x = layout_.Hand3X;
    y = layout_.Hand3Y + n * layout_.Hand3Spacing;
  }
  card.FaceUp = seat == table_.SeatHuman;  // the local seat's cards fly face up, the others face down
  SendIfIdle(card, x, y);
}

void Game::DealToTable(CardSprite& card) {
  card.FaceUp = true;
  const int x = Jittered(layout_.TableDealX, layout_.TableDealJitterX);
  const int y = Jittered(layout_.TableDealY, layout_.TableDealJitterY);
  SendIfIdle(card, x, y);
}

void Game::ShowManaCard(CardSprite& card) {
  TurnAndSend(card, true, layout_.ManaFromX, layout_.ManaFromY, layout_.ManaX, layout_.ManaY);
}

void Game::PutBackManaCard(CardSprite& card) {
  TurnAndSend(card, false, layout_.ManaX, layout_.ManaY, layout_.ManaBackX, layout_.ManaBackY);
}

// Shows the bottom card at (fromX, fromY) with the given face and sends it on.
void Game::TurnAndSend(CardSprite& card, bool faceUp, int fromX, int fromY, int toX, int toY) {
  card.FaceUp = faceUp;
  card.Visible = true;
  card.X = static_cast<float>(fromX);
  card.Y = static_cast<float>(fromY);
  SendIfIdle(card, toX, toY);
}

void Game::SwapManaCard() {
  // The rules put the jack back into the stock where no seat sees it; the bottom
  // position shows the new bottom card.
  if (!outside_) {
    auto draw = [this] { return DrawUnit(); };
    match_.SwapBottomJack(draw);
    record_.TakeStock(match_);
    EventList events;
    EventsOfSwapBottomJack(match_, events);
    Tell(events);
  }
  Event back;
  if (ShowNext(back)) table_.DeckSprites[51].CardId = back.Card;
  table_.DeckSprites[51].Visible = false;
}

void Game::ReturnJack(CardSprite& card) {
  // A staircase going up and left from the turned-up bottom card.
  const float k = static_cast<float>(table_.JacksReturned + 1);
  const float x = static_cast<float>(layout_.ManaX) - k * layout_.ReturnedJackStepX;
  const float y = static_cast<float>(layout_.ManaY) - k * layout_.ReturnedJackStepY;
  SendIfIdle(card, static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y)));
}

// The event that the opening's fourth card went under the stock: the stock's
// positions close up over the one the jack was dealt from.
void Game::TakeBackJack() {
  auto& deck = table_.DeckSprites;
  CardSprite& jack = table_.TableSprites[3];
  Event under;
  ShowNext(under);  // the jack laid last
  for (int i = table_.DeckPos; i <= 51; ++i) deck[i - 1].CardId = deck[i].CardId;
  jack.Visible = false;
  jack.FaceUp = true;
  // The face-up cards at the bottom move one position up in the stock order but
  // keep their places on the screen.
  for (int n = table_.JacksReturned; n >= 0; --n) {
    deck[50 - n].X = deck[51 - n].X;
    deck[50 - n].Y = deck[51 - n].Y;
    deck[50 - n].Visible = true;
    deck[50 - n].FaceUp = true;
  }
  // The jack becomes the last card of the stock, shown face up where it landed.
  deck[51].CardId = jack.CardId;
  deck[51].X = jack.X;
  deck[51].Y = jack.Y;
  ++table_.JacksReturned;
  --table_.DeckPos;
  CardSprite& next = deck[table_.DeckPos];
  next.X = static_cast<float>(next.HomeX);
  next.Y = static_cast<float>(next.HomeY);
  next.Visible = true;
  // The jack leaves the table pile, as it left the match's.
  --table_.TableCount;
  --table_.DealPass;
}

}  // namespace vuzla
