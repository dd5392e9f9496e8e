#pragma once
// Whole matches played headless through the game's own frame calls, one call of
// each per frame, with a manual clock that advances 1000/60 ms a frame so that
// every timed wait lasts as long as in play. The human's seat is played by a
// policy that clicks like a player.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/Game.h"
#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/RuleSet.h"
#include "rules/Services.h"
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

// What the simulator reports of one finished deal.
struct DealRecord {
  int Match = 0;
  int Deal = 0;  // within its match
  std::string Variant;
  int Players = 0;
  int FirstSeat = 0;
  long Frames = 0;
  int WeCards = 0, TheyCards = 0;
  int WePoints = 0, TheyPoints = 0;
  int WeVuzlas = 0, TheyVuzlas = 0;
  int WeJackVuzlas = 0, TheyJackVuzlas = 0;
  int WeTotal = 0, TheyTotal = 0;
  int Target = 0;  // the target this deal was played against
  std::string Result;
};

// One line of JSON, keys in a fixed order, no newline.
std::string DealJson(const DealRecord& record);

// What the simulator reports of one finished match.
struct MatchRecord {
  int Match = 0;
  std::string Variant;
  int Players = 0;
  Strength We = Strength::Normal;
  Strength They = Strength::Normal;
  int Deals = 0;
  int WeTotal = 0, TheyTotal = 0;
  bool WeWon = false;
};

// {"match":1,"variant":"vuzla","players":2,"we":"hard","they":"normal","deals":7,
//  "we_total":161,"they_total":120,"winner":"we"}
std::string MatchJson(const MatchRecord& record);

// Microseconds each strength took per move, for the strength table.
struct MoveTimes {
  std::array<std::vector<float>, 4> Micros;  // by Strength
};

// The processor time of the calling thread in microseconds: what a move costs on its
// own core, which other programs running beside it do not stretch.
double ThreadMicros();

// Plays one whole match on the rules alone, seats 0 and 2 at options.We (Normal
// when not set), seats 1 and 3 at options.They. The engine draws from a generator
// seeded with options.Seed, the strengths from one of their own seeded from it.
// times, when given, receives the time of every move.
MatchRecord PlayMatch(const SimOptions& options, int number, MoveTimes* times = nullptr);

// A share of wins with its 95 % interval (Wilson's score interval).
struct WinShare {
  double Share = 0.0;
  double Low = 0.0;
  double High = 0.0;
};
WinShare WinShareOf(int wins, int matches);

// "We won 1234 of 2000 matches: 61.7 % (95 % interval 59.5 % to 63.8 %)"
std::string WinShareText(int wins, int matches);

// The services of a headless run: a seeded generator, a manual clock, silence.
class SimServices final : public Services {
 public:
  explicit SimServices(std::uint64_t seed) : random_(seed) {}
  double RandomUnit() override { return random_.Unit(); }
  std::uint32_t TickCount() override { return now_; }
  void PlayWave(SoundSlot) override {}
  void ShowMessage(const std::string& text) override;
  void SetNow(std::uint32_t now) { now_ = now; }

 private:
  Random random_;
  std::uint32_t now_ = 0;
};

inline constexpr long DealFrameLimit = 100000;

class Simulator {
 public:
  explicit Simulator(const SimOptions& options);

  // One frame: the policy's button, HandleClick, MatchStep, LaunchClickedCard,
  // then the clock moves on. On a finished deal the button starts the next one.
  void RunFrame();

  // Plays the next deal to its end (starting it with a click when the previous one
  // is over). Returns nothing when it does not end within DealFrameLimit frames.
  std::optional<DealRecord> PlayDeal();

  const Game& game() const { return game_; }
  long TotalFrames() const { return totalFrames_; }

 private:
  // The point a player would press to play slot i of the human's hand: inside its
  // box and outside the boxes of the visible slots above it.
  void HumanPress(int& x, int& y, bool& press);
  int ChooseHumanOrdinal();

  SimOptions options_;
  Settings settings_;
  SimServices services_;
  Random policyRandom_;  // the policy's own draws, so the engine's sequence is its own
  Game game_;
  double clockMs_ = 0.0;
  long totalFrames_ = 0;
  int match_ = 1;
  int dealInMatch_ = 0;
};

// The same matches played straight on the match value, with no frames: the same
// generator, from which the rules draw and the motion's share of draws is skipped
// (MotionDraws), so that every deal comes out as in the framed run; frames is 0.
class RulesSimulator {
 public:
  explicit RulesSimulator(const SimOptions& options);
  DealRecord PlayDeal();
  const Match& match() const { return match_; }

 private:
  void Skip(int draws);
  int ChooseFor(int seat);

  SimOptions options_;
  Random random_;
  Random policyRandom_;
  Random strengthRandom_;  // as the game's own: the computer seats' strengths other than Normal
  Match match_;
  int matchNumber_ = 1;
  int dealInMatch_ = 0;
};

}  // namespace vuzla::sim
