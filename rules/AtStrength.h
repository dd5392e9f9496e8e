#pragma once
// The computer players at a strength (rules/Strength.h) as seat players: Easy and
// Hard (rules/Computer.h), Normal (ChooseCard, rules/Players.h), Expert
// (rules/Expert.h). Each draws as it always has: Normal from the engine's generator,
// in the order ChooseCard needs its values; Easy and Expert from the strengths' own
// generator, so that the engine's draws keep their order whatever the strengths; Hard
// draws nothing. Easy, Normal and Hard decide within Begin; Expert searches a slice
// of ExpertPlayOutsPerFrame play-outs a Step.

#include <cstdint>
#include <memory>

#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/SeatPlayer.h"
#include "rules/Strength.h"

namespace vuzla {

// The seed of the strengths' own generator, made from the game's seed.
constexpr std::uint64_t StrengthSeed(std::uint64_t gameSeed) { return gameSeed ^ 0x57e4a9c3d1b2f607ULL; }

// The seed of the generator of seat 0 when no person plays it (the simulator's human
// policy, a table of computer players alone), made from the game's seed.
constexpr std::uint64_t PolicySeed(std::uint64_t gameSeed) { return gameSeed ^ 0x5eed5eed5eed5eedULL; }

// Play-outs of an Expert search run in one Step, which the game takes once a frame: a
// few milliseconds of work, so that the frame rate holds while a computer seat thinks.
// Counted in play-outs, not in time, so that the choice and the frame it is played in
// never depend on the speed of the machine.
inline constexpr int ExpertPlayOutsPerFrame = 120;

// A computer player at strength. engine and own are borrowed: they must outlive it.
std::unique_ptr<SeatPlayer> MakeComputerSeat(Strength strength, const UnitSource& engine, Random& own);

// The card seat plays at strength, decided at once, as a hand index.
int ChooseAtStrength(Strength strength, const Match& match, int seat, UnitSource engineDraw,
                     Random& own);

}  // namespace vuzla
