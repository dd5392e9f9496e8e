/*
 * Translates between a strength and its two texts, a lower-case word and a display name, through
 * one table indexed by the enum's value.
 */
#include "rules/Strength.h"

namespace vuzla {

namespace {

struct StrengthNames {
  std::string_view Word;
  std::string_view Name;
};

// The rows must stand in the enum's order, since the lookups index without a check.
constexpr std::array<StrengthNames, 4> Names = {{
    {"easy", "Easy"},
    {"normal", "Normal"},
    {"hard", "Hard"},
    {"expert", "Expert"},
}};

}  // namespace

std::string_view StrengthWord(Strength strength) {
  return Names[static_cast<std::size_t>(strength)].Word;
}

std::string_view StrengthName(Strength strength) {
  return Names[static_cast<std::size_t>(strength)].Name;
}

std::optional<Strength> StrengthOfWord(std::string_view word) {
  for (const Strength strength : Strengths) {
    // The comparison is exact: "Hard" matches nothing.
    if (StrengthWord(strength) == word) return strength;
  }
  return std::nullopt;
}

}  // namespace vuzla
