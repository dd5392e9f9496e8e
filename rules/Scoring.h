#pragma once
// The texts of the score page: the points of the last deal, the history of the
// match, its totals and its result, as the match value holds them.

#include <array>
#include <string>

#include "rules/Match.h"
#include "rules/Settings.h"

namespace vuzla {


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
ScorePageText DrawScorePage(const Match& match, const Settings& settings,
                            const ScorePagePlace& place);

}  // namespace vuzla
