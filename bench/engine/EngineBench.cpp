// Speed of the match engine: one frame, the computer players' choice, whole deals
// through the frame loop and straight on the rules, and a search's copy-and-play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "match/Game.h"
#include "rules/Computer.h"
#include "rules/AtStrength.h"
#include "rules/Events.h"
#include "rules/Expert.h"
#include "rules/Match.h"
#include "rules/Players.h"
#include "rules/Random.h"
#include "rules/TableView.h"
#include "tools/sim/RulesSimulator.h"
#include "tools/sim/Simulator.h"

namespace vuzla {
namespace {

sim::SimOptions Options(const char* variant, int players) {
  sim::SimOptions o;
  o.Seed = 12345;
  o.Variant = variant;
  o.Players = players;
  return o;
}

// One frame as the game runs it (button, MatchStep, launch), averaged over whole
// deals: most frames wait, some move cards, a few choose and score.
void BM_Frame(benchmark::State& state) {
  sim::Simulator simulator(Options("vuzla", 4));
  for (auto _ : state) simulator.RunFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame);

// Whole deals, every frame through the frame calls; items per second = deals per second.
void BM_WholeDeal(benchmark::State& state, const char* variant, int players) {
  sim::Simulator simulator(Options(variant, players));
  for (auto _ : state) {
    auto record = simulator.PlayDeal();
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_deal"] =
      benchmark::Counter(static_cast<double>(simulator.TotalFrames()) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_WholeDeal, vuzla4, "vuzla", 4);
BENCHMARK_CAPTURE(BM_WholeDeal, pishti2, "pishti", 2);
BENCHMARK_CAPTURE(BM_WholeDeal, zing4, "zing", 4);

// Whole deals straight on the match value, as vuzla-sim --rules-only plays them (the
// computer players' choices and the skipped draws of the motion included); items per
// second = deals per second.
void BM_RulesOnlyDeal(benchmark::State& state, const char* variant, int players) {
  sim::RulesSimulator simulator(Options(variant, players));
  for (auto _ : state) {
    auto record = simulator.PlayDeal();
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_RulesOnlyDeal, vuzla4, "vuzla", 4);
BENCHMARK_CAPTURE(BM_RulesOnlyDeal, pishti2, "pishti", 2);
BENCHMARK_CAPTURE(BM_RulesOnlyDeal, zing4, "zing", 4);

// Whole deals as a table that takes its moves from outside would play them: each play
// checked and named by its card, the events of every step made, and every seat's share
// folded into its view; beside them the same deals on the trusted Play alone. The cards
// are ChooseCard's. Items per second = deals per second.
void BM_DealOnTheRules(benchmark::State& state, bool checkedWithEvents) {
  Match match(MatchRulesOf(sim::SettingsFor(Options("vuzla", 4))));
  Random random(12345);
  auto draw = [&random] { return random.Unit(); };
  const int players = match.Rules().PlayerCount;
  std::array<TableView, MaxSeats> views{};
  for (int s = 0; s < players; ++s) views[s] = TableViewFor(s, match.Rules());
  EventList events;
  const auto tell = [&] {
    if (!checkedWithEvents) return;
    for (const Event& event : events.Items())
      for (int s = 0; s < players; ++s) Apply(views[s], SeenBy(event, s));
    events.Clear();
  };
  for (auto _ : state) {
    match.BeginDeal(draw);
    if (checkedWithEvents) EventsOfBeginDeal(match, events);
    tell();
    while (match.BottomIsJack()) {
      match.SwapBottomJack(draw);
      if (checkedWithEvents) EventsOfSwapBottomJack(match, events);
      tell();
    }
    match.DealHands();
    if (checkedWithEvents) EventsOfDealHands(match, events);
    tell();
    const int jacks = match.LayOpening();
    if (checkedWithEvents) EventsOfLayOpening(match, jacks, events);
    tell();
    while (!match.DealOver()) {
      const int seat = match.Turn();
      const int slot = ChooseCard(match, seat, draw);
      if (checkedWithEvents) {
        const CheckedPlay checked = match.TryPlayCard(seat, match.HandOf(seat)[slot]);
        EventsOfPlay(match, checked.Outcome, events);
        tell();
      } else {
        benchmark::DoNotOptimize(match.Play(seat, slot));
      }
    }
    benchmark::DoNotOptimize(views);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_DealOnTheRules, trusted, false);
BENCHMARK_CAPTURE(BM_DealOnTheRules, checked_with_events, true);

// What a search does at every node: copy the match and play one card of it. The
// positions are those of a whole deal, played through once before the measurement.
void BM_CopyAndPlayOneCard(benchmark::State& state) {
  std::vector<Match> positions;
  Match match(MatchRulesOf(sim::SettingsFor(Options("vuzla", 4))));
  Random random(99);
  auto draw = [&random] { return random.Unit(); };
  match.StartDeal(draw);
  while (!match.DealOver()) {
    positions.push_back(match);
    match.Play(match.Turn(), 0);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    Match copy = positions[i];
    benchmark::DoNotOptimize(copy.Play(copy.Turn(), 0));
    benchmark::DoNotOptimize(copy);
    if (++i == positions.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["bytes"] = sizeof(Match);
}
BENCHMARK(BM_CopyAndPlayOneCard);

// The first frame's slice of an Expert search (its start, with the reading of the
// round's plays, and ExpertPlayOutsPerFrame play-outs): the most an Expert turn adds
// to a frame, since later slices do only the play-outs. Every position of a few
// deals played by Hard, in turn; max_ms is the longest slice of the run in the
// thread's processor time, which other programs running beside it do not stretch.
void BM_ExpertFrameSlice(benchmark::State& state, const char* variant, int players) {
  std::vector<Match> positions;
  Match match(MatchRulesOf(sim::SettingsFor(Options(variant, players))));
  Random random(5);
  auto draw = [&random] { return random.Unit(); };
  for (int deal = 0; deal < 4; ++deal) {
    match.StartDeal(draw);
    while (!match.DealOver()) {
      positions.push_back(match);
      match.Play(match.Turn(), ChooseHard(SeatViewOf(match, match.Turn())));
    }
  }
  Random own(6);
  ExpertSearch search;
  std::size_t i = 0;
  double longest = 0.0;
  for (auto _ : state) {
    const double start = sim::ThreadMicros();
    search.Begin(positions[i], positions[i].Turn(), own);
    benchmark::DoNotOptimize(search.Step(ExpertPlayOutsPerFrame));
    longest = std::max(longest, (sim::ThreadMicros() - start) / 1e3);
    if (++i == positions.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["max_ms"] = longest;
}
BENCHMARK_CAPTURE(BM_ExpertFrameSlice, vuzla4, "vuzla", 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExpertFrameSlice, zing2, "zing", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExpertFrameSlice, zing4, "zing", 4)->Unit(benchmark::kMillisecond);

// A six-card hand with no match on the pile and no jack: every scoring step runs.
void BM_ChooseCard(benchmark::State& state, bool wholeScores) {
  ChoiceInputs in;
  in.Hand = {8, 13, 14, 26, 37, 48};
  in.HandCount = 6;
  in.TableCount = 3;  // 0, 20, 33
  in.TopCard = 33;
  in.RankSeen[3] = 2;
  in.RankSeen[4] = 1;
  in.RankSeen[13] = 3;
  in.BottomCard = 9;
  in.WholeScores = wholeScores;
  Random random(7);
  auto draw = [&random] { return random.Unit(); };
  for (auto _ : state) benchmark::DoNotOptimize(ChooseCard(in, draw));
}
BENCHMARK_CAPTURE(BM_ChooseCard, whole_scores, true);
BENCHMARK_CAPTURE(BM_ChooseCard, fractional_scores, false);


}  // namespace
}  // namespace vuzla

BENCHMARK_MAIN();
