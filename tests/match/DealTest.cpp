#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

// Moves card id to stock position pos of the match just begun, keeping the stock a
// permutation. The bottom card is shown as the deal begins: the table shows the new one.
void PutCardAt(Game& game, int pos, int id) {
  game.match() = MatchBuilder(game.match()).PutInStock(pos, id).Build();
  if (pos == 51) game.table().DeckSprites[51].CardId = id;
}

// A bottom card that is not a jack, so that the deal goes straight to the hands.
void PlainBottomCard(Game& game) { PutCardAt(game, 51, CardId(5, 0)); }

bool IsPermutation(const Match& match) {
  const auto stock = match.Stock();
  std::set<int> ids(stock.begin(), stock.begin() + 52);
  return ids.size() == 52 && *ids.begin() == 0 && *ids.rbegin() == 51;
}

// The stock shows no card below its top that the local seat may not see: the undealt
// positions above the face-up cards at the bottom hold no id.
void ExpectUndealtHidden(const TableModel& t, int faceUpFrom) {
  for (int i = t.DeckPos; i < faceUpFrom; ++i) EXPECT_EQ(t.DeckSprites[i].CardId, HiddenCard) << i;
}

TEST(DealTest, ShuffleFillsTheStockWithEveryCardOnce) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    MatchFixture f(DefaultDialogSettings(), seed);
    f.game.StartMatch();
    const TableModel& t = f.game.table();
    EXPECT_TRUE(IsPermutation(f.game.match())) << seed;
    ExpectUndealtHidden(t, 51);
    EXPECT_EQ(t.DeckSprites[51].CardId, f.game.match().Stock()[51]);
    EXPECT_TRUE(f.services.messages.empty());
    EXPECT_EQ(f.services.sounds.back(), SoundSlot::Shuffle);
    EXPECT_EQ(t.GameState, GameState::ManaCard);
  }
}

TEST(DealTest, HandsAndOpeningCardsTakeTheirShareOfTheStock) {
  struct Case {
    const char* variant;
    int players;
    int afterHands;
  };
  const Case cases[] = {{"vuzla", 2, 12}, {"vuzla", 4, 24}, {"zing", 4, 16}, {"zing", 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + std::to_string(c.players));
    MatchFixture f(SetUpFor(c.variant, c.players), 3);
    f.game.StartMatch();
    PlainBottomCard(f.game);
    ASSERT_TRUE(f.RunUntil([&] { return f.InState(GameState::Deal4); }));
    const TableModel& t = f.game.table();
    EXPECT_EQ(t.DeckPos, c.afterHands);
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(t.SeatHandCount[seat], seat < c.players ? RuleBookOf(f.settings.Rules).HandSize : 0);
    }
    ASSERT_TRUE(f.RunUntil([&] { return t.OpeningDone; }));
    EXPECT_EQ(t.DeckPos, c.afterHands + 4);
    EXPECT_EQ(t.TableCount, 4);
    EXPECT_EQ(f.game.match().Table().size(), 4u);
  }
}

TEST(DealTest, DealOrderStartsWithTheFirstSeat) {
  MatchFixture f;
  f.game.table().CurrentSeat = 2;
  f.game.MakeDealOrder();
  const auto& order = f.game.table().DealOrder;
  EXPECT_EQ((std::array<int, 4>{order[0], order[1], order[2], order[3]}),
            (std::array<int, 4>{2, 3, 0, 1}));
}

TEST(DealTest, BottomJackGoesBackAndIsExchanged) {
  MatchFixture f(DefaultDialogSettings(), 5);
  f.game.StartMatch();
  const TableModel& t = f.game.table();
  PutCardAt(f.game, 51, CardId(11, 1));
  ASSERT_TRUE(f.RunUntil([&] { return f.Underlying() == GameState::PutBackManaCard; }));
  // Turned up, lying beside the stock for 400 ms.
  EXPECT_TRUE(t.DeckSprites[51].FaceUp);
  EXPECT_NEAR(t.DeckSprites[51].X, 625.0f, 8.0f);
  EXPECT_EQ(t.WaitLength, 400u);
  ASSERT_TRUE(f.RunUntil([&] { return f.InState(GameState::PutBackManaCard); }));
  ASSERT_TRUE(f.RunUntil([&] { return t.DeckSprites[51].Moving; }));
  EXPECT_FALSE(t.DeckSprites[51].FaceUp);
  EXPECT_EQ(t.DeckSprites[51].TargetX, 648.0f);
  EXPECT_EQ(t.DeckSprites[51].TargetY, 234.0f);
  ASSERT_TRUE(f.RunUntil([&] { return f.InState(GameState::ManaCard); }));
  // The jack now lies somewhere in positions 0..50, where the table does not show it;
  // the stock is still the whole pack.
  const Match& m = f.game.match();
  EXPECT_NE(m.Stock()[51], CardId(11, 1));
  EXPECT_TRUE(IsPermutation(m));
  EXPECT_EQ(t.DeckSprites[51].CardId, m.Stock()[51]);
  ExpectUndealtHidden(t, 51);
  // The opening goes on until it reaches play with a bottom card that is no jack.
  ASSERT_TRUE(f.RunUntil([&] { return t.OpeningDone; }));
  EXPECT_FALSE(IsJack(m.Stock()[51]));
}

