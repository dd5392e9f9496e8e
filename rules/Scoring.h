#pragma once
// The points of a deal, the running totals of the match, its end, and the texts
// of the score page.

#include <array>
#include <string>

#include "rules/Capture.h"
#include "rules/Services.h"
#include "rules/Settings.h"

namespace vuzla {


struct ScoreState {
  std::array<std::array<int, 2>, ScoreRows> ScoreTable{};  // [row][team]: column 0 We, 1 They
  int WeDealPoints = 0;
  int TheyDealPoints = 0;
  int WeTotal = 0;
  int TheyTotal = 0;
  int MatchTarget = 0;  // the total a team must exceed to win
  std::array<int, HistoryLines> WeHistory{};  // deal points shown on the score page
  std::array<int, HistoryLines> TheyHistory{};
  int HistoryCount = 0;
  std::string ResultText;  // "We Won!", "We lost!" or empty
  bool MatchOver = false;     // a team has won: the next deal starts a new match
  bool HistoryReset = false;  // both passed the target: the next deal clears the history
};

// Recomputes both teams' points of the deal from the captured cards and Vuzlas.
void ScoreDeal(ScoreState& score, const RuleState& rules,
               const Settings& settings);

// Adds the deal to the history and the totals, decides the match, plays its sound.
void CloseDeal(ScoreState& score, Services& services);

// The target of a match: 150, or the chosen target under Zing rules.
void SetMatchTarget(ScoreState& score, const Settings& settings);

// The new-match and history resets that start every deal.
void ResetMatchAtNewDeal(ScoreState& score, const Settings& settings);

// Where the score page's texts stand (layout constants).
struct ScorePagePlace {
  int TableX = 0;
  int TableY = 0;
  int RowStep = 0;
  int TotalX = 0;
  int TotalY = 0;
  int ResultX = 0;
  int ResultY = 0;
};

// One text of the score page, written with entry Font (0..10) of the score fonts.
struct ScoreText {
  int Font = 0;
  int X = 0;
  int Y = 0;
  std::string Text;
};

struct ScorePageText {
  std::array<ScoreText, 13> Lines;  // at most 6 table lines, 5 history lines, total, result
  int Count = 0;
};

// The texts of the score page, in the order they are drawn.
ScorePageText DrawScorePage(const ScoreState& score, const Settings& settings,
                            const ScorePagePlace& place);

}  // namespace vuzla
