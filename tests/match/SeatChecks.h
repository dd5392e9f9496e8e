#pragma once
// Checks of a table that presents one seat: the faces it was shown, the ids it holds,
// and where each seat's cards rest.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "match/Game.h"
#include "match/TableDrawing.h"

namespace vuzla::testing {

// Every card the table was shown a face of.
class ShownFaces final : public TableListener {
 public:
  void Shown(const Game& game, const Event& seen) override {
    EXPECT_EQ(seen, SeenBy(seen, game.LocalSeat())) << "shown more than the local seat may see";
    Add(seen.Card);
    for (const int id : seen.Cards) Add(id);
  }
  bool Has(int id) const { return id == HiddenCard || faces_[static_cast<std::size_t>(id)]; }

 private:
  void Add(int id) {
    if (id >= 0 && id < CardCount) faces_[static_cast<std::size_t>(id)] = true;
  }
  std::array<bool, CardCount> faces_{};
};

// Every card id the table model holds was shown to the local seat: hidden cards are
// not in it at all, drawn or not.
inline void ExpectOnlyShownIds(const TableModel& t, const ShownFaces& faces) {
  const auto check = [&](const CardSprite& card, const char* where) {
    ASSERT_TRUE(faces.Has(card.CardId)) << "card " << card.CardId << " in " << where << " was never shown";
  };
  for (const Hand& hand : t.SeatHand)
    for (const CardSprite& card : hand) check(card, "a hand");
  for (const CardSprite& card : t.DeckSprites) check(card, "the stock");
  for (int i = 0; i < t.TableCount; ++i) check(t.TableSprites[i], "the pile");
  for (int i = 0; i < t.WePileCount; ++i) check(t.WePile[i], "our captured cards");
  for (int i = 0; i < t.TheyPileCount; ++i) check(t.TheyPile[i], "their captured cards");
}

// Where each place's cards rest: the bottom row, the right column, the top row, the
// left column (a two-seat table has the other seat at the top).
inline bool AtPlace(const CardSprite& card, int place, int players, const Layout& l) {
  const int x = static_cast<int>(card.X);
  const int y = static_cast<int>(card.Y);
  if (place == 0) return y >= l.Hand0Y - 8;
  if (place == 2 || (place == 1 && players == 2)) return y <= l.TopHandY + 8;
  if (place == 1) return x >= l.Hand1X - 8;
  return x <= l.Hand3X + 8;
}

// One frame of a table that presents one seat: every face it draws was shown to that
// seat, and, while no card moves in play, each seat's hand rests at that seat's place.
// Counts the hand cards whose place was checked into placesChecked.
inline void ExpectTheFrameOfTheSeat(const Game& game, const ShownFaces& faces, int players, TableDrawing& drawing,
                                    int& placesChecked) {
  const TableModel& t = game.table();
  ComposeTableDrawing(game, drawing);
  for (int i = 0; i < drawing.CardCount; ++i)
    ASSERT_TRUE(faces.Has(drawing.Cards[i].CardId)) << "a face drawn that was never shown";
  if (t.GameState != GameState::NormalPlay || game.AnyCardMoving()) return;
  for (int seat = 0; seat < players; ++seat) {
    for (int slot = 0; slot < HandSlots; ++slot) {
      const CardSprite& card = t.SeatHand[seat][slot];
      if (!card.Visible) continue;
      ASSERT_TRUE(AtPlace(card, game.PlaceOf(seat), players, game.layout())) << "seat " << seat;
      ++placesChecked;
    }
  }
}

}  // namespace vuzla::testing
