#include "lobby/Rating.h"

#include <gtest/gtest.h>

namespace vuzla::lobby {
namespace {

// The worked example the system's author publishes with it: a player of 1500 (deviation
// 200, volatility 0.06) beats 1400 (30) and loses to 1550 (100) and 1700 (300), with a
// system constant of 0.5.
TEST(RatingTest, FollowsThePublishedWorkedExample) {
  const Rating player{1500, 200, 0.06};
  const Result results[] = {{{1400, 30, 0.06}, 1}, {{1550, 100, 0.06}, 0}, {{1700, 300, 0.06}, 0}};
  const Rating after = AfterPeriod(player, results, 0.5);
  EXPECT_NEAR(after.Value, 1464.06, 0.01);
  EXPECT_NEAR(after.Deviation, 151.52, 0.01);
  EXPECT_NEAR(after.Volatility, 0.05999, 0.00001);
}

TEST(RatingTest, APeriodWithoutGamesOnlyWidensTheDeviationUpToANewPlayers) {
  const Rating after = AfterPeriod({1720, 80, 0.06}, {});
  EXPECT_EQ(after.Value, 1720);
  EXPECT_GT(after.Deviation, 80);
  EXPECT_EQ(after.Volatility, 0.06);
  EXPECT_EQ(AfterPeriod({1500, 349.9, 0.06}, {}).Deviation, MostDeviation);
}

TEST(RatingTest, AMatchMovesEachSideByItsOpponentsNotByThePartner) {
  MatchRatings before{};
  before.Side[0][0] = {1500, 100, 0.06};
  before.Side[0][1] = {1500, 100, 0.06};
  before.Side[1][0] = {1500, 100, 0.06};
  before.Side[1][1] = {1500, 100, 0.06};
  const MatchRatings four = AfterMatch(before, 2, true);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(four.Side[0][i].Value, 1500);
    EXPECT_NEAR(four.Side[0][i].Value - 1500, 1500 - four.Side[1][i].Value, 1e-9);
  }
  // The partner's rating does not change one's own: only the opponents' does.
  MatchRatings strongPartner = before;
  strongPartner.Side[0][1] = {2200, 50, 0.06};
  EXPECT_EQ(AfterMatch(strongPartner, 2, true).Side[0][0].Value, four.Side[0][0].Value);
  // Beating stronger opponents is worth more.
  MatchRatings strongOpponents = before;
  strongOpponents.Side[1][0] = strongOpponents.Side[1][1] = {1800, 100, 0.06};
  EXPECT_GT(AfterMatch(strongOpponents, 2, true).Side[0][0].Value, four.Side[0][0].Value);

  // A match for two reads only the first player of each side.
  const MatchRatings two = AfterMatch(before, 1, false);
  EXPECT_LT(two.Side[0][0].Value, 1500);
  EXPECT_GT(two.Side[1][0].Value, 1500);
  EXPECT_EQ(two.Side[0][1].Value, before.Side[0][1].Value);
}

}  // namespace
}  // namespace vuzla::lobby
