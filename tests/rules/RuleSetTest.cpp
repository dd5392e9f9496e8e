// The rule-set table as the match plays it: what each card scores and in which row,
// and the last card's bonus, under every row and a row made here.
#include <gtest/gtest.h>

#include <string>

#include "rules/Computer.h"
#include "rules/Match.h"
#include "rules/RuleSet.h"
#include "tests/rules/MatchBuilder.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

MatchRules RulesOf(const RuleBook& book, int players = 4) {
  MatchRules rules;
  rules.Book = book;
  rules.PlayerCount = static_cast<std::uint8_t>(players);
  return rules;
}

// One card taken alone: its points land in one row (none for a plain card) and in the
// deal's points, with the 3 for the most cards.
TEST(RuleSetTest, EachCardScoresInItsRowUnderEveryRuleSet) {
  struct Case {
    const char* what;
    int id;
    std::array<int, RuleSetCount> points;  // Vuzla, Pishti, Zing
    ScoreRow row;
  };
  const Case cases[] = {
      {"ten of diamonds", CardId(10, Diamonds), {2, 3, 2}, SpecialsRow},
      {"two of clubs", CardId(2, Clubs), {1, 2, 1}, SpecialsRow},
      {"another ten", CardId(10, Hearts), {1, 0, 1}, HonoursRow},
      {"jack", CardId(11, Spades), {1, 1, 1}, HonoursRow},
      {"queen", CardId(12, Clubs), {1, 0, 1}, HonoursRow},
      {"king", CardId(13, Diamonds), {1, 0, 1}, HonoursRow},
      {"ace", CardId(1, Hearts), {1, 1, 1}, AcesRow},
      {"another two", CardId(2, Diamonds), {0, 0, 0}, CardsRow},
      {"a seven", CardId(7, Spades), {0, 0, 0}, CardsRow},
  };
  for (const RuleSet set : RuleSets) {
    const RuleBook& book = RuleBookOf(set);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(RuleSetNames[std::size_t(set)]) + ", " + c.what);
      const int points = c.points[std::size_t(set)];
      EXPECT_EQ(book.Points.Of(c.id), points);
      const Match m = MatchBuilder(RulesOf(book)).Takes(Team::We, {c.id}).Build();
      for (const ScoreRow row : {HonoursRow, AcesRow, SpecialsRow}) {
        EXPECT_EQ(m.ScoreOf(row, Team::We), row == c.row ? points : 0) << "row " << int(row);
      }
      EXPECT_EQ(m.ScoreOf(CardsRow, Team::We), 1);
      EXPECT_EQ(m.DealPoints(Team::We), points + 3);
    }
  }
}

// The whole pack shares the points the rule sets are known by: 22 under Vuzla and
// Zing rules and 13 under Pishti rules, before the 3 for the most cards.
TEST(RuleSetTest, ThePackSharesEachRuleSetsPoints) {
  const std::array<int, RuleSetCount> expected{22, 13, 22};
  for (const RuleSet set : RuleSets) {
    int points = 0;
    for (int id = 0; id < CardCount; ++id) points += RuleBookOf(set).Points.Of(id);
    EXPECT_EQ(points, expected[std::size_t(set)]) << RuleSetNames[std::size_t(set)];
  }
}

// The last card of the deal takes a lone card of its rank: a bonus or not, as the row
// says for that many players; the match and what the computer players see agree.
TEST(RuleSetTest, TheLastCardsBonusFollowsTheRow) {
  RuleBook fourCardPishti = RuleBookOf(RuleSet::Pishti);
  fourCardPishti.HandSize = 4;
  RuleBook sixCardZing = RuleBookOf(RuleSet::Zing);
  sixCardZing.HandSize = 6;
  struct Case {
    const char* what;
    RuleBook book;
    int players;
    Capture expected;
  };
  const Case cases[] = {
      {"Vuzla, four players", RuleBookOf(RuleSet::Vuzla), 4, Capture::Pile},
      {"Vuzla, two players", RuleBookOf(RuleSet::Vuzla), 2, Capture::Bonus},
      {"Pishti, four players", RuleBookOf(RuleSet::Pishti), 4, Capture::Pile},
      {"Pishti, two players", RuleBookOf(RuleSet::Pishti), 2, Capture::Bonus},
      {"Zing, four players", RuleBookOf(RuleSet::Zing), 4, Capture::Bonus},
      {"Zing, two players", RuleBookOf(RuleSet::Zing), 2, Capture::Bonus},
      {"four-card hands under Pishti's rule", fourCardPishti, 4, Capture::Pile},
      {"six-card hands under Zing's rule", sixCardZing, 4, Capture::Bonus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MatchRules rules = RulesOf(c.book, c.players);
    const int seat = c.players - 1;
    Match match = MatchBuilder(rules)
                      .Hand(seat, {CardId(5, Hearts)})
                      .Table({CardId(5, Clubs)})
                      .Turn(seat)
                      .Round(rules.CardsPerRound() - 1, true)
                      .Build();
    EXPECT_EQ(SeatViewOf(match, seat).LastCardMakesNoBonus, c.expected == Capture::Pile);
    const PlayOutcome outcome = match.Play(seat, 0);
    EXPECT_EQ(outcome.Capture, c.expected);
    EXPECT_TRUE(outcome.DealOver);
    EXPECT_EQ(match.BonusCount(TeamOfSeat(seat)), c.expected == Capture::Bonus ? 1 : 0);
  }
}

}  // namespace
}  // namespace vuzla
