// Easy and Hard on small positions, as a seat sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Computer.h"
#include "rules/Strength.h"
#include "tests/rules/SeatViewBuilder.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

constexpr int Jack = 11, Queen = 12, King = 13, Ace = 1;

TEST(StrengthTest, WordsAndNamesGoBothWays) {
  for (const Strength strength : Strengths) {
    EXPECT_EQ(StrengthOfWord(StrengthWord(strength)), strength);
  }
  EXPECT_EQ(StrengthName(Strength::Normal), "Normal");
  EXPECT_EQ(StrengthWord(Strength::Expert), "expert");
  EXPECT_EQ(StrengthOfWord("Hard"), std::nullopt);  // words are lower case
  EXPECT_EQ(StrengthOfWord(""), std::nullopt);
}

TEST(EasyTest, TakesThePileWhenItCanElsePlaysAtRandom) {
  struct Case {
    const char* what;
    std::vector<int> table;
    double draw;
    int expected;
    std::size_t drawsUsed;
  };
  // Hand: 4 of clubs, jack of hearts, 9 of spades.
  const Case cases[] = {
      {"the top card's rank", {Card(9, Hearts)}, 0.0, 2, 0},
      {"a jack on any pile, even a lone card", {Card(5, Hearts)}, 0.0, 1, 0},
      {"empty table: any card, a jack too", {}, 0.5, 1, 1},
      {"empty table: the last card", {}, 0.99, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeatViewBuilder b(1, 4);
    b.Hand({Card(4, Clubs), Card(Jack, Hearts), Card(9, Spades)});
    for (const int id : c.table) b.Table({id});
    ScriptedDraws draws({c.draw});
    EXPECT_EQ(ChooseEasy(b.view(), draws), c.expected);
    EXPECT_EQ(draws.used(), c.drawsUsed);
  }
}

TEST(HardTest, ChanceOfAHandHoldingARank) {
  SeatViewBuilder b(0, 2);
  b.Hand({Card(7, Hearts)}).Taken({Card(7, Clubs), Card(7, Spades)}).KnownIn(1, Card(Queen, Hearts));
  // Seat 1 holds six cards, one of them the queen everybody saw dealt.
  EXPECT_DOUBLE_EQ(ChanceHoldsRank(b.view(), 1, Queen), 1.0);
  b.Taken({Card(7, Diamonds)});
  EXPECT_DOUBLE_EQ(ChanceHoldsRank(b.view(), 1, 7), 0.0);  // a dead rank
  // Five hidden cards out of 52 - 5 known = 47 unknown, four of them kings.
  const double none = (43.0 / 47) * (42.0 / 46) * (41.0 / 45) * (40.0 / 44) * (39.0 / 43);
  EXPECT_NEAR(ChanceHoldsRank(b.view(), 1, King), 1.0 - none, 1e-12);
}

TEST(HardTest, OnAnEmptyTablePlaysTheRankWhoseOtherCardsAreAllSeen) {
  // The other three sevens have been seen; every nine may be with the opponents.
  for (const bool sevenFirst : {true, false}) {
    SCOPED_TRACE(sevenFirst);
    SeatViewBuilder b(1, 4);
    if (sevenFirst) {
      b.Hand({Card(7, Hearts), Card(9, Clubs)});
    } else {
      b.Hand({Card(9, Clubs), Card(7, Hearts)});
    }
    b.Taken({Card(7, Clubs), Card(7, Diamonds), Card(7, Spades)}).Stock(8);
    EXPECT_EQ(ChooseHard(b.view()), sevenFirst ? 0 : 1);
  }
}

TEST(HardTest, TakesALoneCardOfItsRankForTheBonus) {
  SeatViewBuilder b(2, 4);
  b.Hand({Card(Jack, Clubs), Card(10, Diamonds), Card(5, Spades)}).Table({Card(5, Hearts)}).Stock(8);
  EXPECT_EQ(ChooseHard(b.view()), 2);
}

TEST(HardTest, KeepsAJackForAPileWorthTaking) {
  struct Case {
    const char* what;
    std::vector<int> table;
    int weCards, theyCards;
    bool jackPlayed;
  };
  const Case cases[] = {
      {"two small cards", {Card(4, Clubs), Card(5, Diamonds)}, 6, 6, false},
      {"a pile of points", {Card(Ace, Clubs), Card(10, Diamonds), Card(King, Spades), Card(4, Hearts)},
       6, 6, true},
      {"two small cards that make most cards", {Card(4, Clubs), Card(5, Diamonds)}, 24, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Seat 0 holds a jack and an eight whose other three cards are gone, so the
    // eight is a safe card to leave on the pile.
    SeatViewBuilder b(0, 4);
    b.Hand({Card(8, Hearts), Card(Jack, Diamonds), Card(Queen, Clubs)})
        .Taken({Card(8, Clubs), Card(8, Diamonds), Card(8, Spades)})
        .Cards(c.weCards, c.theyCards)
        .Stock(8);
    for (const int id : c.table) b.Table({id});
    EXPECT_EQ(ChooseHard(b.view()) == 1, c.jackPlayed);
  }
}

}  // namespace
}  // namespace vuzla
