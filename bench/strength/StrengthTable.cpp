// vuzla-strength-table: plays each strength against the one below it in all six
// set-ups on every core, and prints the shares of matches the stronger side wins,
// with their 95 % intervals, and the time each strength takes per move.
//
//   vuzla-strength-table [--matches N] [--expert-matches N] [--threads N] [--seed N]
//                        [--setups LIST] [--pairs LIST]
//
// Matches 2k and 2k + 1 of a pair are played with seed + k, the stronger side as
// We in the first and as They in the second, so any match of the table can be
// replayed with vuzla-sim --seed S --matches 1 --we ... --they ....
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "archive/FileBytes.h"
#include "tools/sim/RulesSimulator.h"

namespace {

using namespace vuzla;
using namespace vuzla::sim;

// A variant and a player count; run together they form the word that --setups takes, and in the
// result table they fill the first two columns.
struct SetUp {
  const char* Variant;
  int Players;
};
// The position here is the SetUpIndex of a job, the row of its cells and the order of printing.
// The words listed in UsageText are written by hand and must follow a change.
constexpr SetUp SetUps[] = {{"vuzla", 2}, {"vuzla", 4}, {"pishti", 2},
                            {"pishti", 4}, {"zing", 2},  {"zing", 4}};

// Higher is the side whose wins are counted; it also decides how many matches the pair gets.
struct Pair {
  Strength Lower;
  Strength Higher;
};
// The last two have Expert as Higher, so they take the ExpertMatches count and are played before
// the others.
constexpr Pair Pairs[] = {{Strength::Easy, Strength::Normal},
                          {Strength::Normal, Strength::Hard},
                          {Strength::Hard, Strength::Expert},
                          {Strength::Normal, Strength::Expert}};

// The tally of one set-up and pair; Matches stays 0 when the command line left it out, and
// printing skips it on that sign.
struct Cell {
  int Matches = 0;
  int HigherWins = 0;
};

// One match to play, as indexes into SetUps and Pairs; MatchIndex counts from 0 within its pair
// and fixes both the seed and the side the stronger player takes.
struct Job {
  int SetUpIndex = 0;
  int PairIndex = 0;
  int MatchIndex = 0;
};

const char* const UsageText =
    "usage: vuzla-strength-table [options]\n"
    "Plays each strength against the one below it and prints the share of matches\n"
    "the stronger side wins, with its 95 % interval, and the time per move.\n"
    "  --matches N         matches a pair for the pairs without Expert (default 2000)\n"
    "  --expert-matches N  matches a pair for the pairs with Expert (default 400)\n"
    "  --threads N         threads to play on (default: every core)\n"
    "  --seed N            seed of the first two matches of a pair (default 1)\n"
    "  --setups LIST       only these set-ups, by commas: vuzla2, vuzla4, pishti2,\n"
    "                      pishti4, zing2, zing4 (default all)\n"
    "  --pairs LIST        only these pairs, by commas: normal-easy, hard-normal,\n"
    "                      expert-hard, expert-normal (default all)\n"
    "  --help              this text\n";

// Threads at 0 and the all-false choices are only starting values: ParseTableOptions puts in the
// core count and chooses everything before it reads the arguments.
struct TableOptions {
  int LowerMatches = 2000;
  int ExpertMatches = 400;
  int Threads = 0;
  int Seed = 1;
  std::array<bool, std::size(SetUps)> SetUpChosen{};
  std::array<bool, std::size(Pairs)> PairChosen{};
};

// {"vuzla", 4} gives "vuzla4"; ChooseFrom compares this with the words of the list, so the match
// is exact, case included.
std::string SetUpWord(const SetUp& setUp) {
  return std::string(setUp.Variant) + std::to_string(setUp.Players);
}

// The stronger side comes first, the reverse of the order of the fields in Pair.
std::string PairWord(const Pair& pair) {
  return std::string(StrengthWord(pair.Higher)) + "-" + std::string(StrengthWord(pair.Lower));
}

// Marks the entries of list (words separated by commas) in chosen; false on a word
// that names none of them.
template <typename T, std::size_t N, typename Word>
bool ChooseFrom(const std::string& list, const T (&all)[N], Word word, std::array<bool, N>& chosen) {
  // Drops the default of everything chosen, so that only the named entries remain. After a false
  // return chosen may be partly filled, and the caller must give it up.
  chosen = {};
  std::size_t start = 0;
  // With <= an empty list or a comma at the end still yields an empty item, which matches nothing
  // and is refused. "zing2,zing4" gives items at 0 and 6, then start becomes 12, past the size of
  // 11, and the loop ends.
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string item = list.substr(start, end - start);
    bool found = false;
    for (std::size_t i = 0; i < N; ++i) {
      // A word given twice just sets the same flag again.
      if (word(all[i]) == item) chosen[i] = found = true;
    }
    if (!found) return false;
    start = end + 1;
  }
  return true;
}

