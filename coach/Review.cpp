/*
 * Replays a recorded deal move by move and judges one seat's plays, each against the hint for the
 * position before it and against playouts with the real cards. ReviewDeal keeps the replaying
 * match and hands it to Weigh just before each of the seat's moves is made; Weigh gets its mark
 * from MarkOf and its hindsight figures from HindsightResult, which plays on in a copy.
 */
#include "coach/Review.h"

#include <algorithm>

#include "rules/Computer.h"
#include "rules/Expert.h"

namespace vuzla {

namespace {

// Cards equal in rank and points count as one play, so the figure of one serves for the other.
bool SameKind(int a, int b, const CardPoints& points) {
  return RankOf(a) == RankOf(b) && points.Of(a) == points.Of(b);
}

ReviewedPlay Weigh(const Match& before, int seat, int card, int index) {
  ReviewedPlay play;
  play.Index = index;
  play.Before = before;
  play.Played = card;
  const Hint hint = HintFor(before, seat);
  const CardPoints& points = before.Rules().Book.Points;
  play.Best = hint.Card;
  play.BestPoints = hint.Figures[0].Points;
  // A card that matches no figure keeps the best value and so shows no loss.
  play.PlayedPoints = play.BestPoints;
  for (int f = 0; f < hint.FigureCount; ++f) {
    const CardFigure& figure = hint.Figures[static_cast<std::size_t>(f)];
    if (SameKind(figure.Card, card, points)) play.PlayedPoints = figure.Points;
  }
  if (SameKind(hint.Card, card, points)) play.PlayedPoints = play.BestPoints;
  play.Lost = std::max(0.0, play.BestPoints - play.PlayedPoints);
  play.Mark = MarkOf(play.Lost);

  const std::span<const std::uint8_t> hand = before.HandOf(seat);
  bool first = true;
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    const double result = HindsightResult(before, seat, i);
    if (hand[static_cast<std::size_t>(i)] == card) play.HindsightPlayed = result;
    // The small margin keeps rounding noise from changing the pick; on a tie the card earlier in
    // the hand stands.
    if (first || result > play.HindsightBest + 1e-9) {
      play.Hindsight = hand[static_cast<std::size_t>(i)];
      play.HindsightBest = result;
      first = false;
    }
  }
  return play;
}

}  // namespace

// Counts the thresholds reached, equality included: 3.0 passes 0.5 and 2.0 but not 4.0, which
// gives 2, Inaccuracy.
PlayMark MarkOf(double pointsLost) {
  int mark = 0;
  while (mark < PlayMarks - 1 && pointsLost >= MarkThresholds[static_cast<std::size_t>(mark)]) ++mark;
  return static_cast<PlayMark>(mark);
}

double HindsightResult(const Match& match, int seat, int handIndex) {
  Match world = match;
  world.Play(seat, handIndex);
  while (!world.DealOver()) {
    const int turn = world.Turn();
    world.Play(turn, ChooseHard(SeatViewOf(world, turn)));
  }
  return DealResultFor(world, seat);
}

std::optional<DealReview> ReviewDeal(const DealRecord& record, int seat) {
  const std::atomic<bool> never{false};
  return ReviewDeal(record, seat, never);
}

std::optional<DealReview> ReviewDeal(const DealRecord& record, int seat, const std::atomic<bool>& stop) {
  if (seat < 0 || seat >= record.Start.Rules().PlayerCount) return std::nullopt;
  DealReview review;
  review.Seat = seat;
  Match match = record.Start;
  for (int i = 0; i < static_cast<int>(record.Plays.size()); ++i) {
    // Polled once per move, so a stop set while Weigh runs takes effect after that play.
    if (stop.load(std::memory_order_relaxed)) return std::nullopt;
    const Move& move = record.Plays[static_cast<std::size_t>(i)];
    const int slot = match.SlotOfCard(move.Seat, move.Card);
    if (slot < 0 || match.CheckPlay(move.Seat, slot) != Refusal::None) return std::nullopt;
    if (move.Seat == seat) review.Plays.push_back(Weigh(match, seat, move.Card, i));
    match.Play(move.Seat, slot);
  }
  if (!match.DealOver()) return std::nullopt;

  // Losses of 0, 3, 5 and 3 give {1, 2, 3}, sorted to {2, 1, 3}, so Costliest becomes {2, 1}. The
  // stable sort keeps equal losses in the order played.
  std::vector<int> order;
  for (int p = 0; p < static_cast<int>(review.Plays.size()); ++p) {
    if (review.Plays[static_cast<std::size_t>(p)].Lost > 0.0) order.push_back(p);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return review.Plays[static_cast<std::size_t>(a)].Lost > review.Plays[static_cast<std::size_t>(b)].Lost;
  });
  review.CostliestCount = std::min(2, static_cast<int>(order.size()));
  for (int k = 0; k < review.CostliestCount; ++k) review.Costliest[static_cast<std::size_t>(k)] = order[static_cast<std::size_t>(k)];
  return review;
}

}  // namespace vuzla
