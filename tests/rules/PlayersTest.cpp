/*
 * Checks which card ChooseCard picks from what a seat can see, and how many random draws it spends
 * on the way. A test describes a Situation, the fixture turns it into ChoiceInputs, and
 * ScriptedDraws supplies the chance, so the choice and the number of draws used are both exact.
 * The result is a place in the hand and not a card id. The card values that the scores lean on are
 * checked straight from the rule books.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/Players.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

constexpr int Jack = 11, Queen = 12, King = 13;

struct Situation {
  std::vector<int> hand;
  // The last card is the top of the pile.
  std::vector<int> table;
  // Indexed by rank, ace as 1 and king as 13; the entries at 0 and 14 are never passed on.
  std::array<int, 15> rankSeen{};
  bool lastRound = false;
  // Before the last round a hand card of this rank gains from it, so a test that keeps the default
  // should mind any four in its hand.
  int bottomCard = CardId(4, Hearts);
  bool pishti = false;
};

class PlayersTest : public ::testing::Test {
 protected:
  // The card chosen by a seat keeping whole scores (true) or fractions (false).
  int Choose(const Situation& s, bool wholeScores, ScriptedDraws& draws) {
    ChoiceInputs in;
    for (std::size_t i = 0; i < s.hand.size(); ++i) in.Hand[i] = static_cast<std::uint8_t>(s.hand[i]);
    in.HandCount = static_cast<int>(s.hand.size());
    in.TableCount = static_cast<int>(s.table.size());
    // 0 is also the id of a real card, so an empty table is told by TableCount and not by this
    // value.
    in.TopCard = s.table.empty() ? 0 : s.table.back();
    for (int rank = 1; rank <= 13; ++rank) in.RankSeen[rank] = static_cast<std::uint8_t>(s.rankSeen[rank]);
    in.LastRound = s.lastRound;
    in.BottomCard = s.bottomCard;
    in.Points = RuleBookOf(s.pishti ? RuleSet::Pishti : RuleSet::Vuzla).Points;
    in.WholeScores = wholeScores;
    return ChooseCard(in, draws);
  }
};

TEST_F(PlayersTest, CardValues) {
  struct Case {
    int id;
    int vuzla;
    int pishti;
  };
  const Case cases[] = {{CardId(10, Diamonds), 2, 3}, {CardId(2, Clubs), 1, 2}, {CardId(10, Hearts), 0, 0},
                        {CardId(2, Diamonds), 0, 0},  {CardId(Jack, Clubs), 0, 0}, {CardId(1, Spades), 0, 0}};
  for (const Case& c : cases) {
    // Special covers only the ten of diamonds and the two of clubs; jacks, aces and other tens
    // give 0 here although they can score elsewhere.
    EXPECT_EQ(RuleBookOf(RuleSet::Vuzla).Points.Special(c.id), c.vuzla) << c.id;
    EXPECT_EQ(RuleBookOf(RuleSet::Pishti).Points.Special(c.id), c.pishti) << c.id;
  }
}

TEST_F(PlayersTest, TakesThePileWithTheTopCardsRankBeforeAJack) {
  Situation s;
  s.table = {CardId(9, Spades)};
  // The jack comes first in the hand, so taking the first card able to capture would give 0 and
  // fail.
  s.hand = {CardId(Jack, Clubs), CardId(9, Hearts)};
  ScriptedDraws draws({});
  EXPECT_EQ(Choose(s, true, draws), 1);
  EXPECT_EQ(draws.used(), 0u);

  s.table = {CardId(5, Clubs), CardId(Jack, Hearts)};  // a jack on top is matched by a jack
  s.hand = {CardId(4, Clubs), CardId(Jack, Diamonds)};
  EXPECT_EQ(Choose(s, true, draws), 1);
  EXPECT_EQ(draws.used(), 0u);
}

TEST_F(PlayersTest, JackIsLikelierTheBiggerThePile) {
  struct Case {
    int pileSize;
    double draw;
    bool jackPlayed;
  };
  // floor(u * 100) < 10 * pile size plays the jack.
  const Case cases[] = {{1, 0.09, true}, {1, 0.10, false}, {3, 0.29, true}, {3, 0.30, false},
                        {12, 0.99, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pileSize);
    Situation s;
    // The pile holds only threes and fours, so neither the eight nor a jack matches its top card.
    // Ids repeat after four cards, which does no harm as the size is what counts.
    for (int i = 0; i < c.pileSize; ++i) s.table.push_back(CardId(3 + i % 2, i % 4));
    s.hand = {CardId(8, Clubs), CardId(Jack, Clubs), CardId(Jack, Spades)};
    // A second draw for the second jack and one for the random fallback: 0.99.
    ScriptedDraws draws({c.draw, 0.99, 0.0});
    const int chosen = Choose(s, true, draws);
    if (c.jackPlayed) {
      EXPECT_EQ(chosen, 1);
      // The first jack is settled by the first draw, and the other two scripted draws stay unused.
      EXPECT_EQ(draws.used(), 1u);
    } else {
      EXPECT_NE(chosen, 1);
    }
  }
}

TEST_F(PlayersTest, WorkedExampleKeepsTheEarliestOfEqualScores) {
  Situation s;
  s.bottomCard = CardId(3, Hearts);
  s.rankSeen[3] = 2;
  s.rankSeen[7] = 1;
  s.rankSeen[King] = 3;
  s.table = {CardId(9, Spades)};
  // The three has two seen plus the bottom card, 3 in all, level with the king's three seen; the
  // earlier place wins. Nothing here matches the nine and there is no jack, so no draw is needed.
  s.hand = {CardId(3, Clubs), CardId(7, Diamonds), CardId(7, Hearts), CardId(King, Spades),
            CardId(10, Diamonds)};
  for (const bool whole : {true, false}) {
    ScriptedDraws draws({});
    EXPECT_EQ(Choose(s, whole, draws), 0) << whole;
    EXPECT_EQ(draws.used(), 0u);
  }
}

TEST_F(PlayersTest, BottomCardCountsOnlyBeforeTheLastRound) {
  Situation s;
  s.bottomCard = CardId(6, Hearts);
  s.table = {CardId(9, Spades)};
  s.hand = {CardId(5, Clubs), CardId(6, Diamonds)};
  ScriptedDraws draws({0.0});
  EXPECT_EQ(Choose(s, true, draws), 1);
  s.lastRound = true;  // now every score is 0: a random card, here the first
  EXPECT_EQ(Choose(s, true, draws), 0);
  // One draw over both choices: the first was settled by score, the second by chance.
  EXPECT_EQ(draws.used(), 1u);
}

TEST_F(PlayersTest, FractionalScoresCanMakeTheTwoOfClubsBest) {
  // One two seen: 1 - 0.8 = 0.2, which seat 1 keeps and the others round to 0.
  Situation s;
  s.rankSeen[2] = 1;
  s.table = {CardId(9, Spades)};
  s.hand = {CardId(2, Clubs), CardId(5, Hearts)};
  ScriptedDraws fractional({0.75});
  // 0.2 beats the 0 of the five, so the two of clubs wins without a draw.
  EXPECT_EQ(Choose(s, false, fractional), 0);
  EXPECT_EQ(fractional.used(), 0u);
  ScriptedDraws whole({0.75});
  EXPECT_EQ(Choose(s, true, whole), 1);  // random: floor(0.75 * 2)
  EXPECT_EQ(whole.used(), 1u);
}

TEST_F(PlayersTest, RandomFallbackAvoidsAJackOnAnEmptyTableOnly) {
  struct Case {
    const char* what;
    std::vector<int> hand;
    std::vector<int> table;
    std::array<int, 15> rankSeen;
    std::vector<double> draws;
    int expected;
    std::size_t drawsUsed;
  };
  std::array<int, 15> none{};
  std::array<int, 15> jacksSeen{};
  jacksSeen[Jack] = 2;
  // A draw u picks place floor(u * hand size). In the first case 0.1 * 2 gives place 0, a jack,
  // and 0.9 * 2 gives place 1. With the nine on the table, 0.5 first decides against playing the
  // jack to capture, then 0.1 picks it anyway as the fallback. With two jacks seen the jacks score
  // best but are passed over: 0.0 hits a jack, and 0.9 * 3 = 2.7 gives place 2.
  const Case cases[] = {
      {"empty table: a jack is drawn again", {CardId(Jack, Clubs), CardId(5, Hearts)}, {}, none,
       {0.1, 0.9}, 1, 2},
      {"empty table, only jacks: the first draw", {CardId(Jack, Clubs), CardId(Jack, Diamonds)}, {},
       none, {0.6}, 1, 1},
      {"table not empty: the first draw even if a jack", {CardId(Jack, Clubs), CardId(5, Hearts)},
       {CardId(9, Spades)}, none, {0.5, 0.1}, 0, 2},
      {"the best card is a jack: random instead",
       {CardId(Jack, Clubs), CardId(Jack, Diamonds), CardId(5, Hearts)}, {}, jacksSeen, {0.0, 0.9}, 2, 2},
      {"a hand of one card", {CardId(Queen, Hearts)}, {}, none, {0.99}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Situation s;
    s.hand = c.hand;
    s.table = c.table;
    s.rankSeen = c.rankSeen;
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(Choose(s, true, draws), c.expected);
    EXPECT_EQ(draws.used(), c.drawsUsed);
  }
}

TEST_F(PlayersTest, PishtiValuesHoldBackTheTwoOfClubsHarder) {
  // Two twos seen: 2 - 0.8 = 1.2 under the other rules, 2 - 1.6 = 0.4 (0 whole) under Pishti.
  Situation s;
  s.rankSeen[2] = 2;
  s.table = {CardId(9, Spades)};
  s.hand = {CardId(2, Clubs), CardId(5, Hearts)};
  // The only draw must survive the first choice, which the score decides; under Pishti both cards
  // come to 0 and 0.99 * 2 gives place 1.
  ScriptedDraws draws({0.99});
  EXPECT_EQ(Choose(s, true, draws), 0);
  s.pishti = true;
  EXPECT_EQ(Choose(s, true, draws), 1);
}

}  // namespace
}  // namespace vuzla