// A whole number from least up.
bool NumberFrom(const char* text, long least, int& value) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  // Refuses text without digits and anything left over after the number, such as "20x". The upper
  // bound keeps the cast to int in range and also catches the largest long, which strtol returns
  // on overflow.
  if (end == text || *end != '\0' || n < least || n > 1000000000) return false;
  value = static_cast<int>(n);
  return true;
}

// The options of the command line; nothing, after saying why on standard error,
// when one is wrong. help is set for --help.
std::optional<TableOptions> ParseTableOptions(int argc, char** argv, bool& help) {
  TableOptions options;
  // hardware_concurrency may return 0 when the count is unknown; at least one thread is needed, or
  // no match would be played.
  options.Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  options.SetUpChosen.fill(true);
  options.PairChosen.fill(true);
  help = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help") {
      // Returns at once, so arguments after --help are not checked.
      help = true;
      return options;
    }
    // Tested before the option's name, since every option left takes a value; an unknown word at
    // the end of the line therefore lands here too.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "vuzla-strength-table: unknown option or missing value: %s\n", option.c_str());
      return std::nullopt;
    }
    const char* value = argv[++i];
    bool good = false;
    if (option == "--matches") good = NumberFrom(value, 1, options.LowerMatches);
    else if (option == "--expert-matches") good = NumberFrom(value, 1, options.ExpertMatches);
    else if (option == "--threads") good = NumberFrom(value, 1, options.Threads);
    else if (option == "--seed") good = NumberFrom(value, 0, options.Seed);
    else if (option == "--setups") good = ChooseFrom(value, SetUps, SetUpWord, options.SetUpChosen);
    else if (option == "--pairs") good = ChooseFrom(value, Pairs, PairWord, options.PairChosen);
    else {
      std::fprintf(stderr, "vuzla-strength-table: unknown option: %s\n", option.c_str());
      return std::nullopt;
    }
    if (!good) {
      std::fprintf(stderr, "vuzla-strength-table: bad value for %s: %s\n", option.c_str(), value);
      return std::nullopt;
    }
  }
  return options;
}

// Reorders values, which spares a full sort; callers must not rely on their order afterwards. With
// 50 values and 0.99 the product 49.5 is cut to index 49, the largest; the min keeps a fraction of
// 1 inside the vector.
double Percentile(std::vector<float>& values, double fraction) {
  if (values.empty()) return 0.0;
  const std::size_t k =
      std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

}  // namespace

