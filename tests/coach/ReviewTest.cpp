/*
 * Checks that a finished deal can be replayed and each of one seat's plays weighed against the
 * best one. Deals come from two sources: whole ones played out from a seed, and a hand-built
 * ending whose best play is known. Both become a record of a start position and the plays in
 * order, which ReviewDeal takes with a seat. The tests replay the same record beside the review
 * and compare every figure with the hint search, then spoil the record in single ways to see it
 * refused.
 */
#include "coach/Review.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/Computer.h"
#include "tests/coach/Positions.h"
#include "tests/rules/MatchBuilder.h"

namespace vuzla {
namespace {

constexpr int Id(int rank, Suit suit) { return Card{rank, suit}.Id(); }

// A whole deal from opened: seat 0 plays the first card of its hand (often a poor
// one), every other seat plays as Hard.
DealRecord PlayedDeal(const Match& opened) {
  // The record keeps the untouched opening while a copy is played on, so that a reader can replay
  // the plays from Start.
  DealRecord record{opened, {}};
  Match match = opened;
  while (!match.DealOver()) {
    const int seat = match.Turn();
    // ChooseHard gives a slot of the hand, not a card, and slot 0 is the first card held.
    const int slot = seat == 0 ? 0 : ChooseHard(SeatViewOf(match, seat));
    // The card is read before Play, because the slot no longer names it once the card has left the
    // hand.
    record.Plays.push_back({static_cast<std::int8_t>(seat), static_cast<std::int8_t>(match.HandOf(seat)[slot])});
    match.Play(seat, slot);
  }
  return record;
}

TEST(ReviewTest, MarksFollowTheThresholds) {
  // Each lower bound belongs to the costlier mark, so the cases pair it with a value just beneath:
  // 1.99 is still Good, 2.0 is already Inaccuracy.
  const struct {
    double Lost;
    PlayMark Mark;
  } cases[] = {{0.0, PlayMark::Best},        {0.49, PlayMark::Best},       {0.5, PlayMark::Good},
               {1.99, PlayMark::Good},       {2.0, PlayMark::Inaccuracy},  {3.99, PlayMark::Inaccuracy},
               {4.0, PlayMark::Mistake},     {7.99, PlayMark::Mistake},    {8.0, PlayMark::Blunder},
               {60.0, PlayMark::Blunder}};
  for (const auto& c : cases) EXPECT_EQ(MarkOf(c.Lost), c.Mark) << c.Lost;
}

// Each of the seat's plays is weighed by the hint's search in the position as it stood,
// its loss is the search's difference and its mark that loss's; the costliest plays are
// those that lost most.
TEST(ReviewTest, WeighsEachPlayWithTheHintsSearch) {
  for (const GameSetUp& setUp : {GameSetUp{RuleSet::Vuzla, 4}, GameSetUp{RuleSet::Pishti, 2}, GameSetUp{RuleSet::Zing, 4}}) {
    SCOPED_TRACE(setUp.Name());
    const DealRecord record = PlayedDeal(OpenedDeal(setUp, 21));
    const std::optional<DealReview> review = ReviewDeal(record, 0);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->Seat, 0);
    int seatPlays = 0;
    for (const Move& move : record.Plays) seatPlays += move.Seat == 0 ? 1 : 0;
    ASSERT_EQ(static_cast<int>(review->Plays.size()), seatPlays);

    // This match is replayed in step with the record. i counts the plays of all seats, while next
    // counts only seat 0's, which are the ones the review holds.
    Match match = record.Start;
    std::size_t next = 0;
    double mostLost = 0.0;
    for (int i = 0; i < static_cast<int>(record.Plays.size()); ++i) {
      const Move& move = record.Plays[static_cast<std::size_t>(i)];
      if (move.Seat == 0) {
        const ReviewedPlay& play = review->Plays[next++];
        EXPECT_EQ(play.Index, i);
        EXPECT_EQ(play.Before, match);
        EXPECT_EQ(play.Played, move.Card);
        // The search is asked in the position before the play, so this must come before match.Play
        // below.
        const Hint hint = HintFor(match, 0);
        EXPECT_EQ(play.Best, hint.Card);
        EXPECT_DOUBLE_EQ(play.BestPoints, hint.Figures[0].Points);
        bool found = false;
        for (int f = 0; f < hint.FigureCount; ++f) {
          const CardFigure& figure = hint.Figures[static_cast<std::size_t>(f)];
          // The played card is matched by rank and points instead of by id, so a figure given for
          // another card of the same rank and worth counts as its figure.
          if (RankOf(figure.Card) == RankOf(move.Card) &&
              match.Rules().Book.Points.Of(figure.Card) == match.Rules().Book.Points.Of(move.Card)) {
            EXPECT_DOUBLE_EQ(play.PlayedPoints, figure.Points);
            found = true;
          }
        }
        EXPECT_TRUE(found);
        EXPECT_GE(play.Lost, 0.0);
        EXPECT_NEAR(play.Lost, play.BestPoints - play.PlayedPoints, 1e-9);
        EXPECT_EQ(play.Mark, MarkOf(play.Lost));
        EXPECT_DOUBLE_EQ(play.HindsightPlayed, HindsightResult(match, 0, match.SlotOfCard(0, move.Card)));
        EXPECT_GE(play.HindsightBest, play.HindsightPlayed);
        mostLost = std::max(mostLost, play.Lost);
      }
      // Other seats' plays are replayed too, or the next position would be wrong. The slot is
      // looked up anew since the record keeps cards and Play takes slots.
      match.Play(move.Seat, match.SlotOfCard(move.Seat, move.Card));
    }
    // Costliest holds indexes into review->Plays, not into the record. The first must point at the
    // greatest loss found in the replay.
    if (mostLost > 0.0) {
      ASSERT_GE(review->CostliestCount, 1);
      EXPECT_DOUBLE_EQ(review->Plays[static_cast<std::size_t>(review->Costliest[0])].Lost, mostLost);
    }
    if (review->CostliestCount == 2) {
      EXPECT_GE(review->Plays[static_cast<std::size_t>(review->Costliest[0])].Lost,
                review->Plays[static_cast<std::size_t>(review->Costliest[1])].Lost);
      EXPECT_NE(review->Costliest[0], review->Costliest[1]);
    }
  }
}

// The last hands of two players, every other card taken: the seat holds the seven of
// hearts over a lone seven of clubs, a sure Vuzla, and plays the four instead.
DealRecord LostVuzla() {
  MatchRules rules;
  rules.PlayerCount = 2;
  // The order matters: ours[0], the four, is played first, and the seven is left for the last
  // play.
  const std::vector<int> ours{Id(4, Suit::Spades), Id(7, Suit::Hearts)};
  const std::vector<int> theirs{Id(13, Suit::Diamonds), Id(9, Suit::Spades)};
  const int lone = Id(7, Suit::Clubs);
  std::vector<int> taken;
  // Five cards stay out of the pile: two in each hand and the lone one on the table.
  for (int id = 0; id < CardCount; ++id) {
    if (std::find(ours.begin(), ours.end(), id) == ours.end() &&
        std::find(theirs.begin(), theirs.end(), id) == theirs.end() && id != lone)
      taken.push_back(id);
  }
  DealRecord record;
  record.Start = MatchBuilder(rules)
                     .Takes(Team::They, taken)
                     .HandOf(0, ours)
                     .HandOf(1, theirs)
                     .Table({lone})
                     .Turn(0)
                     .Round(8, true)
                     .Bottom(taken.back())
                     .Build();
  const auto move = [](int seat, int card) { return Move{static_cast<std::int8_t>(seat), static_cast<std::int8_t>(card)}; };
  // Four plays empty both hands and so end the deal, which a record needs to be reviewed at all.
  record.Plays = {move(0, ours[0]), move(1, theirs[0]), move(0, ours[1]), move(1, theirs[1])};
  return record;
}

TEST(ReviewTest, LosingASureVuzlaIsABlunder) {
  const DealRecord record = LostVuzla();
  const std::optional<DealReview> review = ReviewDeal(record, 0);
  ASSERT_TRUE(review);
  ASSERT_EQ(review->Plays.size(), 2u);
  // Plays[0] and Plays[1] are seat 0's plays, at 0 and 2 in the record.
  const ReviewedPlay& lost = review->Plays[0];
  EXPECT_EQ(lost.Played, Id(4, Suit::Spades));
  EXPECT_EQ(lost.Best, Id(7, Suit::Hearts));
  EXPECT_EQ(lost.Mark, PlayMark::Blunder);
  EXPECT_GE(lost.Lost, 10.0);  // the Vuzla alone is worth 10
  EXPECT_EQ(lost.Hindsight, Id(7, Suit::Hearts));
  EXPECT_GE(lost.HindsightBest - lost.HindsightPlayed, 10.0);
  // The last card had no choice.
  EXPECT_EQ(review->Plays[1].Mark, PlayMark::Best);
  EXPECT_EQ(review->Plays[1].Lost, 0.0);
  // The seat made two plays, but the one that lost nothing is not counted among the costliest.
  ASSERT_EQ(review->CostliestCount, 1);
  EXPECT_EQ(review->Costliest[0], 0);
  // The other seat's review weighs its own plays only.
  const std::optional<DealReview> theirs = ReviewDeal(record, 1);
  ASSERT_TRUE(theirs);
  EXPECT_EQ(theirs->Plays.size(), 2u);
  // Index points into the whole record: seat 1's first play is the deal's second.
  EXPECT_EQ(theirs->Plays[0].Index, 1);
}

// A record the rules could not have played gets no review.
TEST(ReviewTest, RefusesARecordTheRulesRefuse) {
  // This record is accepted for both seats as it stands, so each refusal below comes from the
  // single change made to a copy.
  const DealRecord whole = LostVuzla();
  const auto with = [&](auto change) {
    DealRecord record = whole;
    change(record);
    return record;
  };
  // Swapping the first two plays puts seat 1 ahead of seat 0, whose turn it is. The five of hearts
  // lies in the taken pile, and seats 2 and 3 do not exist with two players. Dropping the last
  // play leaves seat 1 holding a card.
  const struct {
    const char* Name;
    DealRecord Record;
    int Seat;
  } cases[] = {
      {"out of turn", with([](DealRecord& r) { std::swap(r.Plays[0], r.Plays[1]); }), 0},
      {"a card not held", with([](DealRecord& r) { r.Plays[0].Card = static_cast<std::int8_t>(Id(5, Suit::Hearts)); }), 0},
      {"a card outside the pack", with([](DealRecord& r) { r.Plays[2].Card = 60; }), 0},
      {"a seat not at the table", with([](DealRecord& r) { r.Plays[1].Seat = 3; }), 0},
      {"the deal not over", with([](DealRecord& r) { r.Plays.pop_back(); }), 0},
      {"a play after the deal", with([](DealRecord& r) { r.Plays.push_back(r.Plays.back()); }), 0},
      {"a reviewed seat not at the table", whole, 2},
      {"a deal never opened", with([](DealRecord& r) { r.Start = Match(r.Start.Rules()); }), 0},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReviewDeal(c.Record, c.Seat)) << c.Name;
}

TEST(ReviewTest, GivesUpWhenStopped) {
  // The flag is set before the call, and the record is one that gets a review otherwise, so the
  // empty result comes from stopping.
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(ReviewDeal(LostVuzla(), 0, stop));
}

}  // namespace
}  // namespace vuzla
