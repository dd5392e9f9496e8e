// The points of a deal, the totals and the end of a match, on match values laid by
// the builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/Match.h"
#include "rules/Random.h"
#include "tests/rules/MatchBuilder.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

MatchRules RulesOf(bool pishti, bool zing = false) {
  MatchRules rules;
  // Zing wins if both flags are set. The other fields keep the defaults of MatchRules.
  rules.Book = RuleBookOf(zing ? RuleSet::Zing : pishti ? RuleSet::Pishti : RuleSet::Vuzla);
  return rules;
}

std::vector<int> PlainCards() {  // ranks 3 to 9 and the twos but the two of clubs
  std::vector<int> plain;
  for (int id = 0; id < CardCount; ++id) {
    const int rank = RankOf(id);
    // Eight ranks of four cards less the two of clubs make 31 cards, none of which scores under
    // any rule set. They move the card count without touching the other rows.
    if (rank >= 2 && rank <= 9 && id != CardId(2, Clubs)) plain.push_back(id);
  }
  return plain;
}

// We takes the given cards plus plain cards up to weCount; They takes the rest.
MatchBuilder SplitPack(MatchRules rules, std::vector<int> weCards, int weCount) {
  for (const int id : PlainCards()) {
    // The size is tested for equality, so weCards must not start out larger than weCount, or every
    // plain card would be added. It should hold no plain card either, since that card would be
    // added twice. With no cards given, 31 is the most that can be reached.
    if (static_cast<int>(weCards.size()) == weCount) break;
    weCards.push_back(id);
  }
  std::vector<int> theyCards;
  for (int id = 0; id < CardCount; ++id) {
    // Whatever We did not get goes to They, so the two sides always share the whole pack.
    if (std::find(weCards.begin(), weCards.end(), id) == weCards.end()) theyCards.push_back(id);
  }
  MatchBuilder builder(rules);
  builder.Takes(Team::We, weCards).Takes(Team::They, theyCards);
  return builder;
}

// Two specials, four honours under Vuzla rules (two jacks, a king and a ten) and two aces.
// SplitPack fills these eight up with 19 plain cards to reach 27.
const std::vector<int> ExampleCards = {CardId(10, Diamonds), CardId(2, Clubs), CardId(11, Clubs),
                                       CardId(11, Hearts), CardId(13, Spades), CardId(1, Clubs),
                                       CardId(1, Hearts), CardId(10, Hearts)};

TEST(ScoringTest, ExampleDealUnderVuzlaRules) {
  const Match m = SplitPack(RulesOf(false), ExampleCards, 27).Bonuses(Team::We, 1, 0).Build();
  EXPECT_EQ(m.ScoreOf(SpecialsRow, Team::We), 3);
  EXPECT_EQ(m.ScoreOf(HonoursRow, Team::We), 4);
  EXPECT_EQ(m.ScoreOf(AcesRow, Team::We), 2);
  EXPECT_EQ(m.ScoreOf(CardsRow, Team::We), 27);
  EXPECT_EQ(m.ScoreOf(CardsRow, Team::They), 25);
  EXPECT_EQ(m.ScoreOf(BonusRow, Team::We), 10);
  // 3 for specials, 4 for honours, 2 for aces, 3 for the most cards and 10 for the bonus.
  EXPECT_EQ(m.DealPoints(Team::We), 22);
  // The pack's 22 points and the 3 for the most cards make 25, and the bonus adds 10. They are
  // left with 13: eleven honours and two aces.
  EXPECT_EQ(m.DealPoints(Team::We) + m.DealPoints(Team::They), 25 + 10);
}

