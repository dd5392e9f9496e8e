// The strengths on Match values: what a seat sees, the choices Expert makes, the
// generators each strength draws from, and that no strength sees what its seat
// cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/AtStrength.h"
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
  rules.Book = RuleBookOf(zing ? RuleSet::Zing : pishti ? RuleSet::Pishti : RuleSet::Vuzla);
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

// The cards seat cannot see where they really lie, in the order GuessUnseen
// takes them: the other hands, seat by seat, without the cards dealt face up,
// then the face-down stock.
std::vector<std::uint8_t> RealUnseen(const Match& match, int seat) {
  std::vector<bool> faceUp(CardCount, false);
  for (int p = 51 - match.JacksReturned(); p <= 51; ++p) faceUp[match.Stock()[p]] = true;
  std::vector<std::uint8_t> cards;
  for (int s = 0; s < match.Rules().PlayerCount; ++s) {
    if (s == seat) continue;
    for (const std::uint8_t id : match.HandOf(s)) {
      if (!faceUp[id]) cards.push_back(id);
    }
  }
  for (int p = match.StockPosition(); p < 51 - match.JacksReturned(); ++p) cards.push_back(match.Stock()[p]);
  return cards;
}

TEST(ExpertTest, WithHardAtEverySeatTheRealHandsExplainEveryPlayOfTheRound) {
  // The search reads the plays of the round back from the pile and the cards
  // taken; read right, the hands Hard really held make each of its plays its best.
  // Other guesses explain fewer plays.
  int weighed = 0, doubted = 0;
  Random shuffle(17);
  for (const MatchRules& rules : {RulesFor(2), RulesFor(4), RulesFor(2, true), RulesFor(2, false, true),
                                  RulesFor(4, false, true)}) {
    for (const Match& position : PositionsOfRealDeals(rules, 40)) {
      const int seat = position.Turn();
      Random own(3);
      ExpertSearch search;
      search.Begin(position, seat, own);
      std::vector<std::uint8_t> guess = RealUnseen(position, seat);
      EXPECT_NEAR(search.Likelihood(guess), 1.0, 1e-9);
      for (std::size_t i = guess.size(); i > 1; --i) {
        std::swap(guess[i - 1], guess[static_cast<std::size_t>(shuffle.Unit() * static_cast<double>(i))]);
      }
      const double other = search.Likelihood(guess);
      EXPECT_LE(other, 1.0 + 1e-9);
      ++weighed;
      if (other < 0.5) ++doubted;
    }
  }
  EXPECT_GT(doubted, weighed / 20);
}

TEST(ExpertTest, AnOpponentThatLeftAPileItCouldTakeIsThoughtNotToHoldItsRank) {
  // Two players, Zing: seat 1 played its four on the seven that tops a pile worth
  // two points, where a seven of its own would have taken it.
  const int seven = CardId(7, Spades);
  std::vector<int> rest;
  const std::vector<int> used = {CardId(4, Clubs), CardId(9, Diamonds), CardId(3, Spades), CardId(5, Hearts),
                                 CardId(1, Clubs), CardId(8, Spades), CardId(Queen, Hearts), CardId(6, Diamonds),
                                 CardId(10, Diamonds), CardId(7, Hearts), seven, CardId(2, Hearts),
                                 CardId(6, Spades), CardId(9, Clubs), CardId(King, Hearts)};
  for (int id = 0; id < CardCount; ++id) {
    if (std::ranges::find(used, id) == used.end()) rest.push_back(id);
  }
  const Match before = MatchBuilder(RulesFor(2, false, true))
                           .Takes(Team::We, rest)
                           .Hand(1, {CardId(4, Clubs), CardId(9, Diamonds), CardId(3, Spades), CardId(5, Hearts)})
                           .Hand(0, {CardId(1, Clubs), CardId(8, Spades), CardId(Queen, Hearts), CardId(6, Diamonds)})
                           .Table({CardId(10, Diamonds), CardId(7, Hearts)})
                           .Stock({seven, CardId(2, Hearts), CardId(6, Spades), CardId(9, Clubs)}, CardId(King, Hearts))
                           .Turn(1, 1)
                           .Round(0, false)
                           .Build();
  Match match = before;
  match.Play(1, 0);
  ExpertSearch search;
  Random own(5);
  search.Begin(match, 0, own);
  std::vector<std::uint8_t> real = RealUnseen(match, 0);
  ASSERT_EQ(real.size(), 7u);  // three cards of seat 1, four face down in the stock
  EXPECT_NEAR(search.Likelihood(real), 1.0, 1e-9);
  std::vector<std::uint8_t> withSeven = real;
  std::swap(withSeven[0], withSeven[3]);  // the nine of diamonds for the seven of spades
  ASSERT_EQ(withSeven[0], seven);
  EXPECT_LT(search.Likelihood(withSeven), 0.05);
  // Read on the position before the play, there is nothing to weigh.
  ExpertSearch first;
  first.Begin(before, 1, own);
  EXPECT_NEAR(first.Likelihood(RealUnseen(before, 1)), 1.0, 1e-9);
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
