/*
 * Checks which pictures the table drawing holds, in what order and where, and the text of the
 * clock and the caption. The fixture starts a match and clears the table; a test then writes
 * sprites straight into the table model, and Draw composes them into a list of pictures. Order in
 * that list is drawing order, so a later picture covers an earlier one. Many tests give a sprite
 * its own index as x, which lets a list of x values stand for the list of cards drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/TableDrawing.h"
#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

// A table with nothing on it, so that each test lays exactly what it draws.
class DrawingTest : public ::testing::Test {
 protected:
  // Starting the match fills the stock, so its sprites are hidden again and DeckPos is set to 52,
  // past the last position. NormalPlay keeps the score page out of the drawing.
  void SetUp() override {
    f.game.StartMatch();
    TableModel& t = f.game.table();
    for (CardSprite& card : t.DeckSprites) card.Visible = false;
    t.DeckPos = 52;
    t.GameState = GameState::NormalPlay;
  }
  // Composes anew on each call, so a test may change sprites between calls. The first CardCount
  // entries are the drawing; what lies after them in Cards is left out of the copy.
  std::vector<CardPicture> Draw() {
    ComposeTableDrawing(f.game, drawing);
    return {drawing.Cards.begin(), drawing.Cards.begin() + drawing.CardCount};
  }
  // The x of every picture: the tests mark sprites by their x.
  std::vector<int> Xs() {
    std::vector<int> xs;
    for (const CardPicture& p : Draw()) xs.push_back(p.X);
    return xs;
  }
  // Both ends are included: Range(6, 0) gives 6, 5, 4, 3, 2, 1, 0. Counting down matters for the
  // stock, which is drawn from its deepest card up.
  static std::vector<int> Range(int from, int to) {  // from..to, either way
    std::vector<int> values;
    for (int v = from; from <= to ? v <= to : v >= to; v += from <= to ? 1 : -1) values.push_back(v);
    return values;
  }
  MatchFixture f;
  TableDrawing drawing;
};

TEST_F(DrawingTest, CapturedPileShowsAtMostItsElevenNewestCards) {
  struct Case {
    int count;
    std::vector<int> drawn;
  };
  // With 12 cards the first one drawn is 12 - 11 = 1, with 30 it is 30 - 11 = 19; up to 11 cards
  // the whole pile shows.
  const Case cases[] = {{0, {}}, {5, Range(0, 4)}, {11, Range(0, 10)}, {12, Range(1, 11)},
                        {30, Range(19, 29)}};
  for (const Case& c : cases) {
    TableModel& t = f.game.table();
    // Sprites past the count are made visible too, so a drawing that ran beyond WePileCount would
    // show up as extra x values.
    for (int i = 0; i < 53; ++i) {
      t.WePile[i] = CardSprite{};
      t.WePile[i].X = static_cast<float>(i);
      t.WePile[i].Visible = true;
      t.WePile[i].FaceUp = true;  // pile cards are drawn face down in any case
    }
    t.WePileCount = c.count;
    EXPECT_EQ(Xs(), c.drawn) << c.count;
    for (const CardPicture& p : Draw()) EXPECT_EQ(p.CardId, CardBack);
  }
}

TEST_F(DrawingTest, StockShowsTheNextCardsClearOfTheBottomCards) {
  struct Case {
    int deckPos;
    int jacksReturned;
    std::vector<int> drawn;  // positions, in drawing order
  };
  // At most seven cards are drawn, starting one position before DeckPos but not below 0, with the
  // deepest first. For DeckPos 10 that is 15 down to 9. The last stock position is 50 -
  // jacksReturned, so DeckPos 44 with two returned jacks gives 48 down to 43, and DeckPos 52
  // leaves nothing to draw.
  const Case cases[] = {{0, 0, Range(6, 0)},    {10, 0, Range(15, 9)}, {48, 0, Range(50, 47)},
                        {30, 2, Range(35, 29)}, {44, 2, Range(48, 43)}, {52, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deckPos);
    TableModel& t = f.game.table();
    for (int i = 0; i < 52; ++i) {
      t.DeckSprites[i].X = static_cast<float>(i);
      t.DeckSprites[i].Visible = i < 51 - c.jacksReturned;  // the bottom cards are hidden here
      t.DeckSprites[i].FaceUp = false;
    }
    t.DeckPos = c.deckPos;
    t.JacksReturned = c.jacksReturned;
    EXPECT_EQ(Xs(), c.drawn);
  }
}

// With two returned jacks the bottom cards lie at 51, 50 and 49 and are drawn in that order. While
// the card at 51 is being dealt it keeps its face for seat 0 and turns its back for seats 1 to 3;
// the two cards that lie still show their faces throughout.
TEST_F(DrawingTest, BottomCardsFaceUpAndFaceDownWhenDealtToAComputer) {
  TableModel& t = f.game.table();
  t.JacksReturned = 2;
  for (int k = 0; k <= 2; ++k) {
    CardSprite& card = t.DeckSprites[51 - k];
    card.CardId = 40 + k;
    card.X = static_cast<float>(600 + k);
    card.Visible = true;
  }
  t.DeckPos = 47;  // the stock, drawn after the bottom cards, then stops at position 48
  t.DeckSprites[47].Visible = true;
  t.DeckSprites[47].X = 47.0f;
  for (int seat = 0; seat < 4; ++seat) {
    t.CurrentSeat = seat;
    f.game.SetMoving(t.DeckSprites[51], true);
    const std::vector<CardPicture> pictures = Draw();
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].CardId, seat == 0 ? 40 : CardBack) << seat;
    EXPECT_EQ(pictures[1].CardId, 41);
    EXPECT_EQ(pictures[2].CardId, 42);
    EXPECT_EQ(pictures[3].X, 47);
    f.game.SetMoving(t.DeckSprites[51], false);
  }
}

TEST_F(DrawingTest, LayersAndFacesInDrawingOrder) {
  TableModel& t = f.game.table();
  auto show = [](CardSprite& card, int id, float x, bool faceUp) {
    card.CardId = id;
    card.X = x;
    card.Visible = true;
    card.FaceUp = faceUp;
  };
  // Slot numbers follow the order in which bonus cards are placed, not their order on screen. The
  // fan is drawn by x, so slot 2 at 453 comes before slot 0 at 469 and slot 1 at 484.
  for (const int slot : {0, 1, 2}) {  // three bonus cards: centre, right, left
    t.TheyVuzlaSlots[slot].Shown = true;
    t.TheyVuzlaSlots[slot].CardId = 20 + slot;
    t.TheyVuzlaSlots[slot].X = static_cast<float>(t.TheyVuzlaSlots[slot].TargetX);
  }
  t.TableCount = 2;
  show(t.TableSprites[0], 1, 150.0f, true);
  show(t.TableSprites[1], 2, 151.0f, false);
  show(t.SeatHand[1][0], 3, 312.0f, false);
  show(t.SeatHand[2][0], 4, 117.0f, true);  // a computer's card in flight, face up
  show(t.SeatHand[3][0], 5, 8.0f, false);
  show(t.SeatHand[0][0], 6, 66.0f, false);  // the human's cards always show their face
  const std::vector<CardPicture> p = Draw();
  const std::vector<std::pair<int, int>> expected = {
      {22, 453}, {20, 469}, {21, 484},           // They's fan, left to right
      {1, 150},  {CardBack, 151},                // the table pile
      {4, 117},  {CardBack, 312}, {CardBack, 8},  // seats 2, 1, 3
      {6, 66},                                   // seat 0
  };
  ASSERT_EQ(p.size(), expected.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i].CardId, expected[i].first) << i;
    EXPECT_EQ(p[i].X, expected[i].second) << i;
  }
}

// Adding a half and cutting off would turn 100.5 into 101; here a half goes to the even neighbour,
// so 100.5 gives 100 and 101.5 gives 102.
TEST_F(DrawingTest, PositionsRoundHalvesToEven) {
  TableModel& t = f.game.table();
  const std::pair<float, int> cases[] = {{100.5f, 100}, {101.5f, 102}, {99.49f, 99}, {-0.5f, 0}};
  for (const auto& [x, rounded] : cases) {
    t.TableCount = 1;
    t.TableSprites[0].X = x;
    t.TableSprites[0].Y = x;
    t.TableSprites[0].Visible = true;
    const std::vector<CardPicture> p = Draw();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].X, rounded) << x;
    EXPECT_EQ(p[0].Y, rounded) << x;
  }
}

TEST_F(DrawingTest, ScorePageCoversTheTableAtTheEndOfADeal) {
  // Called for its effect on the drawing; the list of cards is not needed here.
  Draw();
  EXPECT_FALSE(drawing.ScorePageShown);
  f.game.table().GameState = GameState::EndOfMatch;
  Draw();
  EXPECT_TRUE(drawing.ScorePageShown);
  const auto pictures = ScorePagePictures(f.game.layout());
  const std::pair<int, int> places[] = {{0, 0}, {156, 4}, {223, 117}, {366, 64}, {223, 430}, {223, 273}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pictures[i].X, places[i].first) << i;
    EXPECT_EQ(pictures[i].Y, places[i].second) << i;
    EXPECT_EQ(pictures[i].Keyed, i != 0);
  }
  EXPECT_EQ(DrawScorePage(f.game).Lines[0].Y, 94);
}

TEST(StatusTextTest, ClockOnTheTwelveHourClock) {
  // Midnight and noon are the edge cases: hour 0 reads 12 AM and hour 12 reads 12 PM, while 13
  // becomes 01 PM.
  const std::tuple<int, int, const char*> cases[] = {
      {21, 5, "09:05 PM"}, {0, 30, "12:30 AM"}, {12, 0, "12:00 PM"}, {11, 59, "11:59 AM"},
      {13, 7, "01:07 PM"}};
  for (const auto& [hour, minute, text] : cases) EXPECT_EQ(ClockText(hour, minute), text);
}

TEST(StatusTextTest, CaptionShowsThePointerAndTheFrameRate) {
  EXPECT_EQ(CaptionText(120, 45, 59.96), "   120   45    Frames per Second =60.0");
  // The rate is rounded to one decimal before its leading zero is dropped: 0.96 becomes 1.0 and
  // keeps its digit, 0.04 becomes .0. An exact half goes up, so 12.25 reads 12.3.
  const std::pair<double, const char*> rates[] = {
      {0.5, ".5"}, {0.0, ".0"}, {0.04, ".0"}, {0.96, "1.0"}, {12.25, "12.3"}, {60.0, "60.0"}};
  for (const auto& [rate, text] : rates) {
    EXPECT_EQ(CaptionText(0, 0, rate), std::string("   0   0    Frames per Second =") + text);
  }
}

}  // namespace
}  // namespace vuzla
