// The table drawing with the real pictures: the clock, and the score page that hides
// the table.

#include <gtest/gtest.h>

#include "app/TableDraw.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

// The background, then the table as it stands, the clock at `now`.
std::uint64_t DrawnAt(TestTable& table, ClockTime now) {
  DrawSurface(table.media.BackgroundSurface, table.backBuffer, EmptyRect, 0, 0, false);
  DrawTable(table.game, table.media, table.backBuffer, now);
  return Fingerprint(table.backBuffer);
}

// Where two pictures differ, as a bounding rectangle (empty when they are equal).
Rect Difference(const Surface& a, const Surface& b) {
  Rect box{a.Width(), a.Height(), 0, 0};
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
             std::max(box.bottom, y + 1)};
    }
  }
  return box.right == 0 ? Rect{} : box;
}

TEST(TableDraw, TheClockShowsTheGivenTimeInItsCornerOnly) {
  TestTable table(8);
  for (int i = 0; i < 100; ++i) table.Step();
  DrawnAt(table, {9, 5});
  const Surface morning = table.backBuffer.Clone();
  DrawnAt(table, {12, 47});
  const Rect changed = Difference(morning, table.backBuffer);
  EXPECT_GE(changed.left, 700);
  EXPECT_GE(changed.top, 570);
  EXPECT_GT(changed.right, changed.left) << "the two times look the same";
}

TEST(TableDraw, TheDesignatorFallsBeyondTheRightEdge) {
  // "09:05 AM" and "09:05 PM": from x = 700 the designator starts past x = 800.
  TestTable table(8);
  EXPECT_EQ(DrawnAt(table, {9, 5}), DrawnAt(table, {21, 5}));
}

TEST(TableDraw, TheScorePageHidesEveryCardAndKeepsTheClock) {
  TestTable table(9);
  for (int i = 0; i < 40000 && table.game.table().GameState != GameState::EndOfMatch; ++i) {
    table.StepAsPlayer();
  }
  ASSERT_EQ(table.game.table().GameState, GameState::EndOfMatch);
  const std::uint64_t page = DrawnAt(table, TestClock);

  // Cards all over the table change nothing under the score page.
  TableModel& model = table.game.table();
  for (int slot = 0; slot < HandSlots; ++slot) {
    for (Hand& hand : model.SeatHand) {
      hand[slot].Visible = true;
      hand[slot].FaceUp = true;
      hand[slot].X = static_cast<float>(100 + 90 * slot);
      hand[slot].Y = 200.0f;
    }
  }
  EXPECT_EQ(DrawnAt(table, TestClock), page);

  const Surface withClock = table.backBuffer.Clone();
  DrawnAt(table, {10, 38});
  const Rect changed = Difference(withClock, table.backBuffer);
  EXPECT_GE(changed.left, 700) << "the clock is drawn over the score page";
  EXPECT_GT(changed.right, changed.left);
}

}  // namespace
}  // namespace vuzla::test
