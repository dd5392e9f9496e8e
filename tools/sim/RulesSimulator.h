#pragma once
// Matches and deals played straight on the match value, with no frames.

#include <array>
#include <memory>
#include <vector>

#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/SeatPlayer.h"
#include "tools/sim/Options.h"
#include "tools/sim/Policy.h"
#include "tools/sim/Reports.h"

namespace vuzla::sim {

// Microseconds each strength took per move, for the strength table.
struct MoveTimes {
  std::array<std::vector<float>, 4> Micros;  // by Strength
};

// The processor time of the calling thread in microseconds: what a move costs on its
// own core, which other programs running beside it do not stretch.
double ThreadMicros();

// Plays one whole match on the rules alone, seats 0 and 2 at options.We (Normal
// when not set), seats 1 and 3 at options.They. The engine draws from a generator
// seeded with options.Seed, the strengths from one of their own seeded from it.
// times, when given, receives the time of every move.
MatchRecord PlayMatch(const SimOptions& options, int number, MoveTimes* times = nullptr);

// Deals played straight on the match value, as Simulator plays them in the game's
// frames: the same generator, from which the rules draw and the motion's share of
// draws is skipped (MotionDraws), so that every deal comes out as in the framed run;
// frames is 0.
class RulesSimulator {
 public:
  explicit RulesSimulator(const SimOptions& options);
  DealRecord PlayDeal();
  const Match& match() const { return match_; }

 private:
  void Skip(int draws);

  SimOptions options_;
  Random random_;
  Random policyRandom_;
  Random strengthRandom_;  // as the game's own: the computer seats' strengths other than Normal
  UnitsOf engineUnits_{random_};
  // As in the framed game: seat 0 the policy, the others computer players at
  // options.Computers, the partner at options.We when that is set.
  std::array<std::unique_ptr<SeatPlayer>, MaxSeats> players_;
  Match match_;
  int matchNumber_ = 1;
  int dealInMatch_ = 0;
};

}  // namespace vuzla::sim