TEST(ScoringTest, ExampleDealUnderPishtiRules) {
  const Match m = SplitPack(RulesOf(true), ExampleCards, 27).Bonuses(Team::We, 1, 0).Build();
  EXPECT_EQ(m.ScoreOf(SpecialsRow, Team::We), 5);
  EXPECT_EQ(m.ScoreOf(HonoursRow, Team::We), 2);  // only the jacks
  EXPECT_EQ(m.ScoreOf(AcesRow, Team::We), 2);
  EXPECT_EQ(m.DealPoints(Team::We), 5 + 2 + 2 + 3 + 10);
  // The pack is worth 13 here, 16 with the 3 for the most cards. They hold the other two jacks and
  // two aces, 4 points.
  EXPECT_EQ(m.DealPoints(Team::We) + m.DealPoints(Team::They), 16 + 10);
}

TEST(ScoringTest, DealPointsAddUpForEveryRuleSetAndSplit) {
  struct Case {
    const char* variant;
    bool pishti;
    bool zing;
    int shared;
  };
  const Case cases[] = {{"vuzla", false, false, 25}, {"zing", false, true, 25}, {"pishti", true, false, 16}};
  for (const Case& c : cases) {
    // 26 is the tie and 27 the smallest majority. 8 and 20 give They the most cards, and 31 uses
    // up the plain cards.
    for (const int weCount : {8, 20, 26, 27, 31}) {
      SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(weCount));
      // With no cards named, every scoring card goes to They, so We can earn only bonuses and the
      // 3 for the most cards.
      MatchBuilder builder = SplitPack(RulesOf(c.pishti, c.zing), {}, weCount);
      const Match m = builder.Bonuses(Team::We, 2, 1).Bonuses(Team::They, 1, 0).Build();
      const int tie = weCount == 26 ? 3 : 0;  // nobody gets the 3 points on a tie
      // The 30 and 10 are the two sides' bonuses, counted whatever the split. At 26 cards under
      // Vuzla rules this is 25 - 3 + 40 = 62.
      EXPECT_EQ(m.DealPoints(Team::We) + m.DealPoints(Team::They), c.shared - tie + 30 + 10);
      EXPECT_EQ(m.ScoreOf(BonusRow, Team::We), 30);
      EXPECT_EQ(m.ScoreOf(BonusRow, Team::They), 10);
    }
  }
}

TEST(ScoringTest, CaptureByCaptureAddsUpAsAllAtOnce) {
  const Match once = SplitPack(RulesOf(false), ExampleCards, 27).Build();
  MatchBuilder stepwise(RulesOf(false));
  for (int id = 0; id < CardCount; ++id) {
    const bool ours = std::find(once.Captured(Team::We).begin(), once.Captured(Team::We).end(), id) !=
                      once.Captured(Team::We).end();
    // One card per call in the order of ids, so the lead in cards may change sides on the way; the
    // 3 points must follow the final count and not an earlier one.
    stepwise.Takes(ours ? Team::We : Team::They, {id});
  }
  const Match m = stepwise.Build();
  for (const ScoreRow row : {CardsRow, HonoursRow, AcesRow, SpecialsRow, BonusRow}) {
    EXPECT_EQ(m.ScoreOf(row, Team::We), once.ScoreOf(row, Team::We)) << row;
    EXPECT_EQ(m.ScoreOf(row, Team::They), once.ScoreOf(row, Team::They)) << row;
  }
  // The example deal's 22 without its bonus of 10.
  EXPECT_EQ(m.DealPoints(Team::We), 12);
  EXPECT_EQ(m.DealPoints(Team::They), once.DealPoints(Team::They));
}

