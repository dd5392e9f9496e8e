// The frame: the order of its steps as far as a player can tell them apart, the pause,
// Escape, and the clicks that reach the match.

#include <gtest/gtest.h>

#include "app/Loading.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

// Plays until the flow waits for the human's card.
void PlayUntilHumanTurn(TestTable& table) {
  for (int i = 0; i < 20000 && !(table.game.table().AwaitingHuman && !table.game.table().HumanChose); ++i) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  }
  ASSERT_TRUE(table.game.table().AwaitingHuman) << "the human's turn never came";
  table.host.leftButton = false;
}

void PlayUntilEndOfDeal(TestTable& table) {
  for (int i = 0; i < 40000 && table.game.table().GameState != GameState::EndOfMatch; ++i) {
    // Never presses on the score page: the loop ends when it shows.
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  }
  ASSERT_EQ(table.game.table().GameState, GameState::EndOfMatch);
  table.host.leftButton = false;
}

TEST(Frame, HoldingPPausesOnceAndAPressAfterReleaseResumes) {
  TestTable table(1);
  table.host.keys[PauseKey] = 1;
  for (int i = 0; i < 30; ++i) EXPECT_EQ(table.Step(), FrameResult::Paused) << "frame " << i;
  EXPECT_TRUE(table.host.paused);

  table.host.keys[PauseKey] = 0;
  EXPECT_EQ(table.Step(), FrameResult::Paused);
  table.host.keys[PauseKey] = 1;
  EXPECT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_FALSE(table.host.paused);
  EXPECT_EQ(table.Step(), FrameResult::Composed) << "still held: no second toggle";
}

TEST(Frame, WhilePausedNothingMovesAndNothingIsDrawn) {
  TestTable table(1);
  for (int i = 0; i < 20; ++i) table.Step();  // cards are on their way
  table.host.paused = true;
  const std::uint64_t before = Fingerprint(table.backBuffer);
  const TableModel model = table.game.table();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.Step(), FrameResult::Paused);
  EXPECT_EQ(Fingerprint(table.backBuffer), before);
  for (int k = 0; k < StockEntries; ++k) {
    EXPECT_EQ(table.game.table().DeckSprites[k].X, model.DeckSprites[k].X) << "stock position " << k;
    EXPECT_EQ(table.game.table().DeckSprites[k].Y, model.DeckSprites[k].Y) << "stock position " << k;
  }
}

struct EscapeCase {
  const char* Name;
  bool Paused;
  bool AtEndOfDeal;
};
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << (c.Paused ? "paused" : "running") << (c.AtEndOfDeal ? ", on the score page" : ", in a deal");
}

class EscapeFrom : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeFrom, EndsTheGameBeforeAnythingElseHappens) {
  TestTable table(3);
  if (GetParam().AtEndOfDeal) PlayUntilEndOfDeal(table);
  table.host.paused = GetParam().Paused;
  const GameState state = table.game.table().GameState;
  table.host.keys[EscapeKey] = 1;
  table.host.keys[PauseKey] = 1;
  table.host.leftButton = true;  // would start the next deal if it came first
  EXPECT_EQ(table.Step(), FrameResult::Quit);
  EXPECT_EQ(table.host.paused, GetParam().Paused) << "P is not looked at";
  EXPECT_EQ(table.game.table().GameState, state) << "the click is not looked at";
}

INSTANTIATE_TEST_SUITE_P(States, EscapeFrom,
                         ::testing::Values(EscapeCase{"Playing", false, false},
                                           EscapeCase{"Paused", true, false},
                                           EscapeCase{"OnScorePage", false, true},
                                           EscapeCase{"PausedOnScorePage", true, true}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(Frame, APressOnAHandCardWhilePausedDoesNothing) {
  TestTable table(4);
  PlayUntilHumanTurn(table);
  table.host.paused = true;
  table.host.pointer = PressPointOfSlot(table.game, 0);
  table.host.leftButton = true;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table.Step(), FrameResult::Paused);
  EXPECT_FALSE(table.game.table().HumanChose);
  EXPECT_FALSE(table.game.table().SeatHand[0][0].Moving);

  table.host.paused = false;
  EXPECT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_TRUE(table.game.table().HumanChose) << "the same press counts once the pause is over";
}

TEST(Frame, TheChosenCardStartsAfterTheDrawingSoItsFirstStepShowsNextFrame) {
  TestTable table(4);
  PlayUntilHumanTurn(table);
  const CardSprite& card = table.game.table().SeatHand[0][0];
  const float restingX = card.X;
  table.host.pointer = PressPointOfSlot(table.game, 0);
  table.host.leftButton = true;
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_TRUE(card.Moving);
  EXPECT_EQ(card.X, restingX) << "not stepped in the frame of the click";

  table.host.leftButton = false;
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_NE(card.X, restingX);
}

TEST(Frame, APressOnAFinishedDealStartsTheNextOneEvenWhilePaused) {
  TestTable table(5);
  PlayUntilEndOfDeal(table);
  table.host.paused = true;
  table.host.leftButton = true;
  EXPECT_EQ(table.Step(), FrameResult::Paused);
  EXPECT_EQ(table.game.table().GameState, GameState::ManaCard);

  // The new deal waits for the end of the pause.
  table.host.leftButton = false;
  const float x = table.game.table().DeckSprites[51].X;
  for (int i = 0; i < 10; ++i) table.Step();
  EXPECT_EQ(table.game.table().DeckSprites[51].X, x);
  table.host.paused = false;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.Step(), FrameResult::Composed);
}

TEST(Frame, ThePointerLiesOnTopOfEverything) {
  TestTable table(6);
  table.host.pointer = {410, 290};
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  const Surface& cursor = table.media.CursorSurface;
  int opaque = 0;
  for (int y = 0; y < PointerSize; ++y) {
    for (int x = 0; x < PointerSize; ++x) {
      if (cursor.At(x, y) == MagentaKey) continue;
      ++opaque;
      ASSERT_EQ(table.backBuffer.At(410 - PointerHotSpot + x, 290 - PointerHotSpot + y), cursor.At(x, y))
          << "pointer pixel " << x << "," << y;
    }
  }
  EXPECT_GT(opaque, 0);
}

}  // namespace
}  // namespace vuzla::test
