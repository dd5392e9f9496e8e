/*
 * Plays a recorded match again through Match and keeps a copy of it after each deal and each card,
 * so that moving about is only a change of index. Of fills positions_ and steps_ side by side:
 * entry 0 is the starting standing with an empty step, and entry p pairs a position with what led
 * to it. Forward, Back and Seek move at_ alone.
 */
#include "replay/Playback.h"

#include <algorithm>

namespace vuzla {

std::optional<Playback> Playback::Of(const Replay& replay) {
  Playback p;
  Match match(RulesOf(replay));
  match.Resume(replay.Start);
  p.positions_.push_back(match);
  p.steps_.push_back({});
  for (std::size_t d = 0; d < replay.Deals.size(); ++d) {
    const DealRecording& deal = replay.Deals[d];
    // Only the last deal may have been left before its end.
    if (d > 0 && !match.DealOver()) return std::nullopt;
    if (!match.BeginDealFrom(deal.Stock, deal.FirstSeat)) return std::nullopt;
    match.DealHands();
    match.LayOpening();
    p.positions_.push_back(match);
    p.steps_.push_back({.Deal = static_cast<int>(d)});
    for (int i = 0; i < deal.PlayCount; ++i) {
      // The recording holds no seat for a card. It is read from the match before the play, so that
      // the step names the seat that played.
      const int seat = match.Turn();
      const int card = deal.Plays[static_cast<std::size_t>(i)];
      const CheckedPlay checked = match.TryPlayCard(seat, card);
      if (!checked.Played()) return std::nullopt;
      p.positions_.push_back(match);
      p.steps_.push_back({.Deal = static_cast<int>(d), .Seat = seat, .Card = card, .Outcome = checked.Outcome});
    }
  }
  if (match.Total(Team::We) != replay.WeTotal || match.Total(Team::They) != replay.TheyTotal) return std::nullopt;
  return p;
}

bool Playback::Forward() {
  if (at_ + 1 >= Positions()) return false;
  ++at_;
  return true;
}

bool Playback::Back() {
  if (at_ == 0) return false;
  --at_;
  return true;
}

// The clamp needs an upper bound of at least 0, which Of ensures by storing the starting position
// first.
void Playback::Seek(int position) { at_ = std::clamp(position, 0, Positions() - 1); }

std::optional<Playback::ClosedDeal> Playback::LastClosedDeal() const {
  std::optional<ClosedDeal> last;
  for (int p = 1; p < Positions(); ++p) {
    if (StepTo(p).Card >= 0) continue;
    // A deal dealt: it closed where the next one was dealt, or at the end.
    int end = p + 1;
    while (end < Positions() && StepTo(end).Card >= 0) ++end;
    // With a deal dealt at 1 and cards at 2, 3 and 4, end stops at 5, so the deal closes at 4.
    // Setting p to 4 lets the loop go on at 5, the next deal.
    if (At(end - 1).DealOver()) last = ClosedDeal{StepTo(p).Deal, p, end - 1};
    p = end - 1;
  }
  return last;
}

}  // namespace vuzla
