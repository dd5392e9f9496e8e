#pragma once
// The players of the simulator's own seats: the human's seat, played by the --human
// policy or at the strength of --we, in the game's frames and on the rules alone.

#include <memory>

#include "rules/Random.h"
#include "rules/SeatPlayer.h"
#include "tools/sim/Options.h"

namespace vuzla::sim {

// A generator's draws as the seat players take them; it must outlive them.
struct UnitsOf {
  Random& random;
  double operator()() const { return random.Unit(); }
};

// The player of the human's seat: at options.We when that is set, else the --human
// policy. It draws only from policy, the policy's own generator.
std::unique_ptr<SeatPlayer> MakeHumanPolicy(const SimOptions& options, Random& policy);

}  // namespace vuzla::sim
