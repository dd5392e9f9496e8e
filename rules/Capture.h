#pragma once
// The capture rule shared by all three rule sets, the per-deal rule state
// (captured cards, bonus counts, the memory of ranks seen) and the fans of
// face-up bonus cards.

#include <array>
#include <span>

#include "rules/Cards.h"
#include "rules/GameState.h"
#include "rules/Match.h"
#include "rules/Settings.h"

namespace vuzla {


// One place in a team's fan of face-up bonus cards.
struct VuzlaSlot {
  int TargetX = 0;
  int DrawOrder = 0;  // the slot drawn at this position of the fan, left to right
  bool Shown = false;
  int CardId = 0;
  float X = 0.0f;
  float Y = 0.0f;
};

inline constexpr int VuzlaSlotCount = 16;   // records of a fan
inline constexpr int ShownVuzlaSlots = 15;  // of which these are ever drawn
inline constexpr int CapturedCapacity = 56;

struct RuleState {
  int LastCapturer = 0;
  std::array<int, 15> RankSeen{};  // entries 1..13: cards of that rank added to the table
  std::array<int, CapturedCapacity> WeCaptured{};
  int WeCapturedCount = 0;
  std::array<int, CapturedCapacity> TheyCaptured{};
  int TheyCapturedCount = 0;
  int WeVuzlaCount = 0;
  int TheyVuzlaCount = 0;
  int WeJackVuzlaCount = 0;  // Vuzlas made by a jack on a lone jack
  int TheyJackVuzlaCount = 0;
  std::array<VuzlaSlot, VuzlaSlotCount> WeVuzlaSlots{};
  std::array<VuzlaSlot, VuzlaSlotCount> TheyVuzlaSlots{};
};

// One team's share of the rule state, so that one routine serves both teams.
struct TeamRules {
  std::array<int, CapturedCapacity>& Captured;
  int& CapturedCount;
  int& VuzlaCount;
  int& JackVuzlaCount;
  std::array<VuzlaSlot, VuzlaSlotCount>& VuzlaSlots;
};
TeamRules RulesOf(RuleState& rules, Team team);

// Clears the rule state of a deal (the team counts, RankSeen, LastCapturer).
void ResetRuleCounters(RuleState& rules);

// Target x and draw order of the fan slots; no slot shown.
void InitVuzlaSlots(RuleState& rules, const Settings& settings);

// Counts a card added to the table pile in RankSeen; nothing ever takes it back.
void NoteTableCard(RuleState& rules, int id);

// Decides, after a played card has landed on the pile, whether it captures and
// whether the capture is a Vuzla; announces it in gameState and notes LastCapturer.
// tableIds is the pile, bottom first, the card just played last.
void CheckCapture(RuleState& rules, std::span<const int> tableIds,
                  int currentSeat, int playedThisRound, bool lastRound, GameState& gameState);

// Appends the pile's ids, bottom first, to a team's captured cards.
void AppendCaptured(TeamRules team, std::span<const int> tableIds);

}  // namespace vuzla
