// vuzla-bench-server: the table server's load on one thread, over WebSocket on
// loopback. Tables of four people, each person a client of its table's driver
// thread, play for a few seconds; prints the plays a second, the time from a move
// sent to its play reaching all four seats (p50, p99), what a play sends, and the
// memory of idle tables. Then, as the reference, a plain Beast echo server on one
// thread with as many clients, each sending a move and waiting for it back.
//
//   vuzla-bench-server [--tables N] [--seconds S] [--idle N]
#include <algorithm>
#include <charconv>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <time.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>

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

// What a seat's driver reads of its views.
struct Seen {
  std::uint64_t Version = 0;
  bool Started = false;
  bool InPlay = false;
  int Turn = 0;
  int FirstCard = -1;  // the first card of the hand
};

struct Seat {
  std::unique_ptr<net::Client> Link;
  int Number = -1;
  Seen Last{};
};

std::atomic<long> messages{0}, bytes{0};  // what the seats were sent

// The whole number after the first key of text, or -1.
long long NumberAfter(std::string_view text, std::string_view key) {
  const auto at = text.find(key);
  if (at == std::string_view::npos) return -1;
  long long value = -1;
  const char* begin = text.data() + at + key.size();
  std::from_chars(begin, text.data() + text.size(), value);
  return value;
}

bool TrueAfter(std::string_view text, std::string_view key) {
  const auto at = text.find(key);
  return at != std::string_view::npos && text.substr(at + key.size()).starts_with("true");
}

// Reads seat's messages until its view reaches version; false when the link ends.
// The views are only scanned for the few fields the driver needs (the server writes
// them in a fixed form), and only the seat taken is decoded, so that the clients'
// work stays small beside the server's.
bool ReadTo(Seat& seat, std::uint64_t version) {
  while (seat.Last.Version < version || !seat.Last.Started) {
    const auto text = seat.Link->Receive();
    if (!text) return false;
    ++messages;
    bytes += static_cast<long>(text->size());
    if (text->starts_with("{\"kind\":\"view\"")) {
      seat.Last.Version = static_cast<std::uint64_t>(NumberAfter(*text, "\"version\":"));
      seat.Last.Started = TrueAfter(*text, "\"started\":");
      seat.Last.InPlay = TrueAfter(*text, "\"in_play\":");
      seat.Last.Turn = static_cast<int>(NumberAfter(*text, "\"turn\":"));
      seat.Last.FirstCard = static_cast<int>(NumberAfter(*text, "\"hand\":["));
    } else if (text->starts_with("{\"code\"")) {
      const auto in = net::DecodeServer(*text);
      if (!in.Message) return false;
      if (const auto* joined = std::get_if<net::JoinedMessage>(&*in.Message)) seat.Number = joined->Seat;
    }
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
    if (!seat.Link->Greet("Bench", net::Identity::Make())) return;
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
    turn->Link->Send(net::EncodeClient(net::MoveMessage{turn->Last.Version, turn->Last.FirstCard}));
    for (Seat& seat : seats) {
      if (!ReadTo(seat, latest + 1)) return;
    }
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    ++plays;
  }
  for (Seat& seat : seats) seat.Link->Close();
}

// The reference: a plain Beast WebSocket echo server on one thread, each message sent
// back as it came.
class EchoSession : public std::enable_shared_from_this<EchoSession> {
 public:
  explicit EchoSession(boost::asio::ip::tcp::socket socket) : ws_(std::move(socket)) {}
  void Start() {
    ws_.async_accept([self = shared_from_this()](boost::beast::error_code error) {
      if (!error) self->Read();
    });
  }

 private:
  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](boost::beast::error_code error, std::size_t) {
      if (error) return;
      self->ws_.text(self->ws_.got_text());
      self->ws_.async_write(self->buffer_.data(), [self](boost::beast::error_code failed, std::size_t) {
        if (failed) return;
        self->buffer_.consume(self->buffer_.size());
        self->Read();
      });
    });
  }
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
};

void EchoAccept(boost::asio::ip::tcp::acceptor& acceptor) {
  acceptor.async_accept([&acceptor](boost::beast::error_code error, boost::asio::ip::tcp::socket socket) {
    if (error) return;
    socket.set_option(boost::asio::ip::tcp::no_delay(true));
    std::make_shared<EchoSession>(std::move(socket))->Start();
    EchoAccept(acceptor);
  });
}

// One client of the echo server: a move-sized message and its echo, until the deadline.
void DriveEcho(unsigned short port, Clock::time_point deadline, std::vector<double>& latencies) {
  net::Client link(std::chrono::milliseconds(10000));
  if (!link.Connect("127.0.0.1", port)) return;
  const std::string move = net::EncodeClient(net::MoveMessage{123, 17});
  while (Clock::now() < deadline) {
    const auto sent = Clock::now();
    if (!link.Send(move) || !link.Receive()) return;
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
  }
  link.Close();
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
  std::printf("each play sent %.1f messages, %.0f bytes, to the four seats\n",
              static_cast<double>(messages.load()) / static_cast<double>(std::max(1L, plays.load())),
              static_cast<double>(bytes.load()) / static_cast<double>(std::max(1L, plays.load())));
  std::printf("idle tables: %d took %ld KiB, %.1f KiB each\n", idle, (after - before) / 1024,
              static_cast<double>(after - before) / 1024.0 / idle);

  // The reference, in the same run.
  boost::asio::io_context echoIo;
  boost::asio::ip::tcp::acceptor acceptor(echoIo, {boost::asio::ip::make_address("127.0.0.1"), 0});
  EchoAccept(acceptor);
  double echoSeconds = 0;
  std::thread echoThread([&echoIo, &echoSeconds] {
    echoIo.run();
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    echoSeconds = static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  });
  const auto echoStart = Clock::now();
  std::vector<std::vector<double>> echoes(static_cast<std::size_t>(tables));
  std::vector<std::thread> echoDrivers;
  for (int t = 0; t < tables; ++t) {
    echoDrivers.emplace_back(DriveEcho, acceptor.local_endpoint().port(), echoStart + std::chrono::seconds(seconds),
                             std::ref(echoes[static_cast<std::size_t>(t)]));
  }
  for (std::thread& driver : echoDrivers) driver.join();
  const double echoElapsed = std::chrono::duration<double>(Clock::now() - echoStart).count();
  boost::asio::post(echoIo, [&echoIo] { echoIo.stop(); });
  echoThread.join();
  std::vector<double> echoAll;
  for (const auto& some : echoes) echoAll.insert(echoAll.end(), some.begin(), some.end());
  const double echoRate = static_cast<double>(echoAll.size()) / echoElapsed;
  std::printf("reference, a plain Beast echo server on one thread, %d clients: %.0f round trips a second "
              "(%.0f a second of its processor time), p50 %.3f ms, p99 %.3f ms\n",
              tables, echoRate, static_cast<double>(echoAll.size()) / echoSeconds, Percentile(echoAll, 0.50),
              Percentile(echoAll, 0.99));
  std::printf("the table server's plays a second are %.0f %% of the echo server's round trips, and %.0f %% by "
              "processor time\n",
              100 * static_cast<double>(plays.load()) / elapsed / echoRate,
              100 * (static_cast<double>(plays.load()) / serverSeconds) /
                  (static_cast<double>(echoAll.size()) / echoSeconds));
  return 0;
}
