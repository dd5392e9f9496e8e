/*
 * Checks how the table model follows the cards as they are laid on the table, taken into a hand,
 * removed from one or spread out as the stock. Most tests start a match through the fixture, set
 * fields of the model that the game's table() returns, call game methods and read the same model
 * back. Hands are slots with a visible flag, so removing a card leaves its slot in place and
 * ordinals must skip it. The fan of vuzla slots is checked on a bare model, without a match.
 */
#include <gtest/gtest.h>

#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

TEST(TableTest, AddToTableLaysTheCardWhereItStopped) {
  MatchFixture f;
  f.game.StartMatch();
  CardSprite card;
  card.CardId = CardId(11, 2);
  card.X = 160.5f;
  card.Y = 207.25f;
  f.game.AddToTable(card);
  const TableModel& t = f.game.table();
  ASSERT_EQ(t.TableCount, 1);
  EXPECT_EQ(t.TableSprites[0].CardId, card.CardId);
  EXPECT_EQ(t.TableSprites[0].X, 160.5f);
  EXPECT_EQ(t.TableSprites[0].Y, 207.25f);
  EXPECT_TRUE(t.TableSprites[0].Visible);
  EXPECT_TRUE(t.TableSprites[0].FaceUp);
}

TEST(TableTest, AddToHandGoesToTheReceivingSeatWhereTheCardStopped) {
  MatchFixture f;
  f.game.StartMatch();
  TableModel& t = f.game.table();
  // DealReceiver is a position in this order and not a seat, so a mix-up of the two would fill the
  // wrong hand: position 2 holds seat 0, not seat 2.
  t.DealOrder = {2, 3, 0, 1, 0};
  for (const int receiver : {2, 1}) {  // seat 0, then seat 3
    t.DealReceiver = receiver;
    const int seat = t.DealOrder[receiver];
    CardSprite card;
    card.CardId = 17;
    card.X = 70.5f;
    card.Y = 415.0f;
    f.game.AddToHand(card);
    const CardSprite& slot = t.SeatHand[seat][0];
    EXPECT_EQ(slot.CardId, 17);
    EXPECT_EQ(slot.X, 70.5f);
    EXPECT_TRUE(slot.Visible);
    EXPECT_EQ(slot.FaceUp, seat == 0);
    EXPECT_EQ(t.SeatHandCount[seat], 1);
  }
}

TEST(TableTest, RemoveFromHandLeavesAGapAndTheOrdinalsFollow) {
  MatchFixture f;
  f.game.StartMatch();
  f.EmptyHands();
  for (int slot = 0; slot < 6; ++slot) f.GiveCard(0, slot, 10 + slot);
  TableModel& t = f.game.table();
  t.CurrentSeat = 0;
  t.SeatHand[0][2].X = 170.0f;
  f.game.RemoveFromHand(t.SeatHand[0][2]);
  EXPECT_EQ(t.SeatHandCount[0], 5);
  // The visible slots in order are the match's hand: ordinal and slot map both ways.
  const int slots[] = {0, 1, 3, 4, 5};
  // With slot 2 hidden, ordinals 0 and 1 keep their slots and the later ones move one on: ordinal
  // 2 is slot 3, and slot 3 gives ordinal 2 back.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f.game.SlotOfOrdinal(i, 0), slots[i]);
    EXPECT_EQ(f.game.OrdinalOfSlot(slots[i], 0), i);
  }
  EXPECT_FALSE(t.SeatHand[0][2].Visible);
  EXPECT_EQ(t.SeatHand[0][2].X, static_cast<float>(t.SeatHand[0][2].HomeX));
  EXPECT_TRUE(t.SeatHand[0][2].FaceUp);

  f.GiveCard(3, 1, 20);
  t.CurrentSeat = 3;
  t.SeatHand[3][1].FaceUp = true;  // a computer's card travels face up
  f.game.RemoveFromHand(t.SeatHand[3][1]);
  EXPECT_FALSE(t.SeatHand[3][1].FaceUp);
  EXPECT_EQ(t.SeatHandCount[3], 0);
}

TEST(TableTest, LayOutStockStaysClearOfTheBottomCards) {
  struct Case {
    int deckPos;
    int jacksReturned;
    int first, last;  // positions placed, from last (top, x 649) to first
  };
  // Up to seven positions are placed from deckPos on, none beyond 50, or 49 with one jack
  // returned: 45 would reach 51 but stops at 50. Where first exceeds last, nothing is placed.
  const Case cases[] = {{0, 0, 0, 6}, {10, 0, 10, 16}, {44, 0, 44, 50}, {45, 0, 45, 50}, {48, 1, 48, 49},
                        {50, 1, 50, 49}, {52, 0, 52, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deckPos);
    MatchFixture f;
    f.game.StartMatch();
    TableModel& t = f.game.table();
    for (CardSprite& card : t.DeckSprites) card.Visible = false;
    t.DeckPos = c.deckPos;
    t.JacksReturned = c.jacksReturned;
    f.game.LayOutStock();
    for (int i = 0; i < CardCount; ++i) {
      const bool placed = i >= c.first && i <= c.last;
      EXPECT_EQ(t.DeckSprites[i].Visible, placed) << i;
      if (placed) {
        // Each position lies one pixel further left: with deckPos 10, position 10 is at 649 and
        // position 16 at 643.
        EXPECT_EQ(t.DeckSprites[i].X, static_cast<float>(649 - (i - c.deckPos))) << i;
        EXPECT_EQ(t.DeckSprites[i].HomeY, 234);
        EXPECT_FALSE(t.DeckSprites[i].FaceUp);
      }
    }
  }
}

TEST(TableTest, SlotOfOrdinalCountsOnlyVisibleSlots) {
  MatchFixture f;
  f.game.StartMatch();
  f.EmptyHands();
  f.GiveCard(3, 2, 5);
  f.GiveCard(3, 4, 6);
  EXPECT_EQ(f.game.SlotOfOrdinal(0, 3), 2);
  EXPECT_EQ(f.game.SlotOfOrdinal(1, 3), 4);
  EXPECT_EQ(f.game.SlotOfOrdinal(2, 3), -1);
}

// Slot 0 is the centre at 469 and the next ones alternate right and left of it: 484, 453, 500,
// 438.
TEST(TableTest, FanGrowsFromTheCentreAndIsDrawnLeftToRight) {
  TableModel table;
  InitVuzlaSlots(table);
  const int expectedX[] = {469, 484, 453, 500, 438, 516, 422, 531, 406, 547, 391, 562, 375, 578, 359};
  int previousX = 0;
  for (int i = 0; i < ShownVuzlaSlots; ++i) {
    EXPECT_EQ(table.WeVuzlaSlots[i].TargetX, expectedX[i]) << i;
    EXPECT_FALSE(table.WeVuzlaSlots[i].Shown);
    EXPECT_EQ(table.TheyVuzlaSlots[i].TargetX, expectedX[i]) << i;
    // Visiting the draw-order entries goes strictly from left to right.
    const int x = table.WeVuzlaSlots[table.WeVuzlaSlots[i].DrawOrder].TargetX;
    EXPECT_GT(x, previousX) << i;
    previousX = x;
  }
}

}  // namespace
}  // namespace vuzla
