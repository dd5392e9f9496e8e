/*
 * Writes deals (rule set, number of players, a seat or -1, seed) as text with DealNumberText and
 * checks that ParseDealNumber reads the same deal back and refuses damaged texts. Most tests take
 * a good text from DealNumberText and then change it, so no complete expected text is spelled out
 * and the letters themselves are not pinned here. ReadDealNumber gives the problem and its place
 * besides the number, and one test holds it to the answer of ParseDealNumber.
 */
#include "replay/DealNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vuzla {
namespace {

TEST(DealNumber, EveryKindOfDealComesBackFromItsText) {
  // The seeds sit at edges of width: 0, the largest of one byte and the one after it, 32 bits,
  // more than 32, all 64 set and the top bit alone. A text too short for its seed would lose bits
  // and fail here.
  const DealNumber numbers[] = {
      {RuleSet::Vuzla, 4, -1, 0},
      {RuleSet::Vuzla, 4, 3, 1},
      {RuleSet::Pishti, 2, 1, 0xFFu},
      {RuleSet::Pishti, 2, -1, 0x100u},
      {RuleSet::Zing, 4, 0, 0xDEADBEEFu},
      {RuleSet::Zing, 2, 0, 0x123456789ABCull},
      {RuleSet::Vuzla, 2, 1, ~0ull},
      {RuleSet::Zing, 4, 2, 1ull << 63},
  };
  for (const DealNumber& number : numbers) {
    const std::optional<std::string> text = DealNumberText(number);
    ASSERT_TRUE(text) << number.Seed;
    EXPECT_EQ(ParseDealNumber(*text), number) << *text;
  }
}

TEST(DealNumber, ADealOfThirtyTwoBitsReadsAsThreeGroupsOfFour) {
  const std::string text = *DealNumberText({RuleSet::Vuzla, 4, 2, 0xC0FFEE42u});
  // Three groups of four and two dashes make 14 characters. The size is asserted first because the
  // indexes 4 and 9 must lie inside the text.
  ASSERT_EQ(text.size(), 14u) << text;
  EXPECT_EQ(text[4], '-');
  EXPECT_EQ(text[9], '-');
}

TEST(DealNumber, ReadsWhatAPlayerTypesForTheSameNumber) {
  const DealNumber number{RuleSet::Pishti, 4, 1, 0x10A0B0C0u};
  const std::string text = *DealNumberText(number);
  std::string lower;
  std::string spaced;
  std::string readAloud;  // O for 0 and I for 1, as they look
  for (const char c : text) {
    lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    spaced += c == '-' ? ' ' : c;
    readAloud += c == '0' ? 'O' : c == '1' ? 'I' : c;
  }
  EXPECT_EQ(ParseDealNumber(lower), number) << lower;
  EXPECT_EQ(ParseDealNumber(spaced), number) << spaced;
  EXPECT_EQ(ParseDealNumber(readAloud), number) << readAloud;
}

// Every letter changed to every other, and every two neighbours swapped: each is refused,
// never read as another deal.
TEST(DealNumber, RefusesEveryMistypedLetterAndEverySwap) {
  // Thirty-two letters: the digits and A to Z without I, L, O and U.
  const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (const DealNumber& number : {DealNumber{RuleSet::Vuzla, 4, 0, 0x7F3A9C21u},
                                   DealNumber{RuleSet::Zing, 2, -1, 0x0123456789ABCDEFull}}) {
    const std::string text = *DealNumberText(number);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '-') continue;
      for (const char c : alphabet) {
        // The same letter again would give the good text, which is accepted.
        if (c == text[i]) continue;
        std::string typo = text;
        typo[i] = c;
        EXPECT_FALSE(ParseDealNumber(typo)) << typo << " from " << text;
      }
    }
    // The dashes go, so that the letters on both sides of a dash count as neighbours too.
    std::string letters;
    for (const char c : text) if (c != '-') letters += c;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
      // Swapping two equal letters changes nothing, and the text would rightly be read.
      if (letters[i] == letters[i + 1]) continue;
      std::string swapped = letters;
      std::swap(swapped[i], swapped[i + 1]);
      EXPECT_FALSE(ParseDealNumber(swapped)) << swapped << " from " << letters;
    }
  }
}

TEST(DealNumber, RefusesWhatIsNoNumber) {
  const std::string good = *DealNumberText({RuleSet::Vuzla, 4, 0, 12345});
  const std::string cases[] = {
      "",
      "----",
      good.substr(0, good.size() - 1),  // a letter left out
      good + "0",                       // one more
      good + good,                      // twice
      "UUUU-UUUU-UUUU",                 // not of the alphabet
      good.substr(0, 4) + "!" + good.substr(5),
  };
  for (const std::string& text : cases) EXPECT_FALSE(ParseDealNumber(text)) << text;
}

// A player typing a number is told what is wrong with it, whatever the mistake.
TEST(DealNumber, SaysWhyATextIsNoNumber) {
  const std::string good = *DealNumberText({RuleSet::Pishti, 4, 1, 0x10A0B0C0u});
  std::string typo = good;
  // The new letter differs from the old one whatever stood there: 7 becomes 8, any other becomes
  // 7.
  typo[2] = typo[2] == '7' ? '8' : '7';
  const struct {
    std::string Text;
    DealNumberProblem Problem;
    // Index in the text as typed, dashes counted: in 4F7K- followed by alpha the bad character is
    // at 5. It is compared for NotALetter only.
    std::size_t At = 0;
  } cases[] = {
      {"", DealNumberProblem::Empty},
      {" - -", DealNumberProblem::Empty},
      {good.substr(0, 4) + "!" + good.substr(5), DealNumberProblem::NotALetter, 4},
      {"UUUU-UUUU-UUUU", DealNumberProblem::NotALetter, 0},
      {"4F7K-\xCE\xB1", DealNumberProblem::NotALetter, 5},  // a Greek alpha
      {good.substr(0, 4), DealNumberProblem::TooShort},
      {good + good, DealNumberProblem::TooLong},
      {good.substr(0, good.size() - 1), DealNumberProblem::WrongLength},
      {typo, DealNumberProblem::Mistyped},
      {good, DealNumberProblem::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const DealNumberReading reading = ReadDealNumber(c.Text);
    EXPECT_EQ(reading.Problem, c.Problem);
    // A number is there exactly when no problem is named, and both readers must agree on it.
    EXPECT_EQ(reading.Number.has_value(), c.Problem == DealNumberProblem::None);
    EXPECT_EQ(reading.Number, ParseDealNumber(c.Text));
    if (c.Problem == DealNumberProblem::NotALetter) EXPECT_EQ(reading.At, c.At);
  }
}

TEST(DealNumber, HasNoTextForADealThatCannotBe) {
  EXPECT_FALSE(DealNumberText({RuleSet::Vuzla, 3, 0, 1}));
  EXPECT_FALSE(DealNumberText({RuleSet::Vuzla, 2, 2, 1}));  // seat 2 at a table of two
  // -1 is accepted in the first test, so -2 is the nearest value below the range.
  EXPECT_FALSE(DealNumberText({RuleSet::Vuzla, 4, -2, 1}));
  EXPECT_FALSE(DealNumberText({static_cast<RuleSet>(3), 4, 0, 1}));
}

}  // namespace
}  // namespace vuzla
