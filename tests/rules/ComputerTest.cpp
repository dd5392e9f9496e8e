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
      {"the top card's rank", {CardId(9, Hearts)}, 0.0, 2, 0},
      {"a jack on any pile, even a lone card", {CardId(5, Hearts)}, 0.0, 1, 0},
      {"empty table: any card, a jack too", {}, 0.5, 1, 1},
      {"empty table: the last card", {}, 0.99, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeatViewBuilder b(1, 4);
    b.Hand({CardId(4, Clubs), CardId(Jack, Hearts), CardId(9, Spades)});
    for (const int id : c.table) b.Table({id});
    ScriptedDraws draws({c.draw});
    EXPECT_EQ(ChooseEasy(b.view(), draws), c.expected);
    EXPECT_EQ(draws.used(), c.drawsUsed);
  }
}

TEST(HardTest, ChanceOfAHandHoldingARank) {
  SeatViewBuilder b(0, 2);
  b.Hand({CardId(7, Hearts)}).Taken({CardId(7, Clubs), CardId(7, Spades)}).KnownIn(1, CardId(Queen, Hearts));
  // Seat 1 holds six cards, one of them the queen everybody saw dealt.
  EXPECT_DOUBLE_EQ(ChanceHoldsRank(b.view(), 1, Queen), 1.0);
  b.Taken({CardId(7, Diamonds)});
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
      b.Hand({CardId(7, Hearts), CardId(9, Clubs)});
    } else {
      b.Hand({CardId(9, Clubs), CardId(7, Hearts)});
    }
    b.Taken({CardId(7, Clubs), CardId(7, Diamonds), CardId(7, Spades)}).Stock(8);
    EXPECT_EQ(ChooseHard(b.view()), sevenFirst ? 0 : 1);
  }
}

TEST(HardTest, TakesALoneCardOfItsRankForTheBonus) {
  SeatViewBuilder b(2, 4);
  b.Hand({CardId(Jack, Clubs), CardId(10, Diamonds), CardId(5, Spades)}).Table({CardId(5, Hearts)}).Stock(8);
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
      {"two small cards", {CardId(4, Clubs), CardId(5, Diamonds)}, 6, 6, false},
      {"a pile of points", {CardId(Ace, Clubs), CardId(10, Diamonds), CardId(King, Spades), CardId(4, Hearts)},
       6, 6, true},
      {"two small cards that make most cards", {CardId(4, Clubs), CardId(5, Diamonds)}, 24, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Seat 0 holds a jack and an eight whose other three cards are gone, so the
    // eight is a safe card to leave on the pile.
    SeatViewBuilder b(0, 4);
    b.Hand({CardId(8, Hearts), CardId(Jack, Diamonds), CardId(Queen, Clubs)})
        .Taken({CardId(8, Clubs), CardId(8, Diamonds), CardId(8, Spades)})
        .Cards(c.weCards, c.theyCards)
        .Stock(8);
    for (const int id : c.table) b.Table({id});
    EXPECT_EQ(ChooseHard(b.view()) == 1, c.jackPlayed);
  }
}

}  // namespace
}  // namespace vuzla
