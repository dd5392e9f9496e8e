/*
 * Tests a match standing and a generator state against what play could have produced, changing
 * neither. The standing check starts with range tests, then splits into three cases: match
 * decided, nothing dealt yet, match under way. It returns the text of the first rule broken, or an
 * empty string. Later tests rely on earlier ones, so their order matters.
 */
#include "rules/Reachable.h"

#include <algorithm>

namespace vuzla {

bool GeneratorStateReachable(const Random::State& state) {
  return std::any_of(state.begin(), state.end(), [](std::uint64_t word) { return word != 0; });
}

std::string StandingProblem(const MatchStanding& standing, const MatchRules& rules, std::int64_t deals) {
  if (standing.LastSeat < 0 || standing.LastSeat >= rules.PlayerCount) return "the last seat is no seat of the match";
  // Also bounds the loop below, which indexes History by this count.
  if (standing.HistoryCount < 0 || standing.HistoryCount > HistoryLines) return "the score page has no such number of lines";
  if (deals < 0) return "fewer than no deals were played";
  const std::int64_t we = standing.WeTotal;
  const std::int64_t they = standing.TheyTotal;
  // Widened before subtracting, so an extreme target cannot overflow int.
  const std::int64_t raisedBy = std::int64_t(standing.MatchTarget) - rules.TargetScore;
  if (standing.MatchOver) {
    // A decided match whose next one has not begun: its next deal starts a new match.
    if (deals != 0) return "a decided match has deals of the next one";
    if (!standing.FirstDealDone || standing.HistoryCount < 1 || standing.HistoryReset) return "the match was never decided";
    if (raisedBy < 0 || raisedBy % 100 != 0) return "the target is not the chosen one raised by 100s";
    // Equal comparisons mean both sides passed the target or neither did: at 150, totals of 151
    // and 150 decide a match, 160 and 155 do not.
    if (we < 0 || they < 0 || (we > standing.MatchTarget) == (they > standing.MatchTarget))
      return "no one side passed the target of the decided match";
    return {};
  }
  if (!standing.FirstDealDone) {
    if (deals != 0 || we != 0 || they != 0 || standing.HistoryCount != 0 || standing.HistoryReset ||
        standing.LastSeat != 0)
      return "something happened before the first deal";
    return {};
  }
  if (deals == 0) return "no deal closed after the first deal";
  // A deal gives a side at most 307 points, so two deals allow 614.
  if (we < 0 || they < 0 || we > deals * MostDealPoints || they > deals * MostDealPoints)
    return "the totals are more than that many deals give";
  const std::int64_t raised = std::int64_t(standing.MatchTarget) - rules.TargetScore;
  if (raised < 0 || raised % 100 != 0 || raised / 100 > deals) return "the target is not the chosen one raised by 100s";
  const std::int64_t target = standing.MatchTarget;
  if ((we > target) != (they > target)) return "one side passed the target but the match goes on";
  // Both sides or neither are above the target here, so testing one is enough. Both can be just
  // after a raise: 260 and 255 when 150 became 250.
  if (we > target && !standing.HistoryReset) return "both passed the target and it was not raised";
  if (standing.HistoryReset && raised == 0) return "the score page is cleared but the target was never raised";
  // With the target at 250, each side needs at least 151.
  if (raised > 0 && (we <= target - 100 || they <= target - 100))
    return "the target was raised though a side never passed it";
  if (standing.HistoryCount < 1 || standing.HistoryCount > deals) return "the score page's lines do not match the deals";
  std::int64_t weLines = 0;
  std::int64_t theyLines = 0;
  for (int line = 0; line < standing.HistoryCount; ++line) {
    const auto [weLine, theyLine] = standing.History[std::size_t(line)];
    // The first line may hold the totals of the lines folded into it.
    const std::int64_t most = line == 0 ? std::max(we, they) : MostDealPoints;
    if (weLine < 0 || theyLine < 0 || weLine > most || theyLine > most) return "a line of the score page is out of reach";
    weLines += weLine;
    theyLines += theyLine;
  }
  // Clearing the page drops lines but keeps the totals, so after a raise the lines may add up to
  // less.
  if (weLines > we || theyLines > they || (raised == 0 && (weLines != we || theyLines != they)))
    return "the score page's lines do not add up to the totals";
  return {};
}

}  // namespace vuzla
