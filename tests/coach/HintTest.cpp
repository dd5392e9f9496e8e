#include "coach/Hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "coach/Background.h"
#include "rules/AtStrength.h"
#include "rules/Expert.h"
#include "tests/coach/Positions.h"
#include "tests/rules/MatchBuilder.h"

namespace vuzla {
namespace {

constexpr int Id(int rank, Suit suit) { return Card{rank, suit}.Id(); }

// The hint is Expert's card in the same position and with the same generator, in
// positions of every set-up, and names it by its place and its card.
TEST(HintTest, IsTheCardExpertPlays) {
  for (const GameSetUp& setUp : EveryGameSetUp()) {
    SCOPED_TRACE(setUp.Name());
    for (const Match& position : PositionsOf(OpenedDeal(setUp, 40), 7)) {
      const int seat = position.Turn();
      const std::uint64_t seed = HintSeed(position, seat);
      const Hint hint = HintFor(position, seat);
      Random own(seed);
      auto never = [] { return 0.5; };
      const int expert = ChooseAtStrength(Strength::Expert, position, seat, never, own);
      EXPECT_EQ(hint.Slot, expert);
      EXPECT_EQ(hint.Card, position.HandOf(seat)[static_cast<std::size_t>(expert)]);
      EXPECT_EQ(hint.Seat, seat);
      ASSERT_GE(hint.FigureCount, 1);
      EXPECT_EQ(hint.Figures[0].Card, hint.Card);
      for (int f = 1; f < hint.FigureCount; ++f) EXPECT_LE(hint.Figures[f].Points, hint.Figures[0].Points + 1e-9);
    }
  }
}

// The search's slices, or a thread of its own, find the hint of the whole search at once.
TEST(HintTest, SlicesAndTheBackgroundFindTheSameHint) {
  const std::vector<Match> positions = PositionsOf(OpenedDeal({RuleSet::Zing, 4}, 8), 5);
  for (const std::size_t i : {std::size_t{0}, positions.size() / 2, positions.size() - 1}) {
    const Match& position = positions[i];
    const int seat = position.Turn();
    const Hint whole = HintFor(position, seat);
    for (const int slice : {1, 7, HintPlayOutsPerStep}) {
      HintSearch search;
      search.Begin(position, seat);
      while (!search.Step(slice)) {}
      EXPECT_EQ(search.Result(), whole) << "slices of " << slice;
    }
    Background<Hint> background;
    background.Start([&position, seat](const std::atomic<bool>& stop) { return HintFor(position, seat, stop); });
    while (!background.Result()) std::this_thread::yield();
    EXPECT_EQ(*background.Result(), whole);
  }
}

// Work given up leaves nothing behind, and the next start finds its own hint.
TEST(HintTest, BackgroundWorkGivenUpLeavesNoResult) {
  const Match position = OpenedDeal({RuleSet::Vuzla, 4}, 3);
  const int seat = position.Turn();
  Background<Hint> background;
  background.Start([&position, seat](const std::atomic<bool>& stop) { return HintFor(position, seat, stop); });
  background.Cancel();
  EXPECT_FALSE(background.Started());
  EXPECT_EQ(background.Result(), nullptr);
  background.Start([&position, seat](const std::atomic<bool>& stop) { return HintFor(position, seat, stop); });
  while (!background.Result()) std::this_thread::yield();
  EXPECT_EQ(*background.Result(), HintFor(position, seat));
}

// The hint reads only what the seat sees: the unseen cards changing places between the
// other hands and the stock change neither its seed nor its card nor its figures.
TEST(HintTest, HiddenCardsChangeNothing) {
  for (const GameSetUp& setUp : EveryGameSetUp()) {
    SCOPED_TRACE(setUp.Name());
    const Match position = PositionsOf(OpenedDeal(setUp, 77), 9)[1];
    const int seat = position.Turn();
    const int other = (seat + 1) % setUp.Players;
    ASSERT_GT(position.StockLeft(), 1);
    // The other seat's first card changes place with the next card of the stock.
    const int theirs = position.HandOf(other)[0];
    const int stocked = position.Stock()[static_cast<std::size_t>(position.StockPosition())];
    std::vector<int> hand(position.HandOf(other).begin(), position.HandOf(other).end());
    hand[0] = stocked;
    const Match shuffled = MatchBuilder(position).HandOf(other, hand).PutInStock(position.StockPosition(), theirs).Build();
    ASSERT_NE(shuffled, position);
    EXPECT_EQ(HintSeed(shuffled, seat), HintSeed(position, seat));
    EXPECT_EQ(HintFor(shuffled, seat), HintFor(position, seat));
  }
}

// Positions laid by hand, each with the reason the search's findings give. Two players,
// the last hands, every other card taken: the seat knows where each card lies.
struct ReasonCase {
  const char* Name;
  std::vector<int> Ours, Theirs, Table;
  int Hinted;
  HintReason Reason;
  int Taken = 0;
  int Other = -1;
};

Match EndGame(const ReasonCase& c, RuleSet rules = RuleSet::Vuzla) {
  MatchRules match;
  match.Book = RuleBookOf(rules);
  match.PlayerCount = 2;
  std::vector<int> taken;
  for (int id = 0; id < CardCount; ++id) {
    const auto in = [id](const std::vector<int>& cards) { return std::find(cards.begin(), cards.end(), id) != cards.end(); };
    if (!in(c.Ours) && !in(c.Theirs) && !in(c.Table)) taken.push_back(id);
  }
  const int played = 2 * MaxHandSize - static_cast<int>(c.Ours.size() + c.Theirs.size());
  return MatchBuilder(match)
      .Takes(Team::They, taken)
      .HandOf(0, c.Ours)
      .HandOf(1, c.Theirs)
      .Table(c.Table)
      .Turn(0)
      .Round(played, true)
      .Bottom(taken.back())
      .Build();
}

TEST(HintTest, SaysWhyFromWhatTheSearchFound) {
  const std::vector<ReasonCase> cases = {
      {"a lone card of its rank", {Id(7, Suit::Hearts), Id(4, Suit::Spades)}, {Id(13, Suit::Diamonds), Id(9, Suit::Spades)},
       {Id(7, Suit::Clubs)}, Id(7, Suit::Hearts), HintReason::MakesBonus, 2},
      {"the pile with its top card's rank", {Id(9, Suit::Hearts), Id(4, Suit::Clubs)}, {Id(13, Suit::Diamonds), Id(6, Suit::Spades)},
       {Id(2, Suit::Diamonds), Id(5, Suit::Spades), Id(9, Suit::Clubs)}, Id(9, Suit::Hearts), HintReason::Takes, 4},
      {"an eight they would take alone", {Id(8, Suit::Spades), Id(3, Suit::Clubs)}, {Id(8, Suit::Diamonds), Id(13, Suit::Spades)},
       {}, Id(3, Suit::Clubs), HintReason::SparesBonus, 0, Id(8, Suit::Spades)},
      {"two kings alike", {Id(13, Suit::Clubs), Id(13, Suit::Hearts)}, {Id(8, Suit::Diamonds), Id(6, Suit::Spades)},
       {Id(4, Suit::Hearts)}, Id(13, Suit::Clubs), HintReason::AllAlike},
  };
  for (const ReasonCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const Hint hint = HintFor(EndGame(c), 0);
    EXPECT_EQ(hint.Card, c.Hinted);
    EXPECT_EQ(hint.Reason, c.Reason);
    EXPECT_EQ(hint.Taken, c.Taken);
    EXPECT_EQ(hint.Other, c.Other);
  }
}

}  // namespace
}  // namespace vuzla
