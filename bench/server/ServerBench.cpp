// vuzla-bench-server: the table server's load on one thread, over WebSocket on
// loopback. Tables of four people, each person a client of its table's driver
// thread, play for a few seconds; prints the plays a second, the time from a move
// sent to its play reaching all four seats (p50, p99), and the memory of idle tables.
//
//   vuzla-bench-server [--tables N] [--seconds S] [--idle N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <time.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "net/Client.h"
#include "net/Protocol.h"
#include "server/Server.h"

namespace {

using namespace vuzla;
using Clock = std::chrono::steady_clock;

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

struct Seat {
  std::unique_ptr<net::Client> Link;
  int Number = -1;
  net::SeenTable Last{};
};

// Reads seat's messages until its view reaches version; false when the link ends.
bool ReadTo(Seat& seat, std::uint64_t version) {
  while (seat.Last.Version < version || !seat.Last.Started) {
    const auto text = seat.Link->Receive();
    if (!text) return false;
    const auto in = net::DecodeServer(*text);
    if (!in.Message) return false;
    if (const auto* view = std::get_if<net::ViewMessage>(&*in.Message)) seat.Last = view->View;
    if (const auto* joined = std::get_if<net::JoinedMessage>(&*in.Message)) seat.Number = joined->Seat;
  }
  return true;
}

// One table's four people, played from one thread until the deadline: each move's
// latency is the time until all four seats have the view after it.
void Drive(unsigned short port, const std::string& code, Clock::time_point deadline, std::vector<double>& latencies,
           std::atomic<long>& plays) {
  std::vector<Seat> seats(4);
  for (Seat& seat : seats) {
    seat.Link = std::make_unique<net::Client>(std::chrono::milliseconds(10000));
    if (!seat.Link->Connect("127.0.0.1", port)) return;
    seat.Link->Send(net::EncodeClient(net::HelloMessage{net::ProtocolVersion, "Bench"}));
    seat.Link->Send(net::EncodeClient(net::JoinMessage{code, "", std::nullopt}));
  }
  for (Seat& seat : seats) {
    if (!ReadTo(seat, 1)) return;
  }
  while (Clock::now() < deadline) {
    std::uint64_t latest = 0;
    for (const Seat& seat : seats) latest = std::max(latest, seat.Last.Version);
    for (Seat& seat : seats) {
      if (!ReadTo(seat, latest)) return;
    }
    Seat* turn = nullptr;
    for (Seat& seat : seats) {
      if (seat.Last.InPlay && seat.Last.Turn == seat.Number) turn = &seat;
    }
    if (turn == nullptr) {
      for (Seat& seat : seats) {
        if (!ReadTo(seat, latest + 1)) return;
      }
      continue;
    }
    const auto sent = Clock::now();
    turn->Link->Send(net::EncodeClient(net::MoveMessage{turn->Last.Version, turn->Last.View.Hand[0]}));
    for (Seat& seat : seats) {
      if (!ReadTo(seat, latest + 1)) return;
    }
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    ++plays;
  }
  for (Seat& seat : seats) seat.Link->Close();
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int tables = 16, seconds = 3, idle = 2000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--tables") == 0) tables = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--idle") == 0) idle = std::max(1, std::atoi(argv[i + 1]));
  }

  boost::asio::io_context io;
  server::ServerOptions options;
  options.MaxConnections = static_cast<std::size_t>(tables) * 4 + 16;
  server::Server listener(io, options);
  server::TableOptions table;
  table.Rules = server::RulesOf(RuleSet::Vuzla, 4, 0);
  table.People = 4;
  std::vector<std::string> codes;
  for (int t = 0; t < tables; ++t) codes.push_back(listener.OpenTable(table));

  // Idle tables: open, never joined.
  const long before = ResidentBytes();
  for (int t = 0; t < idle; ++t) listener.OpenTable(table);
  const long after = ResidentBytes();

  double serverSeconds = 0;  // the server thread's processor time
  std::thread serverThread([&io, &serverSeconds] {
    io.run();
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    serverSeconds = static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  });
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(seconds);
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(tables));
  std::atomic<long> plays{0};
  std::vector<std::thread> drivers;
  for (int t = 0; t < tables; ++t) {
    drivers.emplace_back(Drive, listener.Port(), codes[static_cast<std::size_t>(t)], deadline,
                         std::ref(latencies[static_cast<std::size_t>(t)]), std::ref(plays));
  }
  for (std::thread& driver : drivers) driver.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  boost::asio::post(io, [&listener] { listener.Stop(); });
  serverThread.join();

  std::vector<double> all;
  for (const auto& some : latencies) all.insert(all.end(), some.begin(), some.end());
  std::printf("tables %d, seconds %.2f, plays %ld: %.0f plays a second on one server thread, each to 4 seats\n",
              tables, elapsed, plays.load(), static_cast<double>(plays.load()) / elapsed);
  std::printf("server thread busy %.0f %% of the run (%.0f plays a second of its processor time)\n",
              100 * serverSeconds / elapsed, static_cast<double>(plays.load()) / serverSeconds);
  std::printf("move to all four seats: p50 %.3f ms, p99 %.3f ms\n", Percentile(all, 0.50), Percentile(all, 0.99));
  std::printf("idle tables: %d took %ld KiB, %.1f KiB each\n", idle, (after - before) / 1024,
              static_cast<double>(after - before) / 1024.0 / idle);
  return 0;
}
