#pragma once
// The review of a finished deal for one seat: each of its plays weighed by the hint's
// search (coach/Hint.h) from what the seat could see when it played, the points the
// card played lost against the best one, and a mark for it; then, with every card
// known, the best card in hindsight. The marks' thresholds and why they stand where
// they do: docs/the-coach.md.
//
//   DealRecord record{opened};                    // the deal dealt and opened
//   record.Plays.push_back({seat, cardId});       // every play, in order
//   const std::optional<DealReview> review = ReviewDeal(record, localSeat);

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "coach/Hint.h"
#include "rules/Encoding.h"
#include "rules/Match.h"

namespace vuzla {

// A deal as it was played: the match with the deal dealt and opened, before its first
// play, and every play of it in order, each naming its card.
struct DealRecord {
  Match Start{};
  std::vector<Move> Plays;
};

enum class PlayMark : std::uint8_t { Best, Good, Inaccuracy, Mistake, Blunder };
inline constexpr int PlayMarks = 5;

// The least points lost of each mark after Best (in the order of PlayMark from Good).
inline constexpr std::array<double, PlayMarks - 1> MarkThresholds{0.5, 2.0, 4.0, 8.0};
// The mark of a play that lost points against the best card.
PlayMark MarkOf(double pointsLost);

struct ReviewedPlay {
  int Index = 0;       // in the record's plays
  Match Before{};      // the match as it stood when the seat played
  int Played = 0;      // the card played
  int Best = 0;        // the hint's card in that position
  double PlayedPoints = 0.0;  // the search's value of the card played and of the best
  double BestPoints = 0.0;
  double Lost = 0.0;          // BestPoints - PlayedPoints, never below 0
  PlayMark Mark = PlayMark::Best;
  // With every card known, the rest of the deal played out by Hard at every seat: the
  // best card, and the deal's result for the seat's team after each.
  int Hindsight = 0;
  double HindsightPlayed = 0.0;
  double HindsightBest = 0.0;
};

struct DealReview {
  int Seat = 0;
  std::vector<ReviewedPlay> Plays;
  // The plays that lost most, the costlier first, as indexes into Plays; only those
  // that lost anything (at most two).
  std::array<int, 2> Costliest{-1, -1};
  int CostliestCount = 0;
};

// The review of seat's plays; nothing when record is not a whole deal played by the
// rules (a play refused, the deal not over at its end), or when stop is set.
std::optional<DealReview> ReviewDeal(const DealRecord& record, int seat);
std::optional<DealReview> ReviewDeal(const DealRecord& record, int seat, const std::atomic<bool>& stop);

// The deal's result for seat's team (rules/Expert.h's DealResultFor) when seat plays
// handIndex in match and every seat, with the cards where they really are, plays on as Hard.
double HindsightResult(const Match& match, int seat, int handIndex);

}  // namespace vuzla
