/*
 * Checks that a card's id, its rank and suit and its picture file name all agree. Ids run by rank
 * and then by suit, id = (rank - 1) * 4 + suit, so the 10 of diamonds is 9 * 4 + 1 = 37. The
 * fixture loads the names into a fresh table for each test, which then compares them with what is
 * computed from the id.
 */
#include <gtest/gtest.h>

#include "match/CardNames.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

class CardsTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadCardNames(cards); }
  CardTables cards;
};

TEST_F(CardsTest, NamesAndRanksOfChosenIds) {
  struct Case {
    int id;
    const char* name;
    int rank;
  };
  const Case cases[] = {
      {0, "AC.BMP", 1},  {3, "AS.BMP", 1},   {4, "2C.BMP", 2},   {35, "9S.BMP", 9},
      {36, "10C.BMP", 10}, {37, "10D.BMP", 10}, {43, "JS.BMP", 11}, {46, "QH.BMP", 12},
      {51, "KS.BMP", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(cards.CardFileName[c.id], c.name);
    EXPECT_EQ(Card::FromId(c.id).Rank, c.rank);
  }
}

TEST_F(CardsTest, EveryIdFollowsTheRankAndSuitFormula) {
  const char suitLetters[] = {'C', 'D', 'H', 'S'};
  for (int rank = 1; rank <= 13; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      const int id = CardId(rank, suit);
      EXPECT_EQ(Card::FromId(id), (Card{rank, static_cast<Suit>(suit)})) << id;
      EXPECT_EQ((Card{rank, static_cast<Suit>(suit)}).Id(), id);
      EXPECT_EQ(RankOf(id), rank) << id;
      const std::string& name = cards.CardFileName[id];
      // The suit letter stands just before the four characters of ".BMP": index 1 in "2C.BMP",
      // index 2 in "10C.BMP". A name under five characters would wrap the unsigned index, so the
      // test stops here first.
      ASSERT_GE(name.size(), 6u);
      EXPECT_EQ(name[name.size() - 5], suitLetters[suit]) << name;
      EXPECT_TRUE(name.ends_with(".BMP")) << name;
    }
  }
}

TEST_F(CardsTest, OnlyOneTenOfDiamondsAndOneTwoOfClubs) {
  for (int id = 0; id < CardCount; ++id) {
    // The file names agree with the values: "10D" and "2C" are the two special cards.
    const Card card = Card::FromId(id);
    EXPECT_EQ(card.IsTenOfDiamonds(), cards.CardFileName[id].starts_with("10D")) << id;
    EXPECT_EQ(card.IsTwoOfClubs(), cards.CardFileName[id].starts_with("2C")) << id;
    EXPECT_EQ(card.IsTenOfDiamonds(), id == 37) << id;
    EXPECT_EQ(card.IsTwoOfClubs(), id == 4) << id;
    EXPECT_EQ(card.IsJack(), id >= 40 && id <= 43) << id;
    EXPECT_EQ(IsJack(id), card.IsJack()) << id;
  }
}

}  // namespace
}  // namespace vuzla
