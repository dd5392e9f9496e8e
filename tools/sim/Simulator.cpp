#include "tools/sim/Simulator.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "match/Animator.h"
#include "rules/AtStrength.h"
#include "rules/Match.h"
#include "rules/Players.h"

namespace vuzla::sim {

namespace {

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

// The human policy's own generator is seeded from the seed with this mask.
constexpr std::uint64_t PolicySeedMask = 0x5eed5eed5eed5eedULL;

// The score of the deal just closed.
void FillScore(DealRecord& record, const Match& match) {
  record.WeCards = match.CapturedCount(Team::We);
  record.TheyCards = match.CapturedCount(Team::They);
  record.WePoints = match.DealPoints(Team::We);
  record.TheyPoints = match.DealPoints(Team::They);
  record.WeVuzlas = match.BonusCount(Team::We);
  record.TheyVuzlas = match.BonusCount(Team::They);
  record.WeJackVuzlas = match.JackBonusCount(Team::We);
  record.TheyJackVuzlas = match.JackBonusCount(Team::They);
  record.WeTotal = match.Total(Team::We);
  record.TheyTotal = match.Total(Team::They);
  record.Result = std::string(ResultText(match.Result()));
}

bool ParseNumber(const char* text, std::uint64_t max, std::uint64_t& value) {
  if (text == nullptr || *text == '\0' || *text == '-' || *text == '+') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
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
    if (std::find(std::begin(ValuedOptions), std::end(ValuedOptions), option) ==
        std::end(ValuedOptions)) {
      return bad("unknown option: " + option);
    }
    if (value == nullptr) return bad(option + " needs a value");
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
      if (!ParseNumber(value, 100000000, number) || number == 0) return bad("bad matches: " + text);
      options.Matches = static_cast<int>(number);
    }
  }
  if (humanGiven && options.We) {
    error = "--we plays the human's seat: leave out --human";
    return std::nullopt;
  }
  return options;
}

std::string DealJson(const DealRecord& r) {
  char line[512];
  std::snprintf(line, sizeof line,
                "{\"match\":%d,\"deal\":%d,\"variant\":\"%s\",\"players\":%d,\"first_seat\":%d,"
                "\"frames\":%ld,\"we_cards\":%d,\"they_cards\":%d,\"we_points\":%d,"
                "\"they_points\":%d,\"we_vuzlas\":%d,\"they_vuzlas\":%d,\"we_jack_vuzlas\":%d,"
                "\"they_jack_vuzlas\":%d,\"we_total\":%d,\"they_total\":%d,\"target\":%d,"
                "\"result\":\"%s\"}",
                r.Match, r.Deal, r.Variant.c_str(), r.Players, r.FirstSeat, r.Frames, r.WeCards,
                r.TheyCards, r.WePoints, r.TheyPoints, r.WeVuzlas, r.TheyVuzlas, r.WeJackVuzlas,
                r.TheyJackVuzlas, r.WeTotal, r.TheyTotal, r.Target, r.Result.c_str());
  return line;
}

std::string MatchJson(const MatchRecord& r) {
  char line[256];
  std::snprintf(line, sizeof line,
                "{\"match\":%d,\"variant\":\"%s\",\"players\":%d,\"we\":\"%s\",\"they\":\"%s\","
                "\"deals\":%d,\"we_total\":%d,\"they_total\":%d,\"winner\":\"%s\"}",
                r.Match, r.Variant.c_str(), r.Players, std::string(StrengthWord(r.We)).c_str(),
                std::string(StrengthWord(r.They)).c_str(), r.Deals, r.WeTotal, r.TheyTotal,
                r.WeWon ? "we" : "they");
  return line;
}

double ThreadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

MatchRecord PlayMatch(const SimOptions& options, int number, MoveTimes* times) {
  const Strength weStrength = options.We.value_or(Strength::Normal);
  Match match(MatchRulesOf(options));
  Random engine(options.Seed);
  Random own(StrengthSeed(options.Seed));
  auto draw = [&engine] { return engine.Unit(); };
  MatchRecord record;
  record.Match = number;
  record.Variant = options.Variant;
  record.Players = options.Players;
  record.We = weStrength;
  record.They = options.They;
  do {
    match.StartDeal(draw);
    ++record.Deals;
    while (!match.DealOver()) {
      const int seat = match.Turn();
      const Strength strength = TeamOfSeat(seat) == Team::We ? weStrength : options.They;
      // The time of the move on its own core: the thread's processor time, which
      // other programs running beside it do not stretch.
      const double start = ThreadMicros();
      const int index = ChooseAtStrength(strength, match, seat, draw, own);
      if (times != nullptr) {
        times->Micros[static_cast<std::size_t>(strength)].push_back(
            static_cast<float>(ThreadMicros() - start));
      }
      match.Play(seat, index);
    }
  } while (!match.MatchOver());
  record.WeTotal = match.Total(Team::We);
  record.TheyTotal = match.Total(Team::They);
  record.WeWon = match.Result() == MatchResult::WeWon;
  return record;
}

