/*
 * Turns the command line into a SimOptions, and a SimOptions into what the engines play.
 * ParseOptions reads the arguments from left to right and gives up at the first bad one. From the
 * options, SettingsFor builds the dialog's settings, BookOf picks the rule book, and MatchRulesOf
 * joins the two. The conversions keep no state, so options filled in by hand go the same way as
 * parsed ones.
 */
#include "tools/sim/Options.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace vuzla::sim {

namespace {

// The enumerator itself is the index, so VariantWords must keep the order of RuleSet's values.
// ParseOptions refuses unknown words; the fallback matters only for options that did not come from
// it.
RuleSet RuleSetOfWord(const std::string& word) {
  for (const RuleSet set : RuleSets) {
    if (word == VariantWords[static_cast<std::size_t>(set)]) return set;
  }
  return RuleSet::Vuzla;
}

}  // namespace

Settings SettingsFor(const SimOptions& options) {
  Settings s = DefaultDialogSettings();
  s.SlowAnimation = options.Slow;
  s.Rules = RuleSetOfWord(options.Variant);
  // Target 0 means none was chosen, so the book decides. A Book given in the options brings its
  // own DefaultTarget, even where Variant names another rule set.
  s.TargetScore = options.Target != 0 ? options.Target : BookOf(options).DefaultTarget;
  s.Opponents = options.Computers;
  if (options.Players == 2) {
    s.TwoPlayers = true;
    s.PlayerCount = 2;
  }
  return s;
}

RuleBook BookOf(const SimOptions& options) {
  return options.Book.value_or(RuleBookOf(RuleSetOfWord(options.Variant)));
}

// The qualifier reaches the two-argument function in vuzla, which this one hides from plain name
// lookup inside sim.
MatchRules MatchRulesOf(const SimOptions& options) {
  return vuzla::MatchRulesOf(SettingsFor(options), BookOf(options));
}

std::string Usage() {
  return "usage: vuzla-sim [options]\n"
         "Plays whole deals headless and prints one JSON line per finished deal.\n"
         "  --seed N                    seed of the random generator (default 1)\n"
         "  --variant vuzla|pishti|zing rule set (default vuzla)\n"
         "  --players 2|4               number of players (default 4)\n"
         "  --target 100|150|200|500    target score (default 150, under Zing 100)\n"
         "  --slow                      slow animation (moves take twice the frames)\n"
         "  --deals N                   deals to play, matches following one another (default 1)\n"
         "  --human ai|random           how the human's seat chooses its card (default ai)\n"
         "  --rules-only                play straight on the rules, with no frames\n"
         "  --we LEVEL                  seats 0 and 2 play at strength LEVEL: easy, normal,\n"
         "                              hard or expert; the human's seat then plays at it\n"
         "                              instead of --human's policy\n"
         "  --they LEVEL                strength of seats 1 and 3 (default normal); in the\n"
         "                              game's frames, the strength of its computer seats\n"
         "                              as the dialog chooses it (the partner's too,\n"
         "                              unless --we is given)\n"
         "  --matches N                 plays N whole matches on the rules alone and prints\n"
         "                              one JSON line per match; the last line on standard\n"
         "                              error is We's share of wins with its 95 % interval\n"
         "  --help                      this text\n"
         "Keys: match and deal (within its match) count from 1; frames runs from the\n"
         "click that starts the deal (for the first deal, the first frame) to the frame\n"
         "that ends it; target is the target the deal was played against. The human's\n"
         "choices (ai or random) draw from a generator of their own, seeded from the\n"
         "seed, so that the engine's sequence of draws is its own.\n";
}

namespace {

// Leaves value untouched on failure. A leading sign is refused up front because strtoull would
// take "-1" and wrap it round to the largest value without reporting an error.
bool ParseNumber(const char* text, std::uint64_t max, std::uint64_t& value) {
  if (text == nullptr || *text == '\0' || *text == '-' || *text == '+') return false;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success, so an older error would
  // refuse a good number.
  errno = 0;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  // The test of end refuses trailing text: "12x" stops at the x, and "abc" stops at its start.
  if (errno != 0 || *end != '\0' || parsed > max) return false;
  value = parsed;
  return true;
}

}  // namespace

std::optional<SimOptions> ParseOptions(int argc, const char* const* argv, std::string& error,
                                       bool& helpRequested) {
  SimOptions options;
  helpRequested = false;
  bool humanGiven = false;
  for (int i = 0; i < argc; ++i) {
    const std::string option = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    auto bad = [&](const std::string& why) {
      error = why;
      return std::nullopt;
    };
    std::uint64_t number = 0;
    // Ends the parse at once: later arguments are not looked at, and the check after the loop is
    // passed over.
    if (option == "--help") {
      helpRequested = true;
      return options;
    }
    if (option == "--slow") {
      options.Slow = true;
      continue;
    }
    if (option == "--rules-only") {
      options.RulesOnly = true;
      continue;
    }
    static constexpr std::string_view ValuedOptions[] = {
        "--seed", "--variant", "--players", "--target", "--deals",
        "--human", "--we", "--they", "--matches"};
    // Tested before the value, so that a mistyped last option is called unknown and not short of a
    // value. A word added to the list needs a branch below too, or its value is swallowed without
    // effect.
    if (std::find(std::begin(ValuedOptions), std::end(ValuedOptions), option) ==
        std::end(ValuedOptions)) {
      return bad("unknown option: " + option);
    }
    if (value == nullptr) return bad(option + " needs a value");
    // Steps over the value, which is taken whatever it looks like: "--seed --slow" ends in "bad
    // seed: --slow".
    ++i;
    const std::string text = value;
    if (option == "--seed") {
      if (!ParseNumber(value, UINT64_MAX, number)) return bad("bad seed: " + text);
      options.Seed = number;
    } else if (option == "--variant") {
      const auto word = std::find(VariantWords.begin(), VariantWords.end(), text);
      if (word == VariantWords.end()) return bad("bad variant: " + text);
      options.Variant = text;
    } else if (option == "--players") {
      if (text != "2" && text != "4") return bad("bad number of players: " + text);
      options.Players = text == "2" ? 2 : 4;
    } else if (option == "--target") {
      if (text != "100" && text != "150" && text != "200" && text != "500") return bad("bad target: " + text);
      options.Target = std::atoi(value);
    } else if (option == "--deals") {
      if (!ParseNumber(value, 100000000, number) || number == 0) return bad("bad deals: " + text);
      options.Deals = static_cast<int>(number);
    } else if (option == "--human") {
      if (text != "ai" && text != "random") return bad("bad human policy: " + text);
      options.Human = text == "ai" ? HumanPolicy::Ai : HumanPolicy::Random;
      humanGiven = true;
    } else if (option == "--we" || option == "--they") {
      const auto strength = StrengthOfWord(text);
      if (!strength) return bad("bad strength: " + text);
      if (option == "--we") {
        options.We = strength;
      } else {
        options.They = *strength;
        options.Computers = *strength;
      }
    } else if (option == "--matches") {
      // Zero is refused because Matches at 0 already means that deals are played. The upper limit
      // keeps the cast within int.
      if (!ParseNumber(value, 100000000, number) || number == 0) return bad("bad matches: " + text);
      options.Matches = static_cast<int>(number);
    }
  }
  // Human is Ai by default, so its value cannot tell "--human ai" from no option at all; hence the
  // flag. Testing after the loop catches the pair in either order.
  if (humanGiven && options.We) {
    error = "--we plays the human's seat: leave out --human";
    return std::nullopt;
  }
  return options;
}

}  // namespace vuzla::sim
