// No work while nothing can change: the table's own forecast of its next change, and
// the gate that lets the loop sleep until then.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "app/Pacing.h"
#include "match/TableDrawing.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla {
namespace {

bool SameDrawing(const TableDrawing& a, const TableDrawing& b) {
  if (a.CardCount != b.CardCount || a.ScorePageShown != b.ScorePageShown) return false;
  for (int i = 0; i < a.CardCount; ++i) {
    const CardPicture& x = a.Cards[i];
    const CardPicture& y = b.Cards[i];
    if (x.CardId != y.CardId || x.X != y.X || x.Y != y.Y) return false;
  }
  return true;
}

struct QuietCase {
  const char* name;
  std::uint64_t seed;
  int players;
};
void PrintTo(const QuietCase& c, std::ostream* out) { *out << "seed " << c.seed << ", " << c.players << " players"; }

class QuietTable : public ::testing::TestWithParam<QuietCase> {};

// Over whole deals, in every set-up of the table, its aids shown: whenever the forecast says that only
// input, or a later tick, can change the table, a frame without input changes neither
// the picture nor the flow's state. A forecast that lied would freeze the game or skip
// frames the golden frames and the simulator count on.
TEST_P(QuietTable, StaysAsItIsUntilItsTick) {
  const QuietCase& c = GetParam();
  Settings settings = DefaultDialogSettings();
  settings.PlayerCount = c.players;
  test::TestTable table(c.seed, settings);
  int quietFrames = 0;
  bool scorePageSeen = false;
  while (!scorePageSeen && table.frames < 20000) {
    const TableWake wake = table.frame.NextChange(false);
    const bool quiet = !wake.EveryFrame && (!wake.AtTick || static_cast<std::int32_t>(
                                                                *wake.AtTick - (table.services.now + 17)) > 0);
    if (quiet) {
      TableDrawing before;
      ComposeTableDrawing(table.game, before);
      const GameState state = table.game.table().GameState;
      const std::uint64_t picture = test::Fingerprint(table.backBuffer);
      ASSERT_TRUE(table.host.events.empty());
      table.Step();
      TableDrawing after;
      ComposeTableDrawing(table.game, after);
      ASSERT_TRUE(SameDrawing(before, after)) << "seed " << c.seed << " frame " << table.frames;
      ASSERT_EQ(table.game.table().GameState, state) << "seed " << c.seed << " frame " << table.frames;
      if (table.frames > 1) {
        ASSERT_EQ(test::Fingerprint(table.backBuffer), picture) << "seed " << c.seed;
      }
      ++quietFrames;
    }
    scorePageSeen = table.game.table().GameState == GameState::EndOfMatch;
    table.StepAsPlayer();
  }
  EXPECT_TRUE(scorePageSeen) << "seed " << c.seed;
  EXPECT_GT(quietFrames, 100) << "seed " << c.seed << ": the forecast never let the loop rest";
}
INSTANTIATE_TEST_SUITE_P(TableForecast, QuietTable,
                         ::testing::Values(QuietCase{"FourPlayers", 3, 4}, QuietCase{"TwoPlayers", 11, 2}),
                         [](const ::testing::TestParamInfo<QuietCase>& info) { return info.param.name; });

TEST(TableForecast, ThePlayersPauseAndTheHumansTurnWaitForInput) {
  test::TestTable table(3);
  while (!(table.game.table().AwaitingHuman && !table.game.AnyCardMoving())) table.Step();
  EXPECT_FALSE(NextTableChange(table.game, false).EveryFrame);
  EXPECT_FALSE(NextTableChange(table.game, false).AtTick);
  table.game.table().AwaitingHuman = false;  // a computer seat's turn
  EXPECT_TRUE(NextTableChange(table.game, false).EveryFrame);
  EXPECT_FALSE(NextTableChange(table.game, true).EveryFrame) << "paused, nothing moves";
}

// The gate, pass by pass, for the cases that decide it.
TEST(FrameGate, RunsAFrameOnlyWhenSomethingCanChange) {
  const TableWake quiet{.EveryFrame = false, .AtTick = std::nullopt};
  const TableWake moving{};
  const TableWake waitUntil5000{.EveryFrame = false, .AtTick = 5000};
  const LoopMoment at1000{.Tick = 1000, .Clock = {21, 5}, .MsToNextMinute = 30000};
  struct Case {
    const char* what;
    TableWake wake;
    bool events;
    LoopMoment now;
    bool due;
  };
  FrameGate gate;
  EXPECT_TRUE(gate.FrameDue(quiet, false, at1000)) << "the first frame is always drawn";
  gate.FrameRan(at1000);
  for (const Case& c : {
           Case{"quiet", quiet, false, at1000, false},
           Case{"an input event", quiet, true, at1000, true},
           Case{"a card in flight", moving, false, at1000, true},
           Case{"a wait not over", waitUntil5000, false, {4999, {21, 5}, 26000}, false},
           Case{"a wait over", waitUntil5000, false, {5000, {21, 5}, 26000}, true},
           Case{"a wait over, the tick wrapped", {false, 5}, false, {7, {21, 5}, 100}, true},
           Case{"the next minute", quiet, false, {1000, {21, 6}, 60000}, true},
       }) {
    EXPECT_EQ(gate.FrameDue(c.wake, c.events, c.now), c.due) << c.what;
  }
  EXPECT_EQ(gate.SleepMs(quiet, at1000), 30000) << "until the clock's next minute";
  EXPECT_EQ(gate.SleepMs(waitUntil5000, at1000), 4000) << "until the wait ends";
}

// The loop as the game runs it, over a simulated minute with the human to play: not one
// frame is composed or presented, and the loop wakes only for the clock; a mouse move
// presents exactly one frame, and the loop rests again.
TEST(IdleLoop, PresentsNothingForAMinuteAndOneFrameForAMouseMove) {
  test::TestTable table(3);
  while (!(table.game.table().AwaitingHuman && !table.game.AnyCardMoving())) table.Step();
  FrameGate gate;
  std::uint32_t now = table.services.now;
  int minute = 5;
  int msIntoMinute = 0;
  int presented = 0;
  int wakeUps = 0;
  bool mouseMoved = false;
  // One pass of the loop: a frame when due, else a sleep until the next timed event.
  const auto pass = [&] {
    const LoopMoment moment{.Tick = now, .Clock = {21, minute}, .MsToNextMinute = 60000 - msIntoMinute};
    const TableWake wake = NextTableChange(table.game, table.host.paused);
    const bool events = std::exchange(mouseMoved, false);
    if (gate.FrameDue(wake, events, moment)) {
      table.Step();
      now = table.services.now;
      ++presented;
      gate.FrameRan(moment);
      return;
    }
    const int sleep = gate.SleepMs(wake, moment);
    ++wakeUps;
    now += static_cast<std::uint32_t>(sleep);
    msIntoMinute += sleep;
    if (msIntoMinute >= 60000) {
      msIntoMinute -= 60000;
      ++minute;
    }
  };
  pass();  // the first frame of the loop
  ASSERT_EQ(presented, 1);
  presented = 0;
  while (minute == 5) pass();
  EXPECT_EQ(presented, 0) << "nothing changed, yet frames were presented";
  EXPECT_LE(wakeUps, 2);
  pass();
  EXPECT_EQ(presented, 1) << "the clock's new minute is shown";

  table.host.pointer = {450, 320};
  mouseMoved = true;
  pass();
  EXPECT_EQ(presented, 2) << "the mouse move is shown";
  const int minuteBefore = minute;
  pass();
  EXPECT_EQ(presented, 2) << "then the loop rests";
  EXPECT_EQ(minute, minuteBefore + 1) << "until the clock's next minute";
}

}  // namespace
}  // namespace vuzla
