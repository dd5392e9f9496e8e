// vuzla-sim: plays whole deals headless and prints one JSON line per deal.
#include <chrono>
#include <cstdio>

#include "archive/FileBytes.h"
#include "tools/sim/Options.h"
#include "tools/sim/Reports.h"
#include "tools/sim/RulesSimulator.h"
#include "tools/sim/Simulator.h"

// Picks one of three runs: whole matches if Matches is positive, else deals by rules only, else
// deals through the full game. Records go to stdout and timings, totals and errors to stderr, so
// piped output holds nothing but JSON lines. Bad options exit with 2, a failed run with 1.
int main(int argc, char** argv) {
  using namespace vuzla::sim;
  std::string error;
  bool help = false;
  const auto options = ParseOptions(argc - 1, argv + 1, error, help);
  if (!options) {
    std::fprintf(stderr, "vuzla-sim: %s\n%s", error.c_str(), Usage().c_str());
    return 2;
  }
  if (help) {
    std::fputs(Usage().c_str(), stdout);
    return vuzla::StandardOutputReached("vuzla-sim") ? 0 : 1;
  }

  if (options->Matches > 0) {
    // Match k is played with seed + k - 1, so that each one can be played again alone.
    int wins = 0;
    for (int k = 1; k <= options->Matches; ++k) {
      // A copy per match leaves the parsed options alone, so seeds count from the base: with Seed
      // 10, match 3 gets 12.
      SimOptions one = *options;
      one.Seed = options->Seed + static_cast<std::uint64_t>(k - 1);
      const MatchRecord record = PlayMatch(one, k);
      if (record.WeWon) ++wins;
      std::puts(MatchJson(record).c_str());
    }
    std::fprintf(stderr, "%s\n", WinShareText(wins, options->Matches).c_str());
    return vuzla::StandardOutputReached("vuzla-sim") ? 0 : 1;
  }

  // Taken before either simulator is built, so the reported rates include construction.
  const auto start = std::chrono::steady_clock::now();
  if (options->RulesOnly) {
    RulesSimulator simulator(*options);
    for (int deal = 1; deal <= options->Deals; ++deal) {
      std::puts(DealJson(simulator.PlayDeal()).c_str());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%d deals in %.3f s: %.0f deals per second\n", options->Deals, seconds,
                 options->Deals / seconds);
    return vuzla::StandardOutputReached("vuzla-sim") ? 0 : 1;
  }
  // One simulator serves all the deals, so match numbers, clock and frame total carry on from deal
  // to deal.
  Simulator simulator(*options);
  for (int deal = 1; deal <= options->Deals; ++deal) {
    const auto record = simulator.PlayDeal();
    // An unfinished deal stops the run, since the next call would carry on in the middle of it.
    // Records of earlier deals are already written; the timing line is skipped.
    if (!record) {
      std::fprintf(stderr, "vuzla-sim: deal %d did not end within %ld frames\n", deal,
                   DealFrameLimit);
      return 1;
    }
    std::puts(DealJson(*record).c_str());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "%d deals, %ld frames in %.3f s: %.0f deals per second, %.0f frames per second\n",
               options->Deals, simulator.TotalFrames(), seconds, options->Deals / seconds,
               static_cast<double>(simulator.TotalFrames()) / seconds);
  return vuzla::StandardOutputReached("vuzla-sim") ? 0 : 1;
}
