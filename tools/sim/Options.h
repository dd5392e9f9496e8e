#pragma once
// The simulator's command line: what to play, how the human's seat chooses, and the
// settings and rules the engines play with.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rules/AtStrength.h"
#include "rules/Match.h"
#include "rules/RuleSet.h"
#include "rules/Settings.h"
#include "rules/Strength.h"

namespace vuzla::sim {

enum class HumanPolicy {
  Ai,      // the computer players' own procedure on the human's hand, whole scores
  Random,  // a random card of the hand
};

// The words of the rule sets on the command line and in the reports, by RuleSet.
inline constexpr std::array<const char*, RuleSetCount> VariantWords{"vuzla", "pishti", "zing"};

struct SimOptions {
  std::uint64_t Seed = 1;
  std::string Variant = "vuzla";  // the rule set's word, as the reports name it
  // The rules both engines play; by default the row of Variant's rule set. Any other
  // row plays as the game's own do.
  std::optional<RuleBook> Book;
  int Players = 4;
  int Target = 0;  // 0: the rule book's default
  bool Slow = false;
  int Deals = 1;
  HumanPolicy Human = HumanPolicy::Ai;
  bool RulesOnly = false;  // straight on the match value, no frames
  // Strengths of the teams: with We set, seats 0 and 2 play at that strength, the
  // human's seat instead of the human's policy. They is the strength of seats 1 and
  // 3 in whole matches (Matches); deals follow Computers, which --they sets too.
  std::optional<Strength> We;
  Strength They = Strength::Normal;
  int Matches = 0;  // whole matches to play instead of deals; 0 for deals
  // The strength of the computer seats of the framed game, as the dialog sets it,
  // and of the same seats in deals on the rules alone; the partner plays at We
  // when that is set.
  Strength Computers = Strength::Normal;
};

// The options as the dialog's start button would store them; the rule set is the one
// Variant names (Vuzla for a word of none).
Settings SettingsFor(const SimOptions& options);
// The rules the options play.
RuleBook BookOf(const SimOptions& options);
// What the engines play: the settings with the options' rule book.
MatchRules MatchRulesOf(const SimOptions& options);

// Parses the command line (without the program name). On a bad option returns
// nothing and says why in error; helpRequested is set for --help.
std::optional<SimOptions> ParseOptions(int argc, const char* const* argv, std::string& error,
                                       bool& helpRequested);
std::string Usage();

}  // namespace vuzla::sim
