// The fleet's cost of keeping tables: a snapshot written to the bucket after every play.
// Starts its own NATS server (one node, or three in a cluster with three replicas),
// owns many tables from one thread and writes each table's snapshot as plays come,
// printing writes per second, the write latency's p50 and p99, a snapshot's size, the
// memory a table owner takes, and the processor time this side spends on a play's
// snapshot (made and written), from which the tables one core keeps follow.
//
//   vuzla-bench-fleet [--tables N] [--writes-per-table N] [--replicas 1|3]

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fleet/TableOwner.h"
#include "tests/fleet/NatsNode.h"

using namespace vuzla;
using namespace std::chrono_literals;

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The processor time of the NATS servers this process started, which run as its children.
double ChildrenProcessorSeconds() {
  std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  double total = 0;
  for (long pid; children >> pid;) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    if (text.find(')') == std::string::npos) continue;  // gone meanwhile
    std::istringstream fields(text.substr(text.rfind(')') + 2));  // past the program's name
    std::string field;
    for (int i = 3; i < 14 && fields >> field; ++i) {}
    double user = 0, system = 0;
    fields >> user >> system;
    total += (user + system) / tick;
  }
  return total;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int tables = 500;
  int writes = 20;
  int replicas = 1;
  bool understood = argc % 2 == 1;  // every option takes a value
  for (int i = 1; understood && i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--tables")) tables = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--writes-per-table")) writes = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--replicas")) replicas = std::atoi(argv[i + 1]);
    else understood = false;
  }
  if (!understood || tables < 1 || writes < 1 || (replicas != 1 && replicas != 3)) {
    std::fprintf(stderr, "usage: %s [--tables N] [--writes-per-table N] [--replicas 1|3]\n", argv[0]);
    return 2;
  }
  std::unique_ptr<fleet::NatsNode> node;
  std::unique_ptr<fleet::NatsCluster> cluster;
  std::string urls;
  if (replicas == 3) {
    cluster = std::make_unique<fleet::NatsCluster>();
    if (!cluster->Started()) return std::fprintf(stderr, "nats-server could not be started\n"), 1;
    urls = cluster->Urls();
  } else {
    node = std::make_unique<fleet::NatsNode>();
    if (node->Url().empty()) return std::fprintf(stderr, "nats-server could not be started\n"), 1;
    urls = node->Url();
  }
  std::string error;
  std::unique_ptr<fleet::TableStore> store;
  for (int i = 0; i < 100 && !store; ++i) {
    store = fleet::TableStore::Open(urls, "tables", replicas, error);
    if (!store) std::this_thread::sleep_for(100ms);
  }
  auto bus = fleet::Bus::Open(urls, error);
  if (!store || !bus) return std::fprintf(stderr, "%s\n", error.c_str()), 1;

  // A snapshot as a table has it after a whole match: four seats, its events kept.
  server::TableOptions options;
  options.Rules = server::RulesOf(net::RuleSet::Vuzla, 4, 0);
  options.People = 0;
  options.Matches = 1;
  server::Table sample("SAMPLE", options);
  sample.PlayComputersOnly();
  const std::string snapshot = sample.Snapshot();

  const long before = ResidentKiB();
  std::vector<std::unique_ptr<fleet::TableOwner>> owners;
  server::TableOptions waiting = options;
  waiting.People = 4;  // tables waiting for their people: nothing plays by itself
  for (int t = 0; t < tables; ++t) {
    owners.push_back(fleet::TableOwner::Claim(*store, *bus, "T" + std::to_string(t), "bench", waiting, 60s));
    if (!owners.back()) return std::fprintf(stderr, "table %d could not be claimed\n", t), 1;
  }
  const long after = ResidentKiB();

  std::vector<fleet::Ownership> held;
  for (int t = 0; t < tables; ++t) {
    std::string ignored;
    held.push_back(*store->Claim("W" + std::to_string(t), "bench", 60s, ignored));
  }
  std::vector<double> latencies;
  latencies.reserve(static_cast<std::size_t>(tables) * static_cast<std::size_t>(writes));
  // A snapshot made afresh for every play, as an owner does.
  const double snapshotStart = ProcessorSeconds();
  std::size_t sizes = 0;
  constexpr int Snapshots = 2000;
  for (int i = 0; i < Snapshots; ++i) sizes += sample.Snapshot().size();
  if (sizes != snapshot.size() * Snapshots) return std::fprintf(stderr, "a table's snapshot changed unasked\n"), 1;
  const double snapshotSeconds = (ProcessorSeconds() - snapshotStart) / Snapshots;

  const double processorStart = ProcessorSeconds();
  const double natsStart = ChildrenProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (int w = 0; w < writes; ++w) {
    for (auto& ownership : held) {
      const auto t0 = std::chrono::steady_clock::now();
      if (store->Write(ownership, "bench", 60s, snapshot) != fleet::WriteResult::Written) {
        return std::fprintf(stderr, "a write was refused\n"), 1;
      }
      latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double writeProcessor = (ProcessorSeconds() - processorStart) / static_cast<double>(latencies.size());
  const double perPlay = writeProcessor + snapshotSeconds;
  const double natsPerWrite = (ChildrenProcessorSeconds() - natsStart) / static_cast<double>(latencies.size());
  std::printf("replicas %d, %d tables, %zu snapshot writes from one thread\n", replicas, tables, latencies.size());
  std::printf("  snapshot of a four-seat table after a whole match: %zu bytes\n", snapshot.size());
  std::printf("  writes per second: %.0f\n", static_cast<double>(latencies.size()) / seconds);
  std::printf("  write latency: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", Percentile(latencies, 0.5),
              Percentile(latencies, 0.99), Percentile(latencies, 1.0));
  std::printf("  memory per table owner (its table, snapshot and subscription): %.1f KiB\n",
              static_cast<double>(after - before) / tables);
  std::printf("  processor time per play on the owner: snapshot made %.1f us + written %.1f us\n",
              snapshotSeconds * 1e6, writeProcessor * 1e6);
  std::printf("  plays per owner core-second: %.0f; tables per core at one play each 2 s: %.0f\n",
              1 / perPlay, 2 / perPlay);
  std::printf("  NATS servers' processor time per write: %.1f us (all nodes)\n", natsPerWrite * 1e6);
  return 0;
}
