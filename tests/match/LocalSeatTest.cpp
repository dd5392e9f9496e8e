// A table whose person sits at seat 1: it is shown seat 1's events only, draws seat 1
// at the bottom and reads the score from seat 1's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "match/TableDrawing.h"
#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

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
void ExpectOnlyShownIds(const TableModel& t, const ShownFaces& faces) {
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
bool AtPlace(const CardSprite& card, int place, int players, const Layout& l) {
  const int x = static_cast<int>(card.X);
  const int y = static_cast<int>(card.Y);
  if (place == 0) return y >= l.Hand0Y - 8;
  if (place == 2 || (place == 1 && players == 2)) return y <= l.TopHandY + 8;
  if (place == 1) return x >= l.Hand1X - 8;
  return x <= l.Hand3X + 8;
}

TEST(LocalSeatTest, ATableShownSeatOnesEventsPlaysAWholeMatchWithSeatOneAtTheBottom) {
  struct Case {
    const char* variant;
    int players;
    std::uint64_t seed;
  };
  const Case cases[] = {{"vuzla", 4, 3}, {"pishti", 2, 5}, {"zing", 4, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + std::to_string(c.players));
    Settings settings = SetUpFor(c.variant, c.players);
    MatchFixture f(settings, c.seed);
    Game& game = f.game;
    game.SetLocalSeat(1);
    ShownFaces faces;
    game.AddListener(faces);
    game.StartMatch();
    const TableModel& t = game.table();
    const Layout& l = game.layout();
    TableDrawing drawing;
    int plays = 0;
    int placesChecked = 0;
    bool over = false;
    for (long frame = 0; frame < 400000 && !over; ++frame) {
      game.HandleClick(0, 0, false, false);
      if (t.GameState == GameState::EndOfMatch) {
        over = game.match().MatchOver();
        if (over) break;
        game.HandleClick(0, 0, true, false);  // the next deal
      } else if (t.AwaitingHuman && !t.HumanChose) {
        game.HandleSlotPress(game.SlotOfOrdinal(0, 1), false);
        if (t.ClickedSlot >= 0) ++plays;
      }
      f.services.now = static_cast<std::uint32_t>(frame * 1000 / 60);
      game.MatchStep();
      ExpectOnlyShownIds(t, faces);
      ComposeTableDrawing(game, drawing);
      for (int i = 0; i < drawing.CardCount; ++i)
        ASSERT_TRUE(faces.Has(drawing.Cards[i].CardId)) << "a face drawn that was never shown";
      if (t.GameState == GameState::NormalPlay && !game.AnyCardMoving()) {
        for (int seat = 0; seat < c.players; ++seat) {
          for (int slot = 0; slot < HandSlots; ++slot) {
            const CardSprite& card = t.SeatHand[seat][slot];
            if (!card.Visible) continue;
            ASSERT_TRUE(AtPlace(card, game.PlaceOf(seat), c.players, l)) << "seat " << seat;
            ++placesChecked;
          }
        }
      }
      game.LaunchClickedCard();
    }
    ASSERT_TRUE(over) << "the match did not end";
    EXPECT_GT(plays, 0);
    EXPECT_GT(placesChecked, 0);
    EXPECT_EQ(game.PlaceOf(1), 0);
    EXPECT_EQ(game.PlaceOf(0), c.players == 2 ? 1 : 3);

    // The score page: seat 1's team first, and the result its own.
    const Match& m = game.match();
    const ScorePageText page = DrawScorePage(game);
    const auto field = [](int value, std::size_t width) {
      const std::string text = std::to_string(value);
      return std::string(width - std::min(width, text.size()), ' ') + text;
    };
    EXPECT_EQ(page.Lines[static_cast<std::size_t>(page.Count - 2)].Text,
              field(m.Total(Team::They), 7) + field(m.Total(Team::We), 5));
    const bool seatOneWon = m.Result() == MatchResult::WeLost;
    EXPECT_EQ(page.Lines[static_cast<std::size_t>(page.Count - 1)].Text, seatOneWon ? "We Won!" : "We lost!");
    EXPECT_EQ(f.services.sounds.back(), seatOneWon ? SoundSlot::WinGame : SoundSlot::LoseGame);
  }
}

}  // namespace
}  // namespace vuzla
