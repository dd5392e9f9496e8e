/*
 * Plays the game straight on a Match, asking a SeatPlayer for each card. PlayMatch builds all it
 * needs and plays one match to its end; RulesSimulator keeps its match and generators between
 * calls and plays one deal per PlayDeal. There the order of draws matters, since the rules and the
 * skipped motion share one generator.
 */
#include "tools/sim/RulesSimulator.h"

#include <ctime>

#include "match/Animator.h"
#include "rules/AtStrength.h"

namespace vuzla::sim {

double ThreadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// number is only a label for the record. The generators are seeded from options.Seed alone, so a
// caller who wants different matches must change the seed.
MatchRecord PlayMatch(const SimOptions& options, int number, MoveTimes* times) {
  const Strength weStrength = options.We.value_or(Strength::Normal);
  Match match(MatchRulesOf(options));
  Random engine(options.Seed);
  Random own(StrengthSeed(options.Seed));
  auto draw = [&engine] { return engine.Unit(); };
  UnitsOf engineUnits{engine};
  std::array<std::unique_ptr<SeatPlayer>, MaxSeats> players;
  for (int seat = 0; seat < MaxSeats; ++seat) {
    const Strength strength = TeamOfSeat(seat) == Team::We ? weStrength : options.They;
    players[static_cast<std::size_t>(seat)] = MakeComputerSeat(strength, engineUnits, own);
  }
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
      const int index = DecideAtOnce(*players[static_cast<std::size_t>(seat)], match, seat);
      // The clock is read again before Play, so applying the move is not counted.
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

// The players refer to this object's own generators, so it must stay where it was built.
RulesSimulator::RulesSimulator(const SimOptions& options)
    : options_(options),
      random_(options.Seed),
      policyRandom_(PolicySeed(options.Seed)),
      strengthRandom_(StrengthSeed(options.Seed)),
      match_(MatchRulesOf(options)) {
  // As the framed game's computer seats: Normal draws from the engine, the other
  // strengths from their own generator.
  players_[0] = MakeHumanPolicy(options, policyRandom_);
  for (int seat = 1; seat < MaxSeats; ++seat) {
    const Strength strength = seat == 2 && options.We ? *options.We : options.Computers;
    players_[static_cast<std::size_t>(seat)] = MakeComputerSeat(strength, engineUnits_, strengthRandom_);
  }
}

void RulesSimulator::Skip(int draws) {
  for (int i = 0; i < draws; ++i) random_.Next();
}

DealRecord RulesSimulator::PlayDeal() {
  // A finished match is left only here, so match() shows its final score until the next deal. If
  // deal 7 ends match 1, the next record is match 2, deal 1.
  if (match_.MatchOver()) {
    ++matchNumber_;
    dealInMatch_ = 0;
  }
  ++dealInMatch_;
  auto draw = [this] { return random_.Unit(); };
  match_.BeginDeal(draw);
  const int target = match_.MatchTarget();  // a raised target counts from the next deal
  Skip(MotionDraws::BottomCardShown);
  // The new bottom card can be a jack again. The swap draws from the same generator, so its place
  // between the two skips counts.
  while (match_.BottomIsJack()) {
    Skip(MotionDraws::BottomJackPutBack);
    match_.SwapBottomJack(draw);
    Skip(MotionDraws::BottomCardShown);
  }
  match_.DealHands();
  const MatchRules& rules = match_.Rules();
  Skip(MotionDraws::PerCardDealt * rules.CardsPerRound());
  const int jacks = match_.LayOpening();
  // With jacks at 2, this skips the draws of six opening cards and two returned jacks.
  Skip(MotionDraws::PerOpeningCard * (4 + jacks) + MotionDraws::PerJackReturned * jacks);
  while (!match_.DealOver()) {
    const int seat = match_.Turn();
    const int index = DecideAtOnce(*players_[static_cast<std::size_t>(seat)], match_, seat);
    const PlayOutcome outcome = match_.Play(seat, index);
    // Follows Play because the count depends on the outcome, and precedes the next choice because
    // Normal seats draw from the same generator.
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
