#pragma once
// Players' ratings on the Glicko-2 system: a rating, how sure it is (the deviation) and
// how much it moves (the volatility), updated once a rating period from its results.

#include <span>

namespace vuzla::lobby {

struct Rating {
  double Value = 1500.0;
  double Deviation = 350.0;
  double Volatility = 0.06;
  bool operator==(const Rating&) const = default;
};

// One result of a period: the opponent's rating before it, and the score against them
// (1 a win, 0.5 a draw, 0 a loss).
struct Result {
  Rating Opponent;
  double Score = 0.0;
};

// How fast the volatility may change; the system's author suggests 0.3 to 1.2.
inline constexpr double SystemConstant = 0.5;
// A deviation never grows past a new player's.
inline constexpr double MostDeviation = 350.0;

// The player's rating after a period with these results; a period without any only
// widens the deviation.
Rating AfterPeriod(const Rating& player, std::span<const Result> results,
                   double systemConstant = SystemConstant);

// A whole match as a period of its own: in a match for four, each player played each of
// the two opponents (the partner is not an opponent); score is 1 for the winners' side.
// The two sides' players' ratings, before, and whether side 0 won (a match is never
// drawn). Each side holds one player in a match for two, two in a match for four.
struct MatchRatings {
  Rating Side[2][2];
};
MatchRatings AfterMatch(const MatchRatings& before, int playersPerSide, bool sideZeroWon);

}  // namespace vuzla::lobby
