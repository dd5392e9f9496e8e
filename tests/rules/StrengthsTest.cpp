// The strengths on Match values: what a seat sees, the choices Expert makes, the
// generators each strength draws from, and that no strength sees what its seat
// cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/Computer.h"
#include "rules/Expert.h"
#include "rules/Match.h"
#include "tests/rules/MatchBuilder.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

constexpr int Jack = 11, Queen = 12, King = 13;

MatchRules RulesFor(int players, bool pishti = false, bool zing = false) {
  MatchRules rules;
  rules.PlayerCount = static_cast<std::uint8_t>(players);
  rules.HandSize = static_cast<std::uint8_t>(zing ? 4 : 6);
  rules.PishtiRules = pishti;
  rules.ZingRules = zing;
  return rules;
}

TEST(SeatViewTest, SeesItsHandThePileTheCardsTakenAndWhereTheBottomCardWent) {
  // Two players, the last hands: seat 0 dealt first, so the bottom card (position
  // 51) went to seat 1, which still holds it.
  const Match match = MatchBuilder(RulesFor(2))
                          .Hand(0, {CardId(4, Clubs), CardId(Jack, Hearts)})
                          .Hand(1, {CardId(9, Spades), CardId(King, Diamonds)})
                          .Table({CardId(6, Hearts)})
                          .Taken(Team::They, {CardId(2, Diamonds), CardId(2, Hearts)})
                          .Bottom(CardId(King, Diamonds))
                          .Turn(0, 0)
                          .Round(10, true)
                          .Build();
  const SeatView view = SeatViewOf(match, 0);
  EXPECT_EQ(view.HandCount, 2);
  EXPECT_EQ(view.Where[CardId(Jack, Hearts)], 0);
  EXPECT_EQ(view.Where[CardId(6, Hearts)], WhereTable);
  EXPECT_EQ(view.Where[CardId(2, Hearts)], WhereTable);
  EXPECT_EQ(view.Where[CardId(King, Diamonds)], 1);  // seen face up, dealt to seat 1
  EXPECT_EQ(view.Where[CardId(9, Spades)], WhereUnknown);
  EXPECT_EQ(view.TheyCards, 2);
  EXPECT_EQ(view.CardsToPlay(), 4);
  // Seat 1 knows its own king, and nothing of seat 0's hand.
  const SeatView other = SeatViewOf(match, 1);
  EXPECT_EQ(other.Where[CardId(King, Diamonds)], 1);
  EXPECT_EQ(other.Where[CardId(Jack, Hearts)], WhereUnknown);
}

TEST(ExpertTest, TakesASureBonusCapture) {
  struct Case {
    const char* what;
    int players;
    bool zing;
  };
  for (const Case& c : {Case{"two players", 2, false}, Case{"four players", 4, false},
                        Case{"four players, Zing", 4, true}}) {
    SCOPED_TRACE(c.what);
    MatchBuilder builder(RulesFor(c.players, false, c.zing));
    // The lone five on the table can be taken by the seat's five for the bonus;
    // the king and the ten of diamonds would take nothing.
    builder.Hand(1, {CardId(King, Clubs), CardId(10, Diamonds), CardId(5, Spades)});
    builder.Hand(0, {CardId(3, Clubs), CardId(8, Hearts), CardId(Queen, Spades)});
    if (c.players == 4) {
      builder.Hand(2, {CardId(3, Hearts), CardId(8, Clubs), CardId(Queen, Hearts)});
      builder.Hand(3, {CardId(3, Spades), CardId(8, Spades), CardId(9, Clubs)});
    }
    const Match match = builder.Table({CardId(5, Hearts)})
                            .Bottom(CardId(Queen, Clubs))
                            .Turn(1, 1)
                            .Round(c.players * 3, true)
                            .Build();
    Random own(7);
    EXPECT_EQ(ChooseExpert(match, 1, own), 2);
  }
}

// Positions met in real deals of every set-up: the first seat of each deal,
// every few cards.
std::vector<Match> PositionsOfRealDeals(const MatchRules& rules, int count) {
  std::vector<Match> positions;
  Random engine(11);
  auto draw = [&engine] { return engine.Unit(); };
  Match match(rules);
  int played = 0;
  while (static_cast<int>(positions.size()) < count) {
    match.StartDeal(draw);
    while (!match.DealOver()) {
      const int seat = match.Turn();
      if (played++ % 7 == 3) positions.push_back(match);
      match.Play(seat, ChooseHard(SeatViewOf(match, seat)));
    }
  }
  positions.resize(static_cast<std::size_t>(count));
  return positions;
}

