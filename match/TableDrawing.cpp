#include "match/TableDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vuzla {

namespace {

class PictureList {
 public:
  explicit PictureList(TableDrawing& out) : out_(out) { out_.CardCount = 0; }

  void Add(int cardId, float x, float y) {
    if (out_.CardCount == MaxTablePictures) return;  // cannot happen: at most 140 pictures
    out_.Cards[out_.CardCount++] = {cardId, static_cast<int>(std::lrint(x)),
                                    static_cast<int>(std::lrint(y))};
  }
  void Face(const CardSprite& card) { Add(card.CardId, card.X, card.Y); }
  void Back(const CardSprite& card) { Add(CardBack, card.X, card.Y); }
  void AsLaid(const CardSprite& card) { card.FaceUp ? Face(card) : Back(card); }

 private:
  TableDrawing& out_;
};

void AddFan(PictureList& list, const std::array<VuzlaSlot, VuzlaSlotCount>& slots) {
  for (int i = 0; i < ShownVuzlaSlots; ++i) {  // left to right
    const VuzlaSlot& slot = slots[slots[i].DrawOrder];
    if (slot.Shown) list.Add(slot.CardId, slot.X, slot.Y);
  }
}

// At most the eleven most recent cards of a captured pile, oldest first, face down.
void AddPile(PictureList& list, const std::array<CardSprite, PileEntries>& pile, int count) {
  for (int i = std::max(0, count - 11); i < count; ++i) {
    if (pile[i].Visible) list.Back(pile[i]);
  }
}

void AddHand(PictureList& list, const Hand& hand) {
  for (int i = 0; i < HandSlots; ++i) {
    if (hand[i].Visible) list.AsLaid(hand[i]);
  }
}

}  // namespace

void ComposeTableDrawing(const Game& game, TableDrawing& out) {
  const TableModel& t = game.table();
  PictureList list(out);

  AddFan(list, t.WeVuzlaSlots);
  AddFan(list, t.TheyVuzlaSlots);
  AddPile(list, t.WePile, t.WePileCount);
  AddPile(list, t.TheyPile, t.TheyPileCount);

  // The turned-up bottom card and the jacks returned under the stock. A moving one
  // is being dealt: face down, except on the local seat's turn.
  for (int k = 0; k <= t.JacksReturned; ++k) {
    const CardSprite& card = t.DeckSprites[51 - k];
    if (card.Moving) {
      t.CurrentSeat == t.SeatHuman ? list.Face(card) : list.Back(card);
    } else if (card.Visible) {
      list.Face(card);
    }
  }

  for (int i = 0; i < t.TableCount; ++i) {
    if (t.TableSprites[i].Visible) list.AsLaid(t.TableSprites[i]);
  }

  // The hands by their places: top, right, left, then the local seat's, always face up.
  AddHand(list, t.SeatHand[game.SeatAt(2)]);
  AddHand(list, t.SeatHand[game.SeatAt(1)]);
  AddHand(list, t.SeatHand[game.SeatAt(3)]);
  const Hand& local = t.SeatHand[t.SeatHuman];
  for (int i = 0; i < HandSlots; ++i) {
    if (local[i].Visible) list.Face(local[i]);
  }

  // The stock: the next card to deal and up to six below it (and the card just
  // dealt), the one nearest the top drawn last, clear of the bottom cards above.
  const int p = t.DeckPos;
  const int j = t.JacksReturned;
  const int n = p > 45 - j ? 51 - j - p : 6;
  const int d = p != 0 ? 1 : 0;
  for (int m = p + n - d; m >= p - d; --m) {
    if (t.DeckSprites[m].Visible) list.AsLaid(t.DeckSprites[m]);
  }

  out.ScorePageShown = t.GameState == GameState::EndOfMatch;
}

std::array<PicturePlacement, 6> ScorePagePictures(const Layout& l) {
  // The lower two lines take ScoreTableX for their y, as the page was designed.
  return {{
      {ScorePagePicture::Background, 0, 0, false},
      {ScorePagePicture::ScorePage, l.ScorePageX, l.ScorePageY, true},
      {ScorePagePicture::HorzLine1, l.ScoreTableX - 50, l.ScoreTableY + 23, true},
      {ScorePagePicture::VertLine, l.ScorePageX + 210, l.ScoreTableY - 30, true},
      {ScorePagePicture::HorzLine2, l.ScoreTableX - 50, l.ScoreTableX + 157, true},
      {ScorePagePicture::HorzLine3, l.ScoreTableX - 50, l.ScoreTableX, true},
  }};
}

ScorePageText DrawScorePage(const Game& game, const ScorePageWords& words) {
  const Layout& l = game.layout();
  const ScorePagePlace place{l.ScoreTableX, l.ScoreTableY,  l.ScoreRowStep, l.ScoreTotalX,
                             l.ScoreTotalY, l.ScoreResultX, l.ScoreResultY};
  return DrawScorePage(game.view(), place, words);
}

std::string ClockText(int hour, int minute) {
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d %s", hour12 % 100, minute % 100,
                hour < 12 ? "AM" : "PM");
  return text;
}

std::string CaptionText(int mouseX, int mouseY, double framesPerSecond) {
  // "#.0": one digit after the point, none before it below 1; halves round up.
  const long tenths = std::lround(std::floor(framesPerSecond * 10.0 + 0.5));
  std::string rate = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  if (tenths < 10) rate.erase(0, 1);
  return "   " + std::to_string(mouseX) + "   " + std::to_string(mouseY) +
         "    Frames per Second =" + rate;
}

}  // namespace vuzla
