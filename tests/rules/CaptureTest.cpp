/*
 * Checks what a played card does to the pile, the count of ranks seen, and where the slots of the
 * fan are placed. CheckCapture gets the pile with the played card last, writes the outcome into
 * state and notes the taker in the shared RuleState. NoteTableCard counts in the same RuleState,
 * and InitVuzlaSlots fills its slots from the settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/Capture.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

class CaptureTest : public ::testing::Test {
 protected:
  // The test library makes a new fixture for each test, but cases looped over inside one test
  // share this value.
  RuleState rules;
};

TEST_F(CaptureTest, DecidesCaptureAndVuzla) {
  struct Case {
    const char* what;
    std::vector<int> pile;  // bottom first, the card just played last
    int seat;
    int playedThisRound;
    bool lastRound;
    GameState expected;
  };
  // Seats 0 and 2 are We, 1 and 3 are They. The same five on a lone five gives only cards when it
  // is the 24th of the last hands, but Vuzla when the hands are not the last or when it is the
  // 12th of a two-player deal.
  const Case cases[] = {
      {"lone card taken by its rank", {CardId(7, Clubs), CardId(7, Hearts)}, 0, 3, false,
       GameState::WeAreGettingVuzla},
      {"rank match on a pile of two", {CardId(7, Clubs), CardId(9, Spades), CardId(9, Hearts)}, 1, 3,
       false, GameState::TheyAreGettingCards},
      {"jack on a lone queen", {CardId(12, Clubs), CardId(11, Diamonds)}, 2, 3, false,
       GameState::WeAreGettingCards},
      {"jack on a lone jack", {CardId(11, Clubs), CardId(11, Diamonds)}, 3, 3, false,
       GameState::TheyAreGettingVuzla},
      {"jack on a pile of three", {CardId(2, Hearts), CardId(5, Clubs), CardId(11, Spades)}, 1, 3, false,
       GameState::TheyAreGettingCards},
      {"jack alone on an empty table", {CardId(11, Diamonds)}, 0, 1, false, GameState::NormalPlay},
      {"no match", {CardId(3, Clubs), CardId(4, Diamonds)}, 0, 2, false, GameState::NormalPlay},
      {"24th card of the last four-player hands", {CardId(5, Clubs), CardId(5, Hearts)}, 0, 24, true,
       GameState::WeAreGettingCards},
      {"24th card, but not the last hands", {CardId(5, Clubs), CardId(5, Hearts)}, 0, 24, false,
       GameState::WeAreGettingVuzla},
      {"last card of a two-player deal", {CardId(5, Clubs), CardId(5, Hearts)}, 1, 12, true,
       GameState::TheyAreGettingVuzla},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 9 is no seat, so a play that takes nothing can be seen to leave the value alone.
    rules.LastCapturer = 9;
    GameState state = GameState::NormalPlay;
    CheckCapture(rules, c.pile, c.seat, c.playedThisRound, c.lastRound, state);
    EXPECT_EQ(state, c.expected);
    EXPECT_EQ(rules.LastCapturer, c.expected == GameState::NormalPlay ? 9 : c.seat);
  }
}

TEST_F(CaptureTest, RankSeenCountsEveryCardAddedToTheTable) {
  for (int id : {CardId(11, Clubs), CardId(11, Hearts), CardId(1, Spades)}) NoteTableCard(rules, id);
  EXPECT_EQ(rules.RankSeen[11], 2);
  EXPECT_EQ(rules.RankSeen[1], 1);
  EXPECT_EQ(rules.RankSeen[5], 0);
  ResetRuleCounters(rules);
  EXPECT_EQ(rules.RankSeen[11], 0);
}

TEST_F(CaptureTest, FanGrowsFromTheCentreAndIsDrawnLeftToRight) {
  Settings settings = DefaultDialogSettings();
  InitVuzlaSlots(rules, settings);
  // Odd slots lie to the right of slot 0 and even ones to the left, each pair 15 or 16 further
  // out: 484 and 453, then 500 and 438.
  const int expectedX[] = {469, 484, 453, 500, 438, 516, 422, 531, 406, 547, 391, 562, 375, 578, 359};
  int previousX = 0;
  for (int i = 0; i < ShownVuzlaSlots; ++i) {
    EXPECT_EQ(rules.WeVuzlaSlots[i].TargetX, expectedX[i]) << i;
    EXPECT_FALSE(rules.WeVuzlaSlots[i].Shown);
    EXPECT_EQ(rules.TheyVuzlaSlots[i].TargetX, expectedX[i]) << i;
    // Visiting the draw-order entries goes strictly from left to right.
    const int x = rules.WeVuzlaSlots[rules.WeVuzlaSlots[i].DrawOrder].TargetX;
    EXPECT_GT(x, previousX) << i;
    previousX = x;
  }
}

TEST_F(CaptureTest, FanIsUnscaledAtAnotherResolution) {
  Settings settings = DefaultDialogSettings();
  settings.Resolution = "1024x768";
  InitVuzlaSlots(rules, settings);
  EXPECT_EQ(rules.WeVuzlaSlots[0].TargetX, 600);
  // Seven steps of 20 to the left: 600 - 140 = 460. The test above expects 469 and 359 for the
  // same two slots, which is 0.78125 times these values, rounded.
  EXPECT_EQ(rules.WeVuzlaSlots[14].TargetX, 460);
}

}  // namespace
}  // namespace vuzla
