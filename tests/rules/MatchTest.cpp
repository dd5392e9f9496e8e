// The match as a value: a play resolves its whole effect at once; a deal starts
// with both jack rules; whole deals keep every card and score as the rules say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "rules/Match.h"
#include "rules/Players.h"
#include "rules/Random.h"
#include "tests/rules/MatchBuilder.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

// A rank, not a card id: it is passed as the first argument of CardId and compared with what
// RankOf returns.
constexpr int Jack = 11;

// Only the player count and the hand size are set; all else keeps the defaults of MatchRules. A
// hand size of 1 lets a test reach the end of a round with two cards.
MatchRules RulesFor(int players, int handSize = 6) {
  MatchRules rules;
  rules.PlayerCount = static_cast<std::uint8_t>(players);
  rules.Book.HandSize = static_cast<std::uint8_t>(handSize);
  return rules;
}

// ACopyPlaysOnByItself copies matches and compares them with memcmp, which is only meaningful
// while Match stays trivially copyable. A member that owns memory, such as a vector, would break
// this test first.
TEST(MatchTest, IsASmallPlainValue) {
  EXPECT_TRUE(std::is_trivially_copyable_v<Match>);
  EXPECT_LE(sizeof(Match), 1024u);
}

// Each case lays one position, plays one card and checks the outcome and the match together, so an
// outcome that disagrees with the state left behind also fails.
TEST(MatchTest, APlayDecidesCaptureAndBonusAtOnce) {
  struct Case {
    const char* what;
    std::vector<int> table;  // bottom first
    int played;
    int seat;
    int playedBefore;  // cards played since the hands were dealt
    bool lastRound;
    Capture expected;
  };
  // A jack takes whatever lies there, but a bonus needs a lone card of the same rank: jack on
  // queen is a Pile, jack on jack a Bonus. With four players and six cards each, a round has 24
  // cards, so 23 played before makes this the last one. In the last hands that card earns only a
  // Pile, even for five on five; in earlier hands it is still a Bonus.
  const Case cases[] = {
      {"lone card taken by its rank", {CardId(7, Clubs)}, CardId(7, Hearts), 0, 3, false, Capture::Bonus},
      {"rank match on a pile of two", {CardId(7, Clubs), CardId(9, Spades)}, CardId(9, Hearts), 1, 3,
       false, Capture::Pile},
      {"jack on a lone queen", {CardId(12, Clubs)}, CardId(Jack, Diamonds), 2, 3, false, Capture::Pile},
      {"jack on a lone jack", {CardId(Jack, Clubs)}, CardId(Jack, Diamonds), 3, 3, false, Capture::Bonus},
      {"jack on a pile of two", {CardId(2, Hearts), CardId(5, Clubs)}, CardId(Jack, Spades), 1, 3, false,
       Capture::Pile},
      {"jack alone on an empty table", {}, CardId(Jack, Diamonds), 0, 0, false, Capture::None},
      {"no match", {CardId(3, Clubs)}, CardId(4, Diamonds), 0, 1, false, Capture::None},
      {"24th card of the last four-player hands", {CardId(5, Clubs)}, CardId(5, Hearts), 0, 23, true,
       Capture::Pile},
      {"24th card, but not the last hands", {CardId(5, Clubs)}, CardId(5, Hearts), 0, 23, false,
       Capture::Bonus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatchBuilder builder(RulesFor(4));
    // Before the 24th card every seat holds a spare card; the 24th empties the hands.
    const bool endsRound = c.playedBefore == 23;
    // The spare cards keep the hands from running out, so the play can't end the round. The
    // playing seat gets one here too, but its hand is laid anew below, since Hand replaces what
    // was there.
    for (int seat = 0; seat < 4 && !endsRound; ++seat) builder.Hand(seat, {CardId(6, seat)});
    if (endsRound) {
      builder.Hand(c.seat, {c.played});
    } else {
      // The spare six goes first, which puts the card to play in slot 1.
      builder.Hand(c.seat, {CardId(6, c.seat), c.played});
    }
    // Enough stock for the next hands, should the play end the round.
    builder.Stock({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
                  CardId(13, Spades));
    // 3 - seat is never the seat itself (0 and 3, 1 and 2 change places), so a capture must change
    // the last capturer and a plain play must leave it. The stock starts at 51 - 24 = 27 in every
    // case, also in the last hands, where the lastRound flag and not the stock has to end the
    // deal.
    Match match = builder.Table(c.table)
                      .Turn(c.seat)
                      .Round(c.playedBefore, c.lastRound)
                      .LastCapturer(3 - c.seat)
                      .Build();
    const std::vector<int>& table = c.table;
    // When the round ends here, the played card is the only one in the hand and so in slot 0.
    const PlayOutcome outcome = match.Play(c.seat, endsRound ? 0 : 1);
    EXPECT_EQ(outcome.Capture, c.expected);
    EXPECT_EQ(outcome.CardId, c.played);
    const Team team = TeamOfSeat(c.seat);
    if (c.expected == Capture::None) {
      EXPECT_EQ(match.LastCapturer(), 3 - c.seat);
      EXPECT_EQ(static_cast<int>(match.Table().size()), static_cast<int>(table.size()) + 1);
      EXPECT_EQ(match.Table().back(), c.played);
    } else {
      EXPECT_EQ(match.LastCapturer(), c.seat);
      EXPECT_TRUE(match.Table().empty());
      // The played card goes with the pile: a nine on a pile of two takes 3 cards. The team had
      // none before, so its captured count must be the same number.
      EXPECT_EQ(outcome.Taken, static_cast<int>(table.size()) + 1);
      EXPECT_EQ(match.CapturedCount(team), outcome.Taken);
    }
    // A jack bonus is counted here as well: jack on a lone jack gives a bonus count of 1 and sets
    // JackBonus besides.
    EXPECT_EQ(match.BonusCount(team), c.expected == Capture::Bonus ? 1 : 0);
    EXPECT_EQ(outcome.JackBonus, c.expected == Capture::Bonus && RankOf(c.played) == Jack);
    // The turn passes on even when the play ends the deal.
    EXPECT_EQ(match.Turn(), (c.seat + 1) % 4);
    // What is left is the spare six, nothing after the last hands, or a newly dealt hand of six.
    EXPECT_EQ(match.HandOf(c.seat).size(), !endsRound ? 1u : c.lastRound ? 0u : 6u);
    EXPECT_EQ(outcome.NewHands, endsRound && !c.lastRound);
    EXPECT_EQ(outcome.DealOver, endsRound && c.lastRound);
  }
}

// The ranks are counted as cards reach the table, through the builder's Table and through Play,
// never while they are held. The ace doesn't match the five on top, so it simply joins the pile.
TEST(MatchTest, RankSeenCountsEveryCardLaidOnTheTableForTheDeal) {
  Match match = MatchBuilder(RulesFor(2))
                    .Hand(0, {CardId(1, Spades), CardId(3, Clubs)})
                    .Table({CardId(Jack, Clubs), CardId(5, Hearts)})
                    .Turn(0)
                    .Build();
  match.Play(0, 0);
  EXPECT_EQ(match.RankSeen(Jack), 1);
  EXPECT_EQ(match.RankSeen(5), 1);
  EXPECT_EQ(match.RankSeen(1), 1);
  EXPECT_EQ(match.RankSeen(3), 0);  // still in the hand
  Random random(2);
  auto draw = [&random] { return random.Unit(); };
  // BeginDeal clears the counts. The opening cards are laid by a later step, so no jack can have
  // been counted yet.
  match.BeginDeal(draw);
  EXPECT_EQ(match.RankSeen(Jack), 0);
}

// The counterpart of the 24th-card case: 11 played plus this one make the 12 cards of a two-player
// round, also in the last hands, yet five on a lone five stays a Bonus. The capture empties the
// table, so there are no remainders.
TEST(MatchTest, TheLastCardOfATwoPlayerDealMayMakeABonus) {
  Match match = MatchBuilder(RulesFor(2))
                    .Hand(1, {CardId(5, Hearts)})
                    .Table({CardId(5, Clubs)})
                    .Turn(1)
                    .Round(11, true)
                    .Build();
  const PlayOutcome outcome = match.Play(1, 0);
  EXPECT_EQ(outcome.Capture, Capture::Bonus);
  EXPECT_TRUE(outcome.DealOver);
  EXPECT_EQ(outcome.Remainders, 0);
}

TEST(MatchTest, EmptyHandsGetTheNextHandsFromTheStockInDealOrder) {
  // Taken modulo the two players this makes seat 0 the first seat, while seat 1 plays the card
  // that ends the round.
  const int first = 2;
  MatchBuilder builder(RulesFor(2, 1));
  // Three cards and the bottom put the stock position at 51 - 3 = 48. Seat 0 gets the card at 48
  // and seat 1 the one at 49, which leaves positions 50 and 51 undealt.
  Match match = builder.Hand(1, {CardId(3, Clubs)})
                    .Table({CardId(9, Hearts)})
                    .Stock({CardId(4, Clubs), CardId(4, Hearts), CardId(1, Spades)}, CardId(13, Clubs))
                    .Turn(1, first % 2)
                    .Round(1, false)
                    .Build();
  const PlayOutcome outcome = match.Play(1, 0);
  EXPECT_TRUE(outcome.NewHands);
  EXPECT_FALSE(outcome.DealOver);
  EXPECT_EQ(match.HandOf(0).size(), 1u);
  EXPECT_EQ(match.HandOf(0)[0], CardId(4, Clubs));  // the first seat gets the first card
  EXPECT_EQ(match.HandOf(1)[0], CardId(4, Hearts));
  EXPECT_EQ(match.PlayedThisRound(), 0);
  EXPECT_FALSE(match.LastRound());  // two cards are still in the stock
  EXPECT_EQ(match.Turn(), 0);
}

// The last card of a round, which does not capture: new hands, or the end of the deal.
TEST(MatchTest, EndOfRoundDealsAgainOrSendsTheRemaindersToTheLastCapturer) {
  struct Case {
    const char* what;
    int players;
    bool lastRound;
    int stockPosition;
    int lastCapturer;
    bool newHands;
    bool lastRoundAfter;
    int remainders;
    Team to;
  };
  // A two-player set of hands is 12 cards. From 40 the stock is used up and from 39 one card is
  // left (39 + 12 = 51), and both times these are the last hands. From 38 two cards are left and
  // they are not, though two cannot fill another set. Seats 0 and 2 belong to We, seat 3 to They;
  // a last capturer of 0 also stands for nobody having captured.
  const Case cases[] = {
      {"more hands to deal", 2, false, 16, 0, true, false, 0, Team::We},
      {"the last hands to deal", 2, false, 40, 0, true, true, 0, Team::We},
      {"one set of hands and one card left", 2, false, 39, 0, true, true, 0, Team::We},
      {"two sets and one card left", 2, false, 38, 0, true, false, 0, Team::We},
      {"nobody captured", 4, true, 52, 0, false, true, 2, Team::We},
      {"they captured last", 4, true, 52, 3, false, true, 2, Team::They},
      {"we captured last", 2, true, 52, 2, false, true, 2, Team::We},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int seat = c.players - 1;
    // The last seat holds the only card and all but one of the round's cards are played, so this
    // play ends the round. A four on a nine doesn't capture, so both cards stay on the table.
    Match match = MatchBuilder(RulesFor(c.players))
                      .Hand(seat, {CardId(4, Hearts)})
                      .Table({CardId(9, Clubs)})
                      .StockPosition(c.stockPosition)
                      .Turn(seat)
                      .Round(6 * c.players - 1, c.lastRound)
                      .LastCapturer(c.lastCapturer)
                      .Build();
    const PlayOutcome outcome = match.Play(seat, 0);
    EXPECT_EQ(outcome.Capture, Capture::None);
    EXPECT_EQ(outcome.NewHands, c.newHands);
    EXPECT_EQ(match.LastRound(), c.lastRoundAfter);
    EXPECT_EQ(outcome.Remainders, c.remainders);
    // The last card never captures here, so a deal that ends always has at least that card left
    // over; this is why remainders above 0 can stand for the end of the deal.
    EXPECT_EQ(outcome.DealOver, c.remainders > 0);
    if (c.remainders > 0) {
      EXPECT_EQ(outcome.RemaindersTo, c.to);
    }
    if (c.newHands) {
      EXPECT_EQ(match.PlayedThisRound(), 0);
      EXPECT_EQ(match.StockPosition(), c.stockPosition + 6 * c.players);
      EXPECT_EQ(match.HandCount(0), 6);
    }
  }
}

TEST(MatchTest, RemaindersGoToTheLastCapturerAndTheDealIsScored) {
  struct Case {
    int lastCapturer;
    Team to;
  };
  for (const Case c : {Case{1, Team::They}, Case{2, Team::We}, Case{0, Team::We}}) {
    Match match = MatchBuilder(RulesFor(4))
                      .Hand(3, {CardId(10, Diamonds)})
                      .Table({CardId(2, Clubs), CardId(1, Hearts)})
                      .Turn(3)
                      .Round(23, true)
                      .LastCapturer(c.lastCapturer)
                      .Build();
    // The ten doesn't match the ace on top, so all three cards are still on the table when the
    // deal ends. That one play also sends them to the last capturer, scores the deal and closes it
    // into totals and history.
    const PlayOutcome outcome = match.Play(3, 0);
    EXPECT_EQ(outcome.Capture, Capture::None);
    EXPECT_EQ(outcome.Remainders, 3);
    EXPECT_EQ(outcome.RemaindersTo, c.to);
    EXPECT_TRUE(outcome.DealOver);
    EXPECT_TRUE(match.DealOver());
    EXPECT_EQ(match.CapturedCount(c.to), 3);
    // 2 for the ten of diamonds, 1 for the two of clubs, 1 for the ace, 3 for more cards.
    EXPECT_EQ(match.ScoreOf(SpecialsRow, c.to), 3);
    EXPECT_EQ(match.ScoreOf(AcesRow, c.to), 1);
    EXPECT_EQ(match.DealPoints(c.to), 7);
    EXPECT_EQ(match.Total(c.to), 7);
    EXPECT_EQ(match.HistoryCount(), 1);
    EXPECT_EQ(match.History(0, c.to), 7);
    EXPECT_EQ(match.Result(), MatchResult::None);
  }
}

TEST(MatchTest, TheClosingDealDecidesTheMatch) {
  struct Case {
    int we, they;  // totals before the last deal; the deal below gives We 7 points
    MatchResult result;
    int target;
  };
  // A team wins by being above the target of 150, not by reaching it. 145 + 7 = 152 wins against
  // 100. 144 + 7 = 151 against 151 puts both above, so nobody wins and the target rises by 100 to
  // 250. 143 + 7 = 150 against 150 has neither above, so the target stays.
  const Case cases[] = {{145, 100, MatchResult::WeWon, 150},
                        {100, 151, MatchResult::WeLost, 150},
                        {144, 151, MatchResult::None, 250},  // both above: play on
                        {143, 150, MatchResult::None, 150}};
  for (const Case& c : cases) {
    // No last capturer is set, so the remainders, and with them the 7 points, fall to We.
    Match match = MatchBuilder(RulesFor(4))
                      .Hand(3, {CardId(10, Diamonds)})
                      .Table({CardId(2, Clubs), CardId(1, Hearts)})
                      .Turn(3)
                      .Round(23, true)
                      .Totals(c.we, c.they)
                      .Build();
    const PlayOutcome outcome = match.Play(3, 0);
    EXPECT_EQ(match.Result(), c.result) << c.we;
    EXPECT_EQ(outcome.MatchOver, c.result != MatchResult::None) << c.we;
    EXPECT_EQ(match.MatchTarget(), c.target) << c.we;
  }
  // A chosen target counts under every rule set, from the first match and after a win.
  for (const bool zing : {false, true}) {
    MatchRules rules = MatchRulesOf(DefaultDialogSettings());
    EXPECT_EQ(Match(rules).MatchTarget(), 150);
    // Only the book is exchanged, before the target is chosen, so the 100 must hold whatever
    // default the book brings.
    if (zing) rules.Book = RuleBookOf(RuleSet::Zing);
    rules.TargetScore = 100;
    // The round's length comes from the rules because the hand size differs between the two books;
    // a fixed 23 would not fit both.
    Match match = MatchBuilder(rules)
                      .Hand(3, {CardId(10, Diamonds)})
                      .Table({CardId(2, Clubs), CardId(1, Hearts)})
                      .Turn(3)
                      .Round(rules.CardsPerRound() - 1, true)
                      .Totals(95, 20)
                      .Build();
    match.Play(3, 0);
    EXPECT_EQ(match.Result(), MatchResult::WeWon) << "102 is above 100";
    Random random(9);
    auto draw = [&random] { return random.Unit(); };
    // The match was won, so this deal opens a new one, whose target must again be the chosen 100
    // and not the default 150.
    match.StartDeal(draw);
    EXPECT_EQ(match.MatchTarget(), 100);
  }
}

TEST(MatchTest, TheFirstSeatIsDrawnOnceThenMovesOnByOne) {
  struct Case {
    int players;
    int lastSeat;  // the seat that played the last card of the previous deal
    int next;
  };
  // Play goes round the table, so the last card of a deal falls to the seat just before its first
  // seat. One on from that first seat is therefore lastSeat + 2, modulo the players: 3 gives 5 % 4
  // = 1, and with two players 1 gives 3 % 2 = 1.
  const Case cases[] = {{4, 3, 1}, {4, 1, 3}, {4, 2, 0}, {4, 0, 2}, {2, 0, 0}, {2, 1, 1}};
  Random random(8);
  auto draw = [&random] { return random.Unit(); };
  for (const Case& c : cases) {
    Match match = MatchBuilder(RulesFor(c.players)).LastPlayed(c.lastSeat).Build();
    match.BeginDeal(draw);
    EXPECT_EQ(match.FirstSeat(), c.next) << c.players << " " << c.lastSeat;
    EXPECT_EQ(match.Turn(), c.next);
  }
  // At the first deal one draw after the shuffle's picks the seat.
  std::vector<double> values;
  // Each value is the middle of one of 52 equal slices, so draw i picks card i without a repeat,
  // and rounding can't push it into a neighbouring slice.
  for (int i = 0; i < CardCount; ++i) values.push_back((i + 0.5) / CardCount);
  // With four seats, 0.99 * 4 = 3.96 falls to seat 3.
  values.push_back(0.99);
  ScriptedDraws scripted(values);
  Match first(RulesFor(4));
  first.BeginDeal(scripted);
  EXPECT_EQ(first.FirstSeat(), 3);
  // Exactly 53 draws: 52 for the shuffle and one for the seat. A draw added or dropped would also
  // change what every seeded match deals.
  EXPECT_EQ(scripted.used(), values.size());
  for (int i = 0; i < CardCount; ++i) EXPECT_EQ(first.Stock()[i], i);
}

// Deals from many seeds: every card is in exactly one place, the two jack rules
// hold, and the first seat moves on by one a deal.
TEST(MatchTest, StartDealKeepsThePackAndBothJackRules) {
  for (const int players : {2, 4}) {
    for (const int handSize : {4, 6}) {
      MatchRules rules = RulesFor(players);
      // The whole book is replaced, so handSize only picks the rule set here and then serves as
      // the hand size expected of it.
      rules.Book = RuleBookOf(handSize == 4 ? RuleSet::Zing : RuleSet::Vuzla);
      Match match(rules);
      Random random(static_cast<std::uint64_t>(players * 10 + handSize));
      auto draw = [&random] { return random.Unit(); };
      // No seat can be expected for the first deal, whose first seat is drawn; -1 skips the check
      // once.
      int previousFirst = -1;
      for (int deal = 0; deal < 200; ++deal) {
        match.StartDeal(draw);
        if (previousFirst >= 0) {
          EXPECT_EQ(match.FirstSeat(), (previousFirst + 1) % players);
        }
        previousFirst = match.FirstSeat();
        ASSERT_FALSE(IsJack(match.Table().back()));
        ASSERT_EQ(match.Table().size(), 4u);
        EXPECT_EQ(match.Turn(), match.FirstSeat());
        // A jack at the bottom is swapped away before the hands are dealt, so one can lie there
        // only if jacks were returned from the opening, and then one must.
        EXPECT_EQ(IsJack(match.BottomCard()), match.JacksReturned() > 0);
        // Hands, table and undealt stock together must be the 52 ids once each. Sorted, id i then
        // stands at index i; a doubled 7 in place of the 8 would show as seen[8] == 7.
        std::vector<int> seen;
        for (int seat = 0; seat < players; ++seat) {
          ASSERT_EQ(match.HandCount(seat), handSize);
          seen.insert(seen.end(), match.HandOf(seat).begin(), match.HandOf(seat).end());
        }
        seen.insert(seen.end(), match.Table().begin(), match.Table().end());
        for (int i = match.StockPosition(); i < CardCount; ++i) seen.push_back(match.Stock()[i]);
        std::sort(seen.begin(), seen.end());
        for (int id = 0; id < CardCount; ++id) {
          ASSERT_EQ(seen[id], id) << "deal " << deal;
        }
        // Play the deal out, every seat its first card, to move the first seat on.
        while (!match.DealOver()) match.Play(match.Turn(), 0);
        // Remainders go to a team at the end of the deal, so no card may be left outside the two
        // captured piles.
        EXPECT_EQ(match.CapturedCount(Team::We) + match.CapturedCount(Team::They), CardCount);
      }
    }
  }
}

// A source that gives one value for ever, as a generator restored to the all-zero
// state does, still shuffles a whole pack and deals: the shuffle never draws without end.
TEST(MatchTest, AStuckSourceStillShufflesAWholePack) {
  Random zero(1);
  zero.Restore({0, 0, 0, 0});
  auto fromZero = [&zero] { return zero.Unit(); };
  const double stuck[] = {0.0, 0.5, 0.9999};
  for (int source = 0; source < 4; ++source) {
    SCOPED_TRACE(source == 3 ? std::string("all-zero generator") : "always " + std::to_string(stuck[source]));
    // stuck has three entries, so the fourth source must not index it; its 0 is never drawn from.
    const double value = source < 3 ? stuck[source] : 0;
    auto constant = [value] { return value; };
    Match match(RulesFor(4));
    if (source == 3) {
      match.StartDeal(fromZero);
    } else {
      match.StartDeal(constant);
    }
    // Stock spans all 52 positions, the dealt ones included, so after the deal it must still be a
    // whole pack.
    std::vector<int> pack(match.Stock().begin(), match.Stock().end());
    std::sort(pack.begin(), pack.end());
    for (int id = 0; id < CardCount; ++id) ASSERT_EQ(pack[id], id);
    EXPECT_EQ(match.HandCount(match.FirstSeat()), 6);
    EXPECT_EQ(match.Table().size(), 4u);
  }
}

TEST(MatchTest, ACopyPlaysOnByItself) {
  Match match(RulesFor(4));
  Random random(5);
  auto draw = [&random] { return random.Unit(); };
  match.StartDeal(draw);
  // Seven plays stop in the middle of a round, with uneven hands (three seats have played two
  // cards, one seat one), so the copies start from a state that is not tidy.
  for (int i = 0; i < 7; ++i) match.Play(match.Turn(), 0);
  const Match saved = match;
  Match copy = match;
  while (!copy.DealOver()) copy.Play(copy.Turn(), copy.HandCount(copy.Turn()) - 1);
  EXPECT_EQ(std::memcmp(&saved, &match, sizeof(Match)), 0);  // the original is untouched
  // Play needs no source of draws, so the same slots from the same bytes must give the same end.
  // memcmp also sees padding and array slots beyond a count, which makes this stricter than
  // comparing what the accessors return.
  Match again = saved;
  while (!again.DealOver()) again.Play(again.Turn(), again.HandCount(again.Turn()) - 1);
  EXPECT_EQ(std::memcmp(&again, &copy, sizeof(Match)), 0);  // the same plays, the same bytes
}

TEST(MatchTest, ChooseCardSeesWhatTheSeatMaySee) {
  // ChooseCard returns a slot in the hand, not a card id: the nine of hearts is in slot 2. The
  // script of draws is empty, and used() must stay 0, so this choice has to be made without a
  // draw.
  Match match = MatchBuilder(RulesFor(4))
                    .Hand(1, {CardId(3, Clubs), CardId(10, Diamonds), CardId(9, Hearts)})
                    .Table({CardId(9, Spades)})
                    .Turn(1)
                    .Build();
  ScriptedDraws none({});
  EXPECT_EQ(ChooseCard(match, 1, none), 2);  // the nine takes the pile
  EXPECT_EQ(none.used(), 0u);
}

}  // namespace
}  // namespace vuzla