TEST(DealTest, FourthOpeningJackGoesUnderTheStockOnAStaircase) {
  MatchFixture f(DefaultDialogSettings(), 9);
  f.game.StartMatch();
  const TableModel& t = f.game.table();
  // Four players, six cards: the opening cards start at stock position 24. The
  // fourth and the fifth are jacks, the sixth is not.
  PlainBottomCard(f.game);
  const int opening[] = {CardId(2, 1), CardId(3, 1), CardId(4, 1), CardId(11, 0), CardId(11, 3), CardId(6, 2)};
  for (int i = 0; i < 6; ++i) PutCardAt(f.game, 24 + i, opening[i]);
  const Match& m = f.game.match();
  const int bottomCard = m.Stock()[51];

  const std::pair<float, float> landings[] = {{613.0f, 202.0f}, {602.0f, 194.0f}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(f.RunUntil([&] { return f.InState(GameState::GetJackBack); }));
    ASSERT_TRUE(f.RunUntil([&] { return t.TableSprites[3].Moving; }));
    EXPECT_EQ(t.TableSprites[3].TargetX, landings[k].first);
    EXPECT_EQ(t.TableSprites[3].TargetY, landings[k].second);
    ASSERT_TRUE(f.RunUntil([&] { return f.InState(GameState::Deal4); }));
    EXPECT_EQ(t.JacksReturned, k + 1);
    EXPECT_EQ(t.TableCount, 3);
    EXPECT_TRUE(IsJack(t.DeckSprites[51].CardId));
    EXPECT_TRUE(t.DeckSprites[51].Visible);
    EXPECT_TRUE(t.DeckSprites[51].FaceUp);
    EXPECT_NEAR(t.DeckSprites[51].X, landings[k].first, 8.0f);
    // The turned-up bottom card moved up one stock position but stays where it lay.
    const CardSprite& bottom = t.DeckSprites[50 - k];
    EXPECT_EQ(bottom.CardId, bottomCard);
    EXPECT_TRUE(bottom.Visible);
    EXPECT_TRUE(bottom.FaceUp);
    EXPECT_NEAR(bottom.X, 625.0f, 8.0f);
    EXPECT_NEAR(bottom.Y, 211.0f, 8.0f);
    ExpectUndealtHidden(t, 50 - k);
  }
  ASSERT_TRUE(f.RunUntil([&] { return t.OpeningDone; }));
  EXPECT_EQ(t.TableSprites[3].CardId, CardId(6, 2));
  EXPECT_EQ(f.game.match().Table()[3], CardId(6, 2));
  // The bottom card moved up with the jacks below it, in stock order, as the rules
  // have them.
  EXPECT_EQ(t.DeckSprites[49].CardId, bottomCard);
  EXPECT_EQ(t.DeckSprites[50].CardId, CardId(11, 0));
  EXPECT_EQ(t.DeckSprites[51].CardId, CardId(11, 3));
  for (int i = 49; i < CardCount; ++i) EXPECT_EQ(m.Stock()[i], t.DeckSprites[i].CardId) << i;
  EXPECT_TRUE(IsPermutation(m));
  ExpectUndealtHidden(t, 49);
  EXPECT_EQ(m.RankSeen(11), 2);  // the returned jacks stay counted
}

TEST(DealTest, OpeningCardsLandInTheirArea) {
  MatchFixture f(DefaultDialogSettings(), 11);
  f.game.StartMatch();
  const TableModel& t = f.game.table();
  PlainBottomCard(f.game);
  for (int i = 0; i < 4; ++i) PutCardAt(f.game, 24 + i, CardId(2 + i, 1));  // no jack
  ASSERT_TRUE(f.RunUntil([&] { return t.OpeningDone; }));
  for (int i = 0; i < 4; ++i) {
    const CardSprite& card = t.TableSprites[i];
    EXPECT_GE(card.X, 156.0f - 8.0f);
    EXPECT_LE(card.X, 167.0f + 8.0f);
    EXPECT_GE(card.Y, 203.0f - 8.0f);
    EXPECT_LE(card.Y, 210.0f + 8.0f);
  }
}

}  // namespace
}  // namespace vuzla
