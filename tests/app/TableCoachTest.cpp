// The coach at the table: H and the Hint button while the human is to play frame the
// card the Expert search plays, with its reason, until the position changes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/TableCoach.h"
#include "coach/Hint.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

void UntilHumanTurn(TestTable& table) {
  auto turn = [](const Game& game) { return SeatToPlay(game) == 0 && game.table().AwaitingHuman; };
  for (int i = 0; i < 20000 && !turn(table.game); ++i) ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_TRUE(turn(table.game));
}

// Frames as the game's loop runs them at the human's turn: only while the frame asks
// for them (no input comes), until it asks no more; the last one shows the hint.
void UntilHintShown(TestTable& table) {
  ASSERT_EQ(table.Step(), FrameResult::Composed);  // the frame of the key or the click
  for (int i = 0; i < 2000 && table.frame.NextChange(false).EveryFrame; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(table.Step(), FrameResult::Composed);
  }
  ASSERT_FALSE(table.frame.NextChange(false).EveryFrame);
  ASSERT_NE(table.frame.Coach().Shown(table.game), nullptr);
  // The search may have ended after the last frame was composed: one more draws it.
  ASSERT_EQ(table.Step(), FrameResult::Composed);
}

bool Writes(const FramePicture& picture, const std::string& text) {
  for (const AidMark& mark : picture.Aids)
    if (!mark.Text.empty() && text.find(mark.Text) != std::string::npos && mark.Text.size() > 3) return true;
  return false;
}

constexpr std::uint16_t Rgb565(std::uint32_t argb) {
  return static_cast<std::uint16_t>(((argb >> 19 & 0x1F) << 11) | ((argb >> 10 & 0x3F) << 5) | (argb >> 3 & 0x1F));
}

TEST(TableCoach, HMarksTheCardExpertPlaysWithItsReason) {
  for (const bool aids : {true, false}) {
    SCOPED_TRACE(aids ? "with the aids" : "on the plain table");
    TestTable table(11, aids ? DefaultDialogSettings() : PlainTable());
    UntilHumanTurn(table);
    const Hint expected = HintFor(table.game.match(), 0);
    table.host.TapKey(HintKey);
    UntilHintShown(table);
    const Hint& shown = *table.frame.Coach().Shown(table.game);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(table.frame.Coach().Asked(), 1);
    EXPECT_TRUE(Writes(table.frame.Picture(), ReasonText(shown, table.game.match().Rules().Book.Bonus, table.media.CoachWords)));

    // The hinted card's frame just outside its left edge.
    const TableModel& t = table.game.table();
    int slot = -1;
    for (int s = 0; s < HandSlots; ++s)
      if (t.SeatHand[0][s].Visible && t.SeatHand[0][s].CardId == shown.Card) slot = s;
    ASSERT_GE(slot, 0);
    const CardSprite& card = t.SeatHand[0][slot];
    const int h = table.game.layout().CardHeight;
    EXPECT_EQ(table.backBuffer.At(static_cast<int>(card.X) - 4, static_cast<int>(card.Y) + h / 2), Rgb565(HintColour));

    // Asked again in the same position it is the same hint, counted once.
    table.host.TapKey(HintKey);
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    EXPECT_EQ(table.frame.Coach().Asked(), 1);
    EXPECT_NE(table.frame.Coach().Shown(table.game), nullptr);

    // The card played, the hint goes.
    table.host.Click(PressPointOfSlot(table.game, slot));
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    EXPECT_EQ(table.frame.Coach().Shown(table.game), nullptr);
    EXPECT_FALSE(Writes(table.frame.Picture(), ReasonText(shown, table.game.match().Rules().Book.Bonus, table.media.CoachWords)));
  }
}

TEST(TableCoach, TheButtonAsksAndShowsOnlyWithTheAidsWhileTheHumanIsToPlay) {
  TestTable table(11, DefaultDialogSettings());
  UntilHumanTurn(table);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  const TableCoach::Area button = table.frame.Coach().Button(table.game, table.media);
  ASSERT_GT(button.Right, button.Left);
  EXPECT_GE(button.Left, 0);
  EXPECT_LE(button.Right, 800);
  EXPECT_LE(button.Bottom, 600);
  EXPECT_TRUE(Writes(table.frame.Picture(), table.media.CoachWords.HintButton + " H"));
  table.host.Click({(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
  UntilHintShown(table);
  EXPECT_EQ(*table.frame.Coach().Shown(table.game), HintFor(table.game.match(), 0));
  EXPECT_TRUE(table.game.table().AwaitingHuman) << "the click played no card";
  // The button is framed in green only while the search runs.
  for (const AidMark& mark : table.frame.Picture().Aids)
    EXPECT_FALSE(mark.Left == button.Left && mark.Top == button.Top && mark.Colour == HintColour);

  // On the plain table the same place is the cloth: nothing is drawn there and a click
  // there asks nothing.
  TestTable plain(11, PlainTable());
  UntilHumanTurn(plain);
  ASSERT_EQ(plain.Step(), FrameResult::Composed);
  EXPECT_TRUE(plain.frame.Picture().Aids.empty());
  plain.host.Click({(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
  ASSERT_EQ(plain.Step(), FrameResult::Composed);
  EXPECT_EQ(plain.frame.Coach().Asked(), 0);
}

}  // namespace
}  // namespace vuzla::test