// The cards a seat cannot see, dealt again at random into the places it cannot
// see; everything it can see stays as it was.
Match WithOtherUnseenCards(const Match& match, int seat, Random& random) {
  std::vector<std::uint8_t> unseen;
  const SeatView view = SeatViewOf(match, seat);
  for (int id = 0; id < CardCount; ++id) {
    if (view.Where[id] == WhereUnknown) unseen.push_back(static_cast<std::uint8_t>(id));
  }
  for (std::size_t i = unseen.size(); i > 1; --i) {
    std::swap(unseen[i - 1], unseen[static_cast<std::size_t>(random.Unit() * static_cast<double>(i))]);
  }
  Match other = match;
  other.GuessUnseen(seat, unseen);
  return other;
}

bool SameForSeat(const Match& a, const Match& b, int seat) {
  auto same = [](auto x, auto y) { return std::equal(x.begin(), x.end(), y.begin(), y.end()); };
  for (int s = 0; s < a.Rules().PlayerCount; ++s) {
    if (a.HandCount(s) != b.HandCount(s)) return false;
  }
  return same(a.HandOf(seat), b.HandOf(seat)) && same(a.Table(), b.Table()) &&
         same(a.Captured(Team::We), b.Captured(Team::We)) &&
         same(a.Captured(Team::They), b.Captured(Team::They)) && a.BottomCard() == b.BottomCard() &&
         a.StockLeft() == b.StockLeft();
}

TEST(NoCheatingTest, NoStrengthsChoiceDependsOnCardsItsSeatCannotSee) {
  struct SetUp {
    const char* what;
    MatchRules rules;
  };
  const SetUp setUps[] = {{"vuzla, two players", RulesFor(2)},
                          {"vuzla, four players", RulesFor(4)},
                          {"pishti, two players", RulesFor(2, true)},
                          {"zing, four players", RulesFor(4, false, true)}};
  Random shuffle(3);
  int hiddenChanged = 0;
  for (const SetUp& setUp : setUps) {
    for (const Match& position : PositionsOfRealDeals(setUp.rules, 4)) {
      const int seat = position.Turn();
      for (int variant = 0; variant < 2; ++variant) {
        const Match other = WithOtherUnseenCards(position, seat, shuffle);
        ASSERT_TRUE(SameForSeat(position, other, seat)) << setUp.what;
        for (int s = 0; s < position.Rules().PlayerCount; ++s) {
          if (s != seat && !std::ranges::equal(position.HandOf(s), other.HandOf(s))) ++hiddenChanged;
        }
        for (const Strength strength : Strengths) {
          SCOPED_TRACE(std::string(setUp.what) + ", " + std::string(StrengthName(strength)));
          // The same draws for both: the engine's and the strength's own.
          Random engineA(5), engineB(5), ownA(9), ownB(9);
          auto drawA = [&engineA] { return engineA.Unit(); };
          auto drawB = [&engineB] { return engineB.Unit(); };
          EXPECT_EQ(ChooseAtStrength(strength, position, seat, drawA, ownA),
                    ChooseAtStrength(strength, other, seat, drawB, ownB));
        }
      }
    }
  }
  EXPECT_GT(hiddenChanged, 0);  // the other hands really were dealt differently
}

TEST(StrengthDrawsTest, OnlyNormalDrawsFromTheEngine) {
  const Match match = MatchBuilder(RulesFor(2))
                          .Hand(0, {CardId(4, Clubs), CardId(7, Hearts), CardId(9, Diamonds)})
                          .Hand(1, {CardId(3, Spades), CardId(8, Clubs), CardId(Queen, Hearts)})
                          .Bottom(CardId(Queen, Hearts))
                          .Turn(0, 0)
                          .Round(6, true)
                          .Build();
  for (const Strength strength : Strengths) {
    SCOPED_TRACE(std::string(StrengthName(strength)));
    ScriptedDraws engine({0.5, 0.5, 0.5});  // the empty table: Normal draws a random card
    Random own(1), untouched(1);
    ChooseAtStrength(strength, match, 0, engine, own);
    if (strength == Strength::Normal) {
      EXPECT_GT(engine.used(), 0u);
      EXPECT_EQ(own.Next(), untouched.Next());
    } else {
      EXPECT_EQ(engine.used(), 0u);
    }
  }
}

TEST(ExpertTest, ASearchInSlicesChoosesAsASearchAtOnce) {
  for (const Match& position : PositionsOfRealDeals(RulesFor(4), 6)) {
    const int seat = position.Turn();
    Random atOnce(21), inSlices(21);
    const int expected = ChooseExpert(position, seat, atOnce);
    ExpertSearch search;
    search.Begin(position, seat, inSlices);
    int steps = 0;
    while (!search.Step(7)) ++steps;
    EXPECT_EQ(search.Choice(), expected);
    EXPECT_EQ(steps, search.PlayOuts() == 0 ? 0 : (search.PlayOuts() - 1) / 7);
    EXPECT_EQ(atOnce.Next(), inSlices.Next());  // the same draws, in the same number
  }
}

}  // namespace
}  // namespace vuzla
