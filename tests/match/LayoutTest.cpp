/*
 * Pins the numbers SetTableLayout derives from the settings: lengths scaled from a larger design,
 * step counts chosen by the animation flags, and the hand places that differ for zing. Most tests
 * fill a bare Layout and compare its fields. The last one starts a match through MatchFixture and
 * reads seat 0's slots, so it also covers the way from the layout to the table. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "match/Layout.h"
#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

TEST(LayoutTest, ScaledDesignValuesRoundHalvesToEven) {
  struct Case {
    int design;
    int scaled;
  };
  // The factor is 0.78125 (800/1024). 80, 16 and 400 give 62.5, 12.5 and 312.5 and go down to the
  // even number; 560 gives 437.5 and goes up to 438. Plain half-up rounding would fail the first
  // three.
  const Case cases[] = {{600, 469}, {80, 62}, {16, 12}, {400, 312}, {560, 438}, {85, 66}, {10, 8}};
  for (const Case& c : cases) EXPECT_EQ(Scaled(c.design), c.scaled) << c.design;
}

TEST(LayoutTest, ConstantsOfThe800x600Table) {
  Layout l;
  SetTableLayout(l, DefaultDialogSettings());
  const std::pair<int, int> values[] = {
      {l.PileX, 469},       {l.WePileY, 406},        {l.TheyPileY, 16},      {l.PileJitterX, 8},
      {l.WeVuzlaY, 359},    {l.TheyVuzlaY, 62},      {l.WeVuzlaPileY, 406},  {l.TheyVuzlaPileY, 16},
      {l.PlayX, 156},       {l.PlayJitterX, 20},     {l.PlayY, 203},         {l.PlayJitterY, 16},
      {l.TableDealX, 156},  {l.TableDealJitterX, 12}, {l.TableDealY, 203},   {l.TableDealJitterY, 8},
      {l.Hand0X, 66},       {l.Hand0Spacing, 33},    {l.Hand0Y, 422},        {l.Hand1X, 312},
      {l.Hand1Y, 148},      {l.Hand1Spacing, 16},    {l.TopHandX, 117},      {l.TopHandY, 12},
      {l.Hand3X, 8},        {l.DeckX, 641},          {l.DeckShift, 8},       {l.DeckY, 234},
      {l.ManaFromX, 648},   {l.ManaX, 625},          {l.ManaY, 211},         {l.ManaBackY, 234},
      {l.ArriveToleranceX, 8}, {l.CardWidth, 98},    {l.CardHeight, 153},    {l.ScoreTableX, 273},
      {l.ScoreTableY, 94},  {l.ScoreRowStep, 31},    {l.ScoreTotalY, 438},   {l.ScoreResultY, 469},
      {l.ScorePageX, 156},  {l.ScorePageY, 4},       {l.ClockX, 700},        {l.ClockY, 570},
  };
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(values[i].first, values[i].second) << "entry " << i;
  }
  // These two stay fractions, unlike the whole pixels above: 15 x 0.78125 and 11 x 0.78125.
  EXPECT_FLOAT_EQ(l.ReturnedJackStepX, 11.71875f);
  EXPECT_FLOAT_EQ(l.ReturnedJackStepY, 8.59375f);
}

TEST(LayoutTest, StepCountsFollowTheAnimationSpeed) {
  struct Case {
    bool Slow, Fast;
    int MoveSteps, PileSteps;
  };
  // Normal is the speed the table always had; Slow wins over Fast.
  const Case cases[] = {{false, false, 10, 20}, {true, false, 20, 40}, {false, true, 5, 10}, {true, true, 20, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.Slow ? "slow" : "") << (c.Fast ? " fast" : ""));
    Settings s = DefaultDialogSettings();
    s.SlowAnimation = c.Slow;
    s.FastAnimation = c.Fast;
    Layout l;
    SetTableLayout(l, s);
    EXPECT_EQ(l.MoveSteps, c.MoveSteps);
    EXPECT_EQ(l.PileSteps, c.PileSteps);
    EXPECT_EQ(l.VuzlaStepsX, l.PileSteps);
    EXPECT_EQ(l.VuzlaStepsY, l.PileSteps);
    EXPECT_EQ(l.DealStepDivisor, 1);
    // Changed during a match, the same steps and nothing else of the layout.
    Layout changed;
    SetTableLayout(changed, DefaultDialogSettings());
    changed.CardWidth = 98;
    SetAnimationSteps(changed, s);
    l.CardWidth = 98;
    // Comparing the bytes covers every field without naming it, so a change by SetAnimationSteps
    // to anything but the steps shows up here.
    EXPECT_EQ(std::memcmp(&changed, &l, sizeof l), 0);
  }
}

// Against the 800x600 constants above, the bottom hand starts 30 pixels further right (66 to 96),
// the others 8 further along (117 to 125, 148 to 156).
TEST(LayoutTest, ZingMovesTheHandsIn) {
  Layout l;
  SetTableLayout(l, testing::SetUpFor("zing", 4));
  EXPECT_EQ(l.Hand0X, 96);
  EXPECT_EQ(l.Hand0HomeX, 96);
  EXPECT_EQ(l.TopHandX, 125);
  EXPECT_EQ(l.Hand1Y, 156);
  EXPECT_EQ(l.Hand3Y, 156);
}

TEST(LayoutTest, HumanHitBoxesAfterANewDeal) {
  struct Case {
    const char* variant;
    std::vector<int> lefts;
  };
  const Case cases[] = {{"vuzla", {66, 99, 132, 165, 198, 231}}, {"zing", {96, 129, 162, 195}}};
  for (const Case& c : cases) {
    testing::MatchFixture f(testing::SetUpFor(c.variant, 4));
    // The card size is set before StartMatch and differs from the layout's 98 x 153, so the checks
    // below can tell which of the two reached the slots.
    f.game.SetCardHeight(150);
    f.game.SetCardWidth(96);
    f.game.StartMatch();
    for (std::size_t i = 0; i < c.lefts.size(); ++i) {
      const CardSprite& slot = f.game.table().SeatHand[0][i];
      EXPECT_EQ(slot.HomeX, c.lefts[i]) << c.variant << " slot " << i;
      EXPECT_EQ(slot.HomeY, 422);
      EXPECT_EQ(slot.Width, 96);    // from the loader
      EXPECT_EQ(slot.Height, 150);
    }
  }
}

}  // namespace
}  // namespace vuzla
