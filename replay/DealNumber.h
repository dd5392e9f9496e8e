#pragma once
// A deal's number: a short text a player can read out and type that deals the deal
// again exactly. It holds the rule set, the number of players, the first seat (or
// that the first seat was drawn, as at a match's first deal) and the seed the deal's
// draws started from, then a check: a mistyped number is refused rather than dealing
// another deal.
//
//   const std::string text = DealNumberText(number);   // "4F7K-2M9Q-XH03"
//   if (const std::optional<DealNumber> again = ParseDealNumber(typed)) ...
//
// The text is in a base-32 alphabet of digits and capital letters without I, L, O and
// U, in groups of four; reading takes lower case too, O for 0 and I or L for 1, and
// skips spaces and dashes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/RuleSet.h"

namespace vuzla {

struct DealNumber {
  RuleSet Rules = RuleSet::Vuzla;
  int PlayerCount = 4;  // 2 or 4
  int FirstSeat = -1;   // 0 .. PlayerCount - 1, or -1: drawn as at a match's first deal
  std::uint64_t Seed = 0;
  bool operator==(const DealNumber&) const = default;
};

// Nothing when a field is outside what a deal can have.
std::optional<std::string> DealNumberText(const DealNumber& number);
// Nothing when the text is not a number's text: a letter outside the alphabet, the
// wrong length, a failed check or a field outside what a deal can have.
std::optional<DealNumber> ParseDealNumber(std::string_view text);

// Why a text is no deal's number, for a player typing one.
enum class DealNumberProblem {
  None,
  Empty,        // no letter yet
  NotALetter,   // a character outside the alphabet, at At
  TooShort,     // fewer letters than any number has
  TooLong,      // more letters than any number has
  WrongLength,  // a letter left out or one too many
  Mistyped,     // the check fails: a letter typed wrong, or two swapped
  NoDeal,       // the letters hold no deal this game deals
};

struct DealNumberReading {
  std::optional<DealNumber> Number;
  DealNumberProblem Problem = DealNumberProblem::None;
  std::size_t At = 0;  // with NotALetter: the offset of the character in the text
};

// The number in text, or why there is none; Number is what ParseDealNumber gives.
DealNumberReading ReadDealNumber(std::string_view text);

}  // namespace vuzla
