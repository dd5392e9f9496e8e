/*
 * Checks the sentences shown to the player, from the bottom up: first the filling of numbered
 * marks, then the writing of points, then card names and whole reasons that combine them. The
 * expected strings rely on the default English CoachTexts; a single case changes the decimal
 * point.
 */
#include "coach/CoachTexts.h"

#include <gtest/gtest.h>

namespace vuzla {
namespace {

TEST(CoachTextsTest, PutsWordsInTheirPlaces) {
  const struct {
    const char* Text;
    std::initializer_list<std::string> Words;
    const char* Expected;
  } cases[] = {
      {"%1 of %2", {"ten", "diamonds"}, "ten of diamonds"},
      {"%2 %1", {"as", "karo"}, "karo as"},              // a language that puts them the other way
      {"%1 and %1", {"x"}, "x and x"},
      {"%1: %2", {"%2", "y"}, "%2: y"},                  // a word is not read again
      {"%1 %10", {"a"}, "a %10"},                        // %10 is not %1
      {"no marks", {"a"}, "no marks"},
      {"%1 %2", {"only one"}, "only one %2"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithWords(c.Text, c.Words), c.Expected) << c.Text;
}

// Halves round away from zero, so -63.25 gives "-63.3" and 1.25 gives "+1,3" with a comma. The
// sign follows the rounded value: -0.04 becomes a plain "0.0", with neither plus nor minus.
TEST(CoachTextsTest, WritesPointsWithOneDecimalAndTheirSign) {
  CoachTexts texts;
  const struct {
    double Points;
    const char* Expected;
  } cases[] = {{2.54, "+2.5"}, {-0.36, "-0.4"}, {-0.04, "0.0"}, {0.0, "0.0"}, {10.0, "+10.0"}, {-63.25, "-63.3"}};
  for (const auto& c : cases) EXPECT_EQ(PointsText(c.Points, texts), c.Expected) << c.Points;
  texts.DecimalPoint = ",";
  EXPECT_EQ(PointsText(1.25, texts), "+1,3");
}

TEST(CoachTextsTest, NamesCardsAndReasons) {
  const CoachTexts texts;
  EXPECT_EQ(CardNameOf(Card{10, Suit::Diamonds}.Id(), texts), "ten of diamonds");
  EXPECT_EQ(CardNameOf(Card{1, Suit::Spades}.Id(), texts), "ace of spades");
  EXPECT_EQ(CardNameOf(Card{13, Suit::Clubs}.Id(), texts), "king of clubs");

  Hint hint;
  hint.FigureCount = 2;
  hint.Figures[0] = {0, Card{7, Suit::Hearts}.Id(), 3.04, 0.0};
  hint.Figures[1] = {1, Card{11, Suit::Clubs}.Id(), -1.5, 0.0};
  const struct {
    HintReason Reason;
    int Taken, Other;
    BonusWord Bonus;
    const char* Expected;
  } cases[] = {
      {HintReason::AllAlike, 0, -1, BonusWord::Vuzla, "your cards play alike"},
      {HintReason::MakesBonus, 2, -1, BonusWord::Pishti, "makes a Pishti"},
      {HintReason::Takes, 5, -1, BonusWord::Vuzla, "takes 5 cards"},
      {HintReason::SparesBonus, 0, Card{8, Suit::Spades}.Id(), BonusWord::Zing,
       "a Zing for them is likely if you play the eight of spades"},
      {HintReason::KeepsJack, 0, Card{10, Suit::Diamonds}.Id(), BonusWord::Vuzla, "keeps the jack for the ten of diamonds"},
      {HintReason::KeepsJack, 0, -1, BonusWord::Vuzla, "keeps the jack for a bigger pile"},
      {HintReason::BestTwo, 0, -1, BonusWord::Vuzla, "expected points: seven of hearts +3.0, jack of clubs -1.5"},
  };
  // One hint serves all the cases, so every field that differs between them is set anew each time.
  // The two figures stay filled throughout, but only BestTwo puts them into words, with 3.04
  // written as "+3.0". An Other of -1 means no card, which turns the jack's reason into the one
  // about a bigger pile.
  for (const auto& c : cases) {
    hint.Reason = c.Reason;
    hint.Taken = c.Taken;
    hint.Other = c.Other;
    EXPECT_EQ(ReasonText(hint, c.Bonus, texts), c.Expected);
  }
}

}  // namespace
}  // namespace vuzla
