// Speed of the coach on one core: a hint (the whole Expert search of one position) and
// a whole deal's review, in the thread's processor time, which other programs running
// beside it do not stretch. The positions are those of deals played by Hard; p50_ms,
// p99_ms and max_ms are over every position (or deal) of the run. Then what the
// Statistics page does with each kept replay it lists: the text read, the match played
// back, its last deal played to its end found.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "coach/Hint.h"
#include "coach/Review.h"
#include "replay/Playback.h"
#include "replay/Replay.h"
#include "rules/Computer.h"
#include "rules/Match.h"
#include "rules/Random.h"
#include "tools/sim/RulesSimulator.h"

namespace vuzla {
namespace {

MatchRules RulesOf(RuleSet set, int players) {
  MatchRules rules;
  rules.Book = RuleBookOf(set);
  rules.PlayerCount = static_cast<std::uint8_t>(players);
  rules.TargetScore = static_cast<std::int16_t>(rules.Book.DefaultTarget);
  return rules;
}

// Deals dealt from seed and played by Hard: every position, and the deal's record.
struct Deals {
  std::vector<Match> Positions;
  std::vector<DealRecord> Records;
};

Deals DealsOf(RuleSet set, int players, int count) {
  Deals deals;
  Match match(RulesOf(set, players));
  Random random(2026);
  auto draw = [&random] { return random.Unit(); };
  for (int d = 0; d < count; ++d) {
    match.StartDeal(draw);
    DealRecord record{match, {}};
    while (!match.DealOver()) {
      deals.Positions.push_back(match);
      const int seat = match.Turn();
      const int slot = ChooseHard(SeatViewOf(match, seat));
      record.Plays.push_back({static_cast<std::int8_t>(seat), static_cast<std::int8_t>(match.HandOf(seat)[slot])});
      match.Play(seat, slot);
    }
    deals.Records.push_back(std::move(record));
  }
  return deals;
}

void Percentiles(benchmark::State& state, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const auto at = [&](double share) {
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
  };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = times.back();
}

// One hint: HintFor in every position of four deals, in turn.
void BM_Hint(benchmark::State& state, RuleSet set, int players) {
  const Deals deals = DealsOf(set, players, 4);
  std::vector<double> times;
  std::size_t i = 0;
  for (auto _ : state) {
    const Match& position = deals.Positions[i];
    const double start = sim::ThreadMicros();
    benchmark::DoNotOptimize(HintFor(position, position.Turn()));
    times.push_back((sim::ThreadMicros() - start) / 1e3);
    if (++i == deals.Positions.size()) i = 0;
  }
  Percentiles(state, times);
}
BENCHMARK_CAPTURE(BM_Hint, vuzla4, RuleSet::Vuzla, 4)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_Hint, vuzla2, RuleSet::Vuzla, 2)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_Hint, pishti4, RuleSet::Pishti, 4)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_Hint, pishti2, RuleSet::Pishti, 2)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_Hint, zing4, RuleSet::Zing, 4)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_Hint, zing2, RuleSet::Zing, 2)->Unit(benchmark::kMillisecond)->Iterations(200);

// A whole deal's review for seat 0, deal after deal.
void BM_DealReview(benchmark::State& state, RuleSet set, int players) {
  const Deals deals = DealsOf(set, players, 6);
  std::vector<double> times;
  std::size_t i = 0;
  for (auto _ : state) {
    const double start = sim::ThreadMicros();
    benchmark::DoNotOptimize(ReviewDeal(deals.Records[i], 0));
    times.push_back((sim::ThreadMicros() - start) / 1e3);
    if (++i == deals.Records.size()) i = 0;
  }
  Percentiles(state, times);
}
BENCHMARK_CAPTURE(BM_DealReview, vuzla4, RuleSet::Vuzla, 4)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK_CAPTURE(BM_DealReview, vuzla2, RuleSet::Vuzla, 2)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK_CAPTURE(BM_DealReview, pishti4, RuleSet::Pishti, 4)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK_CAPTURE(BM_DealReview, pishti2, RuleSet::Pishti, 2)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK_CAPTURE(BM_DealReview, zing4, RuleSet::Zing, 4)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK_CAPTURE(BM_DealReview, zing2, RuleSet::Zing, 2)->Unit(benchmark::kMillisecond)->Iterations(6);

// A whole match of four played by Hard, kept as the game keeps a replay: its text.
std::string KeptMatchText() {
  Replay r;
  r.Seed = 2026;
  Match match(RulesOf(r));
  r.Start = match.Standing();
  Random random(2026);
  auto draw = [&random] { return random.Unit(); };
  while (!match.MatchOver()) {
    DealRecording deal;
    deal.Seed = random.Next();
    deal.FirstSeatDrawn = !match.Standing().FirstDealDone;
    match.BeginDeal(draw);
    deal.TakeStock(match);
    while (match.BottomIsJack()) {
      match.SwapBottomJack(draw);
      deal.TakeStock(match);
    }
    match.DealHands();
    match.LayOpening();
    while (!match.DealOver()) {
      const int seat = match.Turn();
      const int slot = ChooseHard(SeatViewOf(match, seat));
      deal.AddPlay(match.HandOf(seat)[static_cast<std::size_t>(slot)]);
      match.Play(seat, slot);
    }
    r.Deals.push_back(deal);
  }
  FinishReplay(r);
  return ReplayText(r);
}

// One kept replay as the Statistics page lists it; page_ms is the page's 50.
void BM_KeptReplayListed(benchmark::State& state) {
  const std::string text = KeptMatchText();
  std::vector<double> times;
  for (auto _ : state) {
    const double start = sim::ThreadMicros();
    const ReadReplay read = ParseReplay(text);
    const std::optional<Playback> playback = Playback::Of(*read.Replay);
    benchmark::DoNotOptimize(playback->LastClosedDeal());
    times.push_back((sim::ThreadMicros() - start) / 1e3);
  }
  Percentiles(state, times);
  double sum = 0;
  for (const double t : times) sum += t;
  state.counters["page_ms"] = 50 * sum / static_cast<double>(times.size());
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_KeptReplayListed)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace vuzla

BENCHMARK_MAIN();