int main(int argc, char** argv) {
  bool help = false;
  const std::optional<TableOptions> table = ParseTableOptions(argc, argv, help);
  if (!table) {
    std::fputs(UsageText, stderr);
    // Status 2 marks a bad command line, as against 1 when the output fails its check at the end.
    return 2;
  }
  if (help) {
    std::fputs(UsageText, stdout);
    return vuzla::StandardOutputReached("vuzla-strength-table") ? 0 : 1;
  }
  const int lowerMatches = table->LowerMatches;
  const int expertMatches = table->ExpertMatches;
  const int threads = table->Threads;
  const int seed = table->Seed;

  std::vector<Job> jobs;
  for (int s = 0; s < static_cast<int>(std::size(SetUps)); ++s) {
    if (!table->SetUpChosen[static_cast<std::size_t>(s)]) continue;
    for (int p = 0; p < static_cast<int>(std::size(Pairs)); ++p) {
      if (!table->PairChosen[static_cast<std::size_t>(p)]) continue;
      const int matches = Pairs[p].Higher == Strength::Expert ? expertMatches : lowerMatches;
      // k starts again at 0 for each set-up and pair, so all of them draw on the same run of
      // seeds.
      for (int k = 0; k < matches; ++k) jobs.push_back({s, p, k});
    }
  }
  // Expert matches first: they are the long ones.
  std::stable_partition(jobs.begin(), jobs.end(),
                        [](const Job& j) { return Pairs[j.PairIndex].Higher == Strength::Expert; });

  // One flat row of four pairs for each set-up: set-up 4 with pair 1 is cell 4 * 4 + 1 = 17. The
  // workers and the printing must use the same formula.
  std::vector<Cell> cells(std::size(SetUps) * std::size(Pairs));
  // Indexed by the numeric value of Strength, as are the workers' own lists and the lookup when
  // the times are printed.
  std::array<std::vector<float>, 4> moveMicros;
  std::mutex mutex;
  std::atomic<std::size_t> next{0};
  const auto start = std::chrono::steady_clock::now();

  // Run by every thread of the pool. It only reads jobs and seed, and gathers times and results in
  // locals, so the shared tallies need the lock just once per thread, after its last match.
  auto work = [&] {
    std::array<std::vector<float>, 4> mine;
    std::vector<std::pair<std::size_t, bool>> results;
    // The atomic increment hands each index to one thread only; a thread stops at the first index
    // past the end.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      const Pair& pair = Pairs[job.PairIndex];
      SimOptions options;
      options.Variant = SetUps[job.SetUpIndex].Variant;
      options.Players = SetUps[job.SetUpIndex].Players;
      // Two matches on each seed, one with either side as We.
      options.Seed = static_cast<std::uint64_t>(seed) + static_cast<std::uint64_t>(job.MatchIndex / 2);
      // With seed 1, matches 0 and 1 play seed 1, and 2 and 3 play seed 2, sides swapped. An odd
      // number of matches leaves the last seed played with the stronger side as We only.
      const bool higherIsWe = job.MatchIndex % 2 == 0;
      options.We = higherIsWe ? pair.Higher : pair.Lower;
      options.They = higherIsWe ? pair.Lower : pair.Higher;
      MoveTimes times;
      const MatchRecord record = PlayMatch(options, 1, &times);
      for (int s = 0; s < 4; ++s) {
        mine[s].insert(mine[s].end(), times.Micros[s].begin(), times.Micros[s].end());
      }
      // The comparison also covers the swapped match: when the stronger side is They and We lost,
      // both sides are false and the win counts for the stronger.
      results.emplace_back(static_cast<std::size_t>(job.SetUpIndex) * std::size(Pairs) +
                               static_cast<std::size_t>(job.PairIndex),
                           record.WeWon == higherIsWe);
    }
    const std::lock_guard lock(mutex);
    for (const auto& [cell, higherWon] : results) {
      ++cells[cell].Matches;
      if (higherWon) ++cells[cell].HigherWins;
    }
    for (int s = 0; s < 4; ++s) moveMicros[s].insert(moveMicros[s].end(), mine[s].begin(), mine[s].end());
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  // The cells and times are read without the lock below, which is sound only once all workers have
  // ended.
  for (std::thread& t : pool) t.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("Share of matches won by the stronger side, with its 95 %% interval\n");
  std::printf("(%d matches a pair, %d for pairs with Expert; seeds from %d; %d threads, %.0f s)\n\n",
              lowerMatches, expertMatches, seed, threads, seconds);
  std::printf("%-10s %-8s %-16s %8s %8s %8s %17s\n", "rules", "players", "pair", "matches", "wins",
              "share", "95 % interval");
  for (std::size_t s = 0; s < std::size(SetUps); ++s) {
    for (std::size_t p = 0; p < std::size(Pairs); ++p) {
      const Cell& cell = cells[s * std::size(Pairs) + p];
      if (cell.Matches == 0) continue;  // left out by --setups or --pairs
      const WinShare share = WinShareOf(cell.HigherWins, cell.Matches);
      const std::string pair = std::string(StrengthName(Pairs[p].Higher)) + " v " +
                               std::string(StrengthName(Pairs[p].Lower));
      // The shares are fractions, hence the factor of 100. The note appears when the lower end of
      // the interval is 50 % or less, even if the share itself is higher.
      std::printf("%-10s %-8d %-16s %8d %8d %7.1f%% %7.1f%% - %5.1f%%%s\n", SetUps[s].Variant,
                  SetUps[s].Players, pair.c_str(), cell.Matches, cell.HigherWins, 100 * share.Share,
                  100 * share.Low, 100 * share.High, share.Low > 0.5 ? "" : "   (not above 50 %)");
    }
  }
  std::printf("\nTime per move, in processor time of its own thread (one core)\n");
  std::printf("%-8s %10s %12s %12s %12s\n", "strength", "moves", "mean us", "p99 us", "max us");
  // A strength's moves come from every chosen pair it played in, on either side; one that did not
  // play is still listed, with zeros.
  for (const Strength strength : Strengths) {
    std::vector<float>& v = moveMicros[static_cast<std::size_t>(strength)];
    // Summed in double, since a float total would lose small times over many moves.
    double sum = 0.0;
    for (const float x : v) sum += x;
    const double mean = v.empty() ? 0.0 : sum / static_cast<double>(v.size());
    const double max = v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    const double p99 = Percentile(v, 0.99);
    std::printf("%-8s %10zu %12.1f %12.1f %12.1f\n", std::string(StrengthName(strength)).c_str(),
                v.size(), mean, p99, max);
  }
  return vuzla::StandardOutputReached("vuzla-strength-table") ? 0 : 1;
}
