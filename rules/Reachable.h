#pragma once
// What play can reach, for a match that comes from outside (a kept file today, another
// copy of the game tomorrow): a standing or a generator state that no match could have
// reached is refused before anything is played from it.

#include <cstdint>
#include <string>

#include "rules/Match.h"
#include "rules/Random.h"

namespace vuzla {

// Most bonus captures of one deal, both sides together: each takes the lone card on
// the table, so at most every second card of the pack makes one.
inline constexpr int MostBonusesInADeal = CardCount / 2;

// Most points one side makes in one deal: every honour (tens, jacks, queens, kings),
// every ace, both special cards, the 3 for more cards, and every bonus capture of the
// deal with a jack's bonus on top of two of them.
inline constexpr int MostDealPoints = 15 + 4 + 5 + 3 + 10 * (MostBonusesInADeal + 2);

// False for the one state the generator is never in: all zero, from which it would
// give zero for ever.
bool GeneratorStateReachable(const Random::State& state);

// Why play under `rules` cannot leave a match in the middle at `standing` once `deals`
// deals of it have closed; empty when it can. Before the first deal nothing has
// happened; after it the target is the chosen one raised in steps of 100 (once for each
// deal both sides passed it), the totals and the score page's lines are bounded by what
// that many deals give, and the lines add up to the totals until the target is raised.
// A match just decided, whose next match has no deal yet, is a standing too: one side
// passed the target, the other did not.
std::string StandingProblem(const MatchStanding& standing, const MatchRules& rules, std::int64_t deals);

}  // namespace vuzla
