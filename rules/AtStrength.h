#pragma once
// The card a computer seat plays at a strength: Easy and Hard (rules/Computer.h),
// Normal (ChooseCard, rules/Players.h), Expert (rules/Expert.h).

#include <cstdint>

#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/Strength.h"

namespace vuzla {

// The seed of the strengths' own generator, made from the game's seed.
constexpr std::uint64_t StrengthSeed(std::uint64_t gameSeed) { return gameSeed ^ 0x57e4a9c3d1b2f607ULL; }

// The card seat plays at a strength, as a hand index. Normal is ChooseCard and
// draws from engineDraw exactly as it always has; Easy and Expert draw from own,
// the strengths' own generator, so that the engine's draws keep their order.
int ChooseAtStrength(Strength strength, const Match& match, int seat, UnitSource engineDraw,
                     Random& own);

}  // namespace vuzla