TEST(ScoringTest, CloseDealDecidesTheMatch) {
  struct Case {
    const char* what;
    int weTotal, theyTotal;  // after the deal, with target 150
    MatchResult result;
    bool matchOver;
    int target;
  };
  // A side wins by standing above the target alone. When both pass it, as with 160 and 155, nobody
  // wins and the target rises by 100 for the match to go on.
  const Case cases[] = {
      {"we pass", 151, 140, MatchResult::WeWon, true, 150},
      {"150 is not above 150", 150, 149, MatchResult::None, false, 150},
      {"they pass", 100, 151, MatchResult::WeLost, true, 150},
      {"both pass", 160, 155, MatchResult::None, false, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Match m = MatchBuilder()
                        .Totals(100, 100)
                        .DealPoints(c.weTotal - 100, c.theyTotal - 100)
                        .CloseDeal()
                        .Build();
    EXPECT_EQ(m.Result(), c.result);
    EXPECT_EQ(m.MatchOver(), c.matchOver);
    EXPECT_EQ(m.MatchTarget(), c.target);
    EXPECT_EQ(m.Total(Team::We), c.weTotal);
    EXPECT_TRUE(m.DealOver());
  }
}

TEST(ScoringTest, SixthDealFoldsTheHistory) {
  MatchBuilder builder;
  // They reach 210 after six deals, which would pass a target of 150 and end the match, so the
  // target is set out of reach.
  builder.Target(1000);
  for (int deal = 1; deal <= 6; ++deal) builder.DealPoints(deal, 10 * deal).CloseDeal();
  const Match m = builder.Build();
  // An assertion, because the lines read next exist only if the count is right. The first five
  // deals have become one line of sums and the sixth stands alone.
  ASSERT_EQ(m.HistoryCount(), 2);
  EXPECT_EQ(m.History(0, Team::We), 1 + 2 + 3 + 4 + 5);  // the totals before the sixth deal
  EXPECT_EQ(m.History(0, Team::They), 150);
  EXPECT_EQ(m.History(1, Team::We), 6);
  EXPECT_EQ(m.History(1, Team::They), 60);
}

TEST(ScoringTest, NewDealResetsAfterAWonMatchOrAClearedHistory) {
  Random random(3);
  auto draw = [&random] { return random.Unit(); };
  // A won match: the next deal starts a new one, to the chosen target again.
  MatchRules zing = RulesOf(false, true);
  zing.TargetScore = 200;
  // 199 + 11 = 210 passes the target of 200. The two history lines are there so that the new deal
  // has something to clear.
  Match won = MatchBuilder(zing).HistoryLine(0, 0).HistoryLine(0, 0).Totals(199, 0).DealPoints(11, 0)
                  .CloseDeal()
                  .Build();
  ASSERT_TRUE(won.MatchOver());
  // Beginning the next deal is what wipes the won match; until then its result and totals stay
  // readable.
  won.BeginDeal(draw);
  EXPECT_FALSE(won.MatchOver());
  EXPECT_EQ(won.Total(Team::We), 0);
  EXPECT_EQ(won.HistoryCount(), 0);
  EXPECT_EQ(won.MatchTarget(), 200);
  EXPECT_EQ(won.Result(), MatchResult::None);

  // Both passed the target: the lines go, the totals and the raised target stay.
  Match both = MatchBuilder().Totals(145, 148).DealPoints(15, 12).CloseDeal().Build();
  ASSERT_EQ(both.MatchTarget(), 250);
  both.BeginDeal(draw);
  EXPECT_EQ(both.HistoryCount(), 0);
  // The totals outlive the cleared lines because this match goes on, unlike the won one above.
  EXPECT_EQ(both.Total(Team::We), 160);
  EXPECT_EQ(both.MatchTarget(), 250);
}

// Every rule set plays to the chosen target; the record of the untouched dialog plays
// to 150 as the game always has.
TEST(ScoringTest, MatchTargetIsTheChosenTargetUnderEveryRuleSet) {
  EXPECT_EQ(Match(MatchRulesOf(DefaultDialogSettings())).MatchTarget(), 150);
  for (const bool zing : {false, true}) {
    MatchRules rules;
    if (zing) rules.Book = RuleBookOf(RuleSet::Zing);
    // 500 differs from the usual 150, so a rule set putting its own target in place of the chosen
    // one would show.
    rules.TargetScore = 500;
    EXPECT_EQ(Match(rules).MatchTarget(), 500);
  }
}

}  // namespace
}  // namespace vuzla
