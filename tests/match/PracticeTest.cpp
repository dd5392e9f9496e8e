// Practice: the human takes back their last card and what the computers played after
// it; the match, the table and the deal's record are again as they were at that turn.
#include <gtest/gtest.h>

#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using testing::MatchFixture;
using testing::SetUpFor;

Settings Practising(const char* variant, int players, bool practice = true) {
  Settings settings = SetUpFor(variant, players);
  settings.Practice = practice;
  return settings;
}

// Frames until the human is asked for a card and nothing moves.
bool ToTheHumansTurn(MatchFixture& f) {
  return f.RunUntil([&f] {
    const TableModel& t = f.game.table();
    return t.AwaitingHuman && !t.HumanChose && !f.game.AnyCardMoving() && !t.Waiting;
  });
}

// A click on the human's top card.
void PlayTopCard(MatchFixture& f) {
  const TableModel& t = f.game.table();
  for (int i = HandSlots - 1; i >= 0; --i) {
    const CardSprite& card = t.SeatHand[0][i];
    if (!card.Visible) continue;
    f.Frame(card.HomeX + card.Width / 2, card.HomeY + card.Height / 2, true);
    return;
  }
}

struct Turn {
  Match Value;
  DealRecording Record;
  TableModel Table;
};

Turn Now(const MatchFixture& f) { return {f.game.match(), f.game.dealRecording(), f.game.table()}; }

void ExpectSame(const Turn& a, const Turn& b) {
  EXPECT_TRUE(a.Value == b.Value);
  EXPECT_EQ(a.Record, b.Record);
  for (int seat = 0; seat < SeatCount; ++seat) {
    for (int i = 0; i < HandSlots; ++i) {
      EXPECT_EQ(a.Table.SeatHand[seat][i].CardId, b.Table.SeatHand[seat][i].CardId);
      EXPECT_EQ(a.Table.SeatHand[seat][i].Visible, b.Table.SeatHand[seat][i].Visible);
      EXPECT_EQ(a.Table.SeatHand[seat][i].X, b.Table.SeatHand[seat][i].X);
    }
  }
  EXPECT_EQ(a.Table.TableCount, b.Table.TableCount);
  EXPECT_EQ(a.Table.WePileCount, b.Table.WePileCount);
  EXPECT_EQ(a.Table.TheyPileCount, b.Table.TheyPileCount);
}

TEST(Practice, TakingBackACardRestoresTheMatchAsItWasBeforeIt) {
  struct Case {
    const char* Variant;
    int Players;
    int TurnsFirst;  // cards the human plays before the one taken back
  };
  for (const Case& c : {Case{"vuzla", 4, 0}, Case{"vuzla", 2, 3}, Case{"pishti", 4, 4}, Case{"zing", 2, 2}}) {
    SCOPED_TRACE(c.Variant);
    MatchFixture f(Practising(c.Variant, c.Players), 31);
    f.game.StartMatch();
    for (int k = 0; k < c.TurnsFirst; ++k) {
      ASSERT_TRUE(ToTheHumansTurn(f));
      PlayTopCard(f);
    }
    ASSERT_TRUE(ToTheHumansTurn(f));
    const Turn before = Now(f);
    PlayTopCard(f);
    ASSERT_TRUE(ToTheHumansTurn(f));  // the computers have played after it
    ASSERT_GT(f.game.dealRecording().PlayCount, before.Record.PlayCount + 1);
    ASSERT_TRUE(f.game.TakeBack());
    ExpectSame(Now(f), before);
    EXPECT_TRUE(f.game.table().AwaitingHuman) << "the human's turn again";
    // And the game plays on from there: the same card, the same computers' cards.
    PlayTopCard(f);
    ASSERT_TRUE(ToTheHumansTurn(f));
    EXPECT_TRUE(f.game.match().InPlay() || f.game.match().DealOver());
  }
}

TEST(Practice, TwoTakeBacksGoBackTwoCards) {
  MatchFixture f(Practising("vuzla", 4), 7);
  f.game.StartMatch();
  ASSERT_TRUE(ToTheHumansTurn(f));
  const Turn first = Now(f);
  PlayTopCard(f);
  ASSERT_TRUE(ToTheHumansTurn(f));
  PlayTopCard(f);
  ASSERT_TRUE(ToTheHumansTurn(f));
  ASSERT_TRUE(f.game.TakeBack());
  ASSERT_TRUE(f.game.TakeBack());
  ExpectSame(Now(f), first);
  EXPECT_FALSE(f.game.TakeBack()) << "nothing before the deal's first turn";
  ExpectSame(Now(f), first);
}

TEST(Practice, NoCardIsTakenBackWithoutPracticeOrBeforeAnyIsPlayed) {
  MatchFixture off(Practising("vuzla", 4, false), 7);
  off.game.StartMatch();
  ASSERT_TRUE(ToTheHumansTurn(off));
  PlayTopCard(off);
  ASSERT_TRUE(ToTheHumansTurn(off));
  const Turn now = Now(off);
  EXPECT_FALSE(off.game.TakeBack());
  ExpectSame(Now(off), now);

  MatchFixture on(Practising("pishti", 2), 7);
  on.game.StartMatch();
  ASSERT_TRUE(ToTheHumansTurn(on));
  EXPECT_FALSE(on.game.TakeBack());
}

}  // namespace
}  // namespace vuzla
