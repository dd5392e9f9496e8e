#pragma once
// The texts of the score page and where they stand: the points of the last deal,
// the history of the match, its totals and its result, as a seat's view or the match
// value holds them, in the lines and with the labels of its rule set.

#include <array>
#include <string>
#include <string_view>

#include "rules/Match.h"
#include "rules/TableView.h"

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

// The words of the score page, as UTF-8 texts: the game's own English unless the
// program hands the words of another language. Labels are written in a column as wide
// as the widest of them, at least 6 characters; a wider column starts further left so
// that the figures keep their places under the rules of the page.
struct ScorePageWords {
  std::string We = "We";
  std::string They = "They";
  std::string Cards = "Cards";
  std::string Aces = "Aces";
  std::string Honours = "10JKQ";    // the row of tens and picture cards
  std::string Jacks = "Jacks";      // that row under Pishti rules
  std::string Specials = "2c-10d";  // the two of clubs and the ten of diamonds
  std::string VuzlaBonus = "Vuzla";
  std::string PishtiBonus = "Pisti";
  std::string ZingBonus = "Zing";
  std::string WeWon = "We Won!";
  std::string WeLost = "We lost!";

  const std::string& Bonus(BonusWord word) const {
    return word == BonusWord::Pishti ? PishtiBonus : word == BonusWord::Zing ? ZingBonus : VuzlaBonus;
  }
  const std::string& Label(ScoreLabel label, BonusWord bonus) const {
    switch (label) {
      case ScoreLabel::Cards: return Cards;
      case ScoreLabel::Aces: return Aces;
      case ScoreLabel::Honours: return Honours;
      case ScoreLabel::Jacks: return Jacks;
      case ScoreLabel::Specials: return Specials;
      case ScoreLabel::Bonus: break;
    }
    return Bonus(bonus);
  }
};
inline constexpr int ScoreLabelWidth = 6;   // characters of the narrowest label column
inline constexpr int WidestScoreLabel = 8;  // the page has room for no wider one
inline constexpr int ScoreCharacterAdvance = 17;

// The characters of the label column under a rule set's rows: ScoreLabelWidth, or more
// for wider labels, by as many characters as the column starts further left.
int ScoreLabelColumns(const RuleBook& book, const ScorePageWords& words);

// The texts of the score page, in the order they are drawn: the rules' We team first.
ScorePageText DrawScorePage(const Match& match, const ScorePagePlace& place, const ScorePageWords& words = {});
// The same as the view's seat reads it: its own team is We, first, and the result its own.
ScorePageText DrawScorePage(const TableView& view, const ScorePagePlace& place, const ScorePageWords& words = {});

// The result in the game's own English: "", "We Won!", "We lost!".
std::string_view ResultText(MatchResult result);

}  // namespace vuzla
