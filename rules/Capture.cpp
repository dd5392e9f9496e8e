#include "rules/Capture.h"

#include <cmath>

namespace vuzla {

TeamRules RulesOf(RuleState& rules, Team team) {
  if (team == Team::We) {
    return {rules.WeCaptured, rules.WeCapturedCount, rules.WeVuzlaCount, rules.WeJackVuzlaCount,
            rules.WeVuzlaSlots};
  }
  return {rules.TheyCaptured, rules.TheyCapturedCount, rules.TheyVuzlaCount,
          rules.TheyJackVuzlaCount, rules.TheyVuzlaSlots};
}

void ResetRuleCounters(RuleState& rules) {
  rules.WeCapturedCount = 0;
  rules.TheyCapturedCount = 0;
  rules.WeVuzlaCount = 0;
  rules.TheyVuzlaCount = 0;
  rules.WeJackVuzlaCount = 0;
  rules.TheyJackVuzlaCount = 0;
  for (int rank = 1; rank <= 13; ++rank) rules.RankSeen[rank] = 0;
  rules.LastCapturer = 0;
}

void InitVuzlaSlots(RuleState& rules, const Settings& settings) {
  // The fan grows from the centre: the first bonus card in the middle, the next to
  // its right, then to its left, and so on (positions on a 1024-wide table).
  auto& slots = rules.WeVuzlaSlots;
  slots[0].TargetX = 600;
  for (int j = 0; j <= 6; ++j) {
    slots[2 * j + 1].TargetX = 620 + 20 * j;
    slots[2 * j + 2].TargetX = 580 - 20 * j;
  }
  if (settings.Resolution == "800x600") {
    for (int i = 0; i < ShownVuzlaSlots; ++i) {
      slots[i].TargetX = static_cast<int>(std::lrint(slots[i].TargetX * 0.78125));
    }
  }
  // Drawing the slots in this order goes from left to right, so that each card
  // overlaps its left neighbour.
  for (int i = 0; i <= 7; ++i) slots[i].DrawOrder = 14 - 2 * i;
  for (int i = 8; i <= 13; ++i) slots[i].DrawOrder = 2 * (i - 8) + 1;
  slots[14].DrawOrder = 13;
  for (int i = 0; i < ShownVuzlaSlots; ++i) {
    slots[i].Shown = false;
    rules.TheyVuzlaSlots[i] = slots[i];
  }
}

void NoteTableCard(RuleState& rules, int id) {
  ++rules.RankSeen[RankOf(id)];
}

void CheckCapture(RuleState& rules, std::span<const int> tableIds,
                  int currentSeat, int playedThisRound, bool lastRound, GameState& gameState) {
  const std::size_t n = tableIds.size();
  if (n < 2) return;  // a card alone on an empty table
  const int topRank = RankOf(tableIds[n - 1]);
  const int belowRank = RankOf(tableIds[n - 2]);
  if (topRank != belowRank && topRank != JackRank) return;

  rules.LastCapturer = currentSeat;
  const bool we = TeamOfSeat(currentSeat) == Team::We;
  gameState = we ? GameState::WeAreGettingCards : GameState::TheyAreGettingCards;
  // The last card of a four-player six-card deal (the 24th since the hands were
  // dealt) never makes a Vuzla.
  const bool lastOfFullRound = playedThisRound == 24 && lastRound;
  if (topRank == belowRank && n == 2 && !lastOfFullRound) {
    gameState = we ? GameState::WeAreGettingVuzla : GameState::TheyAreGettingVuzla;
  }
}

void AppendCaptured(TeamRules team, std::span<const int> tableIds) {
  for (const int id : tableIds) team.Captured[team.CapturedCount++] = id;
}

}  // namespace vuzla
