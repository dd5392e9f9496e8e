#include <gtest/gtest.h>

#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

class HumanTurnTest : public ::testing::Test {
 protected:
  // The human's turn with the given slots of seat 0 holding cards.
  void HumansTurn(std::initializer_list<int> slots) {
    f.SetUpPlay(3, 0, false);
    for (const int slot : slots) f.GiveCard(0, slot, 10 + slot);
    f.GiveCard(1, 0, 40);
    ASSERT_TRUE(f.RunUntil([&] { return f.game.table().AwaitingHuman; }));
  }
  MatchFixture f;
};

// Slot i rests at x 66 + 33 i, y 422; its picture is 98 x 153, so slot 5's ends at 328
// and every picture's bottom row is 574.
TEST_F(HumanTurnTest, HitTestFindsTheCardWhosePictureShowsUnderThePoint) {
  struct Case {
    std::initializer_list<int> slots;
    int x, y;
    int expected;
  };
  const Case cases[] = {
      {{0, 1, 2, 3, 4, 5}, 150, 500, 2},
      {{0, 1, 2, 3, 4, 5}, 200, 500, 4},
      {{0, 1, 2, 3, 4}, 290, 500, 4},     // slot 5 played: its picture is gone
      {{0, 1, 2, 3, 4}, 296, 500, -1},    // slot 4's picture ends at 295
      {{0, 1, 2, 3, 4, 5}, 66, 500, 0},   // the first column of slot 0's picture
      {{0, 1, 2, 3, 4, 5}, 65, 500, -1},  // one pixel left of it
      {{0, 1, 2, 3, 4, 5}, 98, 500, 0},   // slot 0's last column not under slot 1
      {{0, 1, 2, 3, 4, 5}, 99, 500, 1},   // slot 1 covers slot 0 from here on
      {{0, 1, 2, 3, 4, 5}, 150, 422, 2},  // the top row
      {{0, 1, 2, 3, 4, 5}, 150, 421, -1},
      {{0, 1, 2, 3, 4, 5}, 150, 574, 2},  // the bottom row
      {{0, 1, 2, 3, 4, 5}, 150, 575, -1},
      {{0, 1, 2, 3, 4, 5}, 328, 500, 5},  // the last column of the top card
      {{0, 1, 2, 3, 4, 5}, 329, 500, -1}, // one pixel right of the picture: bare table
      {{0, 5}, 163, 500, 0},              // slot 0's last column ...
      {{0, 5}, 164, 500, -1},             // ... then bare table up to slot 5
      {{0, 5}, 230, 500, -1},
      {{0, 5}, 231, 500, 5},
      {{}, 150, 500, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    HumansTurn(c.slots);
    EXPECT_EQ(f.game.HitTestHand(c.x, c.y), c.expected);
    EXPECT_EQ(f.game.table().HumanChose, c.expected >= 0);
  }
}

TEST_F(HumanTurnTest, APickedCardIsPlayedAfterTheDrawingAndOnlyOnce) {
  HumansTurn({0, 1, 2, 3, 4, 5});
  const TableModel& t = f.game.table();
  f.game.HandleClick(200, 500, true, false);
  EXPECT_EQ(t.ClickedSlot, 4);
  f.game.MatchStep();
  EXPECT_FALSE(t.SeatHand[0][4].Moving);  // not before the drawing
  f.game.LaunchClickedCard();
  EXPECT_TRUE(t.SeatHand[0][4].Moving);
  // A second press in the same turn does nothing.
  f.game.HandleClick(150, 500, true, false);
  EXPECT_EQ(t.ClickedSlot, -1);
  ASSERT_TRUE(f.RunUntil([&] { return f.Waiting(); }));
  EXPECT_EQ(t.TableSprites[t.TableCount - 1].CardId, 14);
  EXPECT_EQ(t.SeatHandCount[0], 5);
}

TEST_F(HumanTurnTest, PressesOutsideTheHumansTurnDoNothing) {
  // During the deal, the opening and the waits.
  f.game.StartMatch();
  const TableModel& t = f.game.table();
  for (int frame = 0; frame < 200; ++frame) {  // the first turn comes later
    f.Frame(150, 500, true);
    ASSERT_EQ(t.ClickedSlot, -1);
    ASSERT_FALSE(t.HumanChose);
  }
  // While paused during the human's turn; afterwards the card can still be picked.
  HumansTurn({0, 1, 2});
  for (int frame = 0; frame < 5; ++frame) {
    f.Frame(150, 500, true, true);
    ASSERT_EQ(t.ClickedSlot, -1);
  }
  f.Frame(150, 500, true);
  EXPECT_TRUE(t.SeatHand[0][2].Moving);
}

TEST_F(HumanTurnTest, APressOnAFinishedDealStartsTheNextOneEvenWhilePaused) {
  f.game.StartMatch();
  TableModel& t = f.game.table();
  t.GameState = GameState::EndOfMatch;
  t.DeckPos = 52;
  const int draws = f.services.draws;
  f.game.HandleClick(0, 0, true, true);
  EXPECT_EQ(t.GameState, GameState::ManaCard);
  EXPECT_EQ(t.DeckPos, 0);
  EXPECT_GT(f.services.draws, draws);  // shuffled anew
  EXPECT_EQ(f.services.sounds.back(), SoundSlot::Shuffle);
}

TEST_F(HumanTurnTest, HoldingTheButtonPlaysTheFirstCardAsSoonAsTheTurnComes) {
  f.game.StartMatch();
  const TableModel& t = f.game.table();
  f.game.table().GameState = GameState::EndOfMatch;
  bool turnSeen = false;
  for (int frame = 0; frame < 20000 && !turnSeen; ++frame) {
    const bool turnComes = t.AwaitingHuman && !t.HumanChose;
    f.Frame(100, 500, true);  // slot 0 or a slot above it: the button never lets go
    if (turnComes) {
      turnSeen = true;
      EXPECT_GE(t.ClickedSlot, 0);
      EXPECT_TRUE(t.HumanChose);
    }
  }
  EXPECT_TRUE(turnSeen);
}

}  // namespace
}  // namespace vuzla