WinShare WinShareOf(int wins, int matches) {
  if (matches <= 0) return {0.0, 0.0, 1.0};
  constexpr double z = 1.959963984540054;  // the 97.5 % point of the normal distribution
  const double n = matches;
  const double p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string WinShareText(int wins, int matches) {
  const WinShare share = WinShareOf(wins, matches);
  char text[160];
  std::snprintf(text, sizeof text, "We won %d of %d matches: %.1f %% (95 %% interval %.1f %% to %.1f %%)",
                wins, matches, 100 * share.Share, 100 * share.Low, 100 * share.High);
  return text;
}

void SimServices::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

Simulator::Simulator(const SimOptions& options)
    : options_(options),
      settings_(SettingsFor(options)),
      services_(options.Seed),
      policyRandom_(options.Seed ^ PolicySeedMask),
      game_(settings_, BookOf(options), services_, StrengthSeed(options.Seed)) {
  if (options.We && options.Players == 4) game_.SetSeatStrength(2, *options.We);
  game_.StartMatch();
}

int Simulator::ChooseHumanOrdinal() {
  auto draw = [this] { return policyRandom_.Unit(); };
  if (options_.We) return ChooseAtStrength(*options_.We, game_.match(), 0, draw, policyRandom_);
  if (options_.Human == HumanPolicy::Random) {
    return static_cast<int>(draw() * game_.table().SeatHandCount[0]);
  }
  return ChooseCard(game_.match(), 0, draw);
}

void Simulator::HumanPress(int& x, int& y, bool& press) {
  const TableModel& t = game_.table();
  const int slot = game_.SlotOfOrdinal(ChooseHumanOrdinal(), 0);
  if (slot < 0) return;
  const Hand& hand = t.SeatHand[0];
  const CardSprite& card = hand[slot];
  int right = card.HomeX + card.Width - 1;  // boxes are open: the last column inside
  for (int above = slot + 1; above < HandSlots; ++above) {
    if (hand[above].Visible) {
      right = std::min(right, hand[above].HomeX);  // x == HomeX is outside that box
      break;
    }
  }
  x = (card.HomeX + 1 + right) / 2;
  y = card.HomeY + card.Height / 2;
  press = true;
}

void Simulator::RunFrame() {
  const TableModel& t = game_.table();
  int x = 0;
  int y = 0;
  bool press = false;
  if (t.GameState == GameState::EndOfMatch) {
    press = true;  // the score page: a click starts the next deal
  } else if (t.AwaitingHuman && !t.HumanChose) {
    HumanPress(x, y, press);
  }
  game_.HandleClick(x, y, press, false);
  game_.MatchStep();
  game_.LaunchClickedCard();
  clockMs_ += 1000.0 / 60.0;
  services_.SetNow(static_cast<std::uint32_t>(std::floor(clockMs_)));
  ++totalFrames_;
}

std::optional<DealRecord> Simulator::PlayDeal() {
  const bool newMatch = game_.match().MatchOver();
  if (newMatch) {
    ++match_;
    dealInMatch_ = 0;
  }
  ++dealInMatch_;
  DealRecord record;
  record.Match = match_;
  record.Deal = dealInMatch_;
  record.Variant = options_.Variant;
  record.Players = options_.Players;

  const TableModel& t = game_.table();
  long frames = 0;
  do {
    RunFrame();
    ++frames;
    if (frames == 1) {  // the deal has been laid out: its first seat and target
      record.FirstSeat = t.CurrentSeat;
      record.Target = game_.match().MatchTarget();
    }
  } while (t.GameState != GameState::EndOfMatch && frames < DealFrameLimit);
  if (t.GameState != GameState::EndOfMatch) return std::nullopt;

  record.Frames = frames;
  FillScore(record, game_.match());
  return record;
}

RulesSimulator::RulesSimulator(const SimOptions& options)
    : options_(options),
      random_(options.Seed),
      policyRandom_(options.Seed ^ PolicySeedMask),
      strengthRandom_(StrengthSeed(options.Seed)),
      match_(MatchRulesOf(options)) {}

void RulesSimulator::Skip(int draws) {
  for (int i = 0; i < draws; ++i) random_.Next();
}

int RulesSimulator::ChooseFor(int seat) {
  if (seat != 0) {
    // As the framed game's computer seats: Normal draws from the engine, the other
    // strengths from their own generator.
    auto draw = [this] { return random_.Unit(); };
    const Strength strength = seat == 2 && options_.We ? *options_.We : options_.Computers;
    return ChooseAtStrength(strength, match_, seat, draw, strengthRandom_);
  }
  auto draw = [this] { return policyRandom_.Unit(); };
  if (options_.We) return ChooseAtStrength(*options_.We, match_, 0, draw, policyRandom_);
  if (options_.Human == HumanPolicy::Random) {
    return static_cast<int>(draw() * match_.HandCount(0));
  }
  return ChooseCard(match_, 0, draw);
}

DealRecord RulesSimulator::PlayDeal() {
  if (match_.MatchOver()) {
    ++matchNumber_;
    dealInMatch_ = 0;
  }
  ++dealInMatch_;
  auto draw = [this] { return random_.Unit(); };
  match_.BeginDeal(draw);
  const int target = match_.MatchTarget();  // a raised target counts from the next deal
  Skip(MotionDraws::BottomCardShown);
  while (match_.BottomIsJack()) {
    Skip(MotionDraws::BottomJackPutBack);
    match_.SwapBottomJack(draw);
    Skip(MotionDraws::BottomCardShown);
  }
  match_.DealHands();
  const MatchRules& rules = match_.Rules();
  Skip(MotionDraws::PerCardDealt * rules.CardsPerRound());
  const int jacks = match_.LayOpening();
  Skip(MotionDraws::PerOpeningCard * (4 + jacks) + MotionDraws::PerJackReturned * jacks);
  while (!match_.DealOver()) {
    const int seat = match_.Turn();
    const PlayOutcome outcome = match_.Play(seat, ChooseFor(seat));
    Skip(MotionDraws::OfPlay(outcome, rules));
  }

  DealRecord record;
  record.Match = matchNumber_;
  record.Deal = dealInMatch_;
  record.Variant = options_.Variant;
  record.Players = options_.Players;
  record.FirstSeat = match_.FirstSeat();
  record.Frames = 0;
  record.Target = target;
  FillScore(record, match_);
  return record;
}

}  // namespace vuzla::sim
