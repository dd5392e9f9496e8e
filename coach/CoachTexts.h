#pragma once
// The coach's words, in one catalogue: the reasons of a hint, the marks of a review and
// the names of cards in them. The game's own English unless the program hands the
// catalogue of another language (UTF-8). Where a text has %1, %2, ... the figures or
// names come in, in order.

#include <array>
#include <string>

#include "coach/Hint.h"
#include "coach/Review.h"
#include "rules/RuleSet.h"

namespace vuzla {

struct CoachTexts {
  std::array<std::string, 13> Ranks{"ace", "two", "three", "four", "five", "six", "seven",
                                    "eight", "nine", "ten", "jack", "queen", "king"};
  std::array<std::string, 4> Suits{"clubs", "diamonds", "hearts", "spades"};  // by Suit
  std::string CardName = "%1 of %2";  // rank, suit
  std::string DecimalPoint = ".";

  std::string AllAlike = "your cards play alike";
  // By BonusWord: the rule set's word for the bonus capture.
  std::array<std::string, 3> MakesBonus{"makes a Vuzla", "makes a Pishti", "makes a Zing"};
  // By the cards taken (0 to 52).
  std::array<std::string, 53> Takes = EnglishTakes();
  std::array<std::string, 3> SparesBonus{"a Vuzla for them is likely if you play the %1",
                                         "a Pishti for them is likely if you play the %1",
                                         "a Zing for them is likely if you play the %1"};
  std::string KeepsJackFor = "keeps the jack for the %1";
  std::string KeepsJack = "keeps the jack for a bigger pile";
  std::string BestTwo = "expected points: %1 %2, %3 %4";  // card, points, card, points
  std::string HintButton = "Hint";

  // By PlayMark.
  std::array<std::string, 5> Marks{"best", "good", "inaccuracy", "mistake", "blunder"};
  std::string ReviewTitle = "The deal's review";
  std::string ReviewButton = "Review";
  // One play: the card played and its expected points, the best card and its points.
  std::string ReviewLine = "%1 %2 \u2014 best %3 %4";
  std::string Hindsight = "with all cards known: %1";
  std::string NothingToReview = "no plays to review";

  static std::array<std::string, 53> EnglishTakes() {
    std::array<std::string, 53> takes;
    for (int n = 0; n < 53; ++n) takes[std::size_t(n)] = "takes " + std::to_string(n) + (n == 1 ? " card" : " cards");
    return takes;
  }
};

// text with %1, %2, ... replaced by words, in order.
std::string WithWords(std::string text, std::initializer_list<std::string> words);
// The name of a card: "ten of diamonds".
std::string CardNameOf(int card, const CoachTexts& texts);
// Points with one decimal and their sign: "+2.5", "-0.3", "0.0".
std::string PointsText(double points, const CoachTexts& texts);
// The reason of a hint under the rule set's bonus word.
std::string ReasonText(const Hint& hint, BonusWord bonus, const CoachTexts& texts);
std::string MarkText(PlayMark mark, const CoachTexts& texts);
// A reviewed play on one line: the card played, its points, the best card, its points.
std::string ReviewLineText(const ReviewedPlay& play, const CoachTexts& texts);

}  // namespace vuzla
