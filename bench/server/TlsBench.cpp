// vuzla-bench-tls: what TLS and the player's key cost a connection, over loopback, on
// one server thread. For a plain server and a TLS one (with a certificate made for
// the run): the time to connect, open the WebSocket, say hello and prove the key
// (p50, p99, and how many a second one after the other), then ping round trips on
// one open connection (p50, p99).
//
//   vuzla-bench-tls [--connections N] [--pings N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "net/Client.h"
#include "net/Identity.h"
#include "net/Protocol.h"
#include "net/Tls.h"
#include "server/Server.h"
#include "tests/ScratchFolder.h"
#include "tests/TestAuthority.h"

namespace {

using namespace vuzla;
using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Measures one server: plain when tls is empty.
bool Measure(const char* what, const net::TlsContext& serverTls, const net::TlsContext& clientTls, int connections,
             int pings) {
  boost::asio::io_context io;
  server::ServerOptions options;
  options.Tls = serverTls;
  options.Limits.Burst = 1e9;  // the pings come as fast as they are answered
  options.Limits.MessagesPerSecond = 1e9;
  server::Server listener(io, options);
  server::TableOptions table;
  table.Rules = server::RulesOf(RuleSet::Vuzla, 4, 0);
  listener.OpenTable(table);
  std::thread thread([&io] { io.run(); });
  const net::Identity identity = net::Identity::Make();

  std::vector<double> opened;
  const auto start = Clock::now();
  for (int i = 0; i < connections; ++i) {
    const auto begun = Clock::now();
    net::Client client(std::chrono::milliseconds(5000), {}, clientTls);
    if (!client.Connect("127.0.0.1", listener.Port()) || !client.Greet("Bench", identity) ||
        !client.Send(net::EncodeClient(net::PingMessage{1})) || !client.Receive()) {
      std::fprintf(stderr, "vuzla-bench-tls: %s\n", client.Error().c_str());
      return false;
    }
    opened.push_back(Millis(Clock::now() - begun));
    client.Close();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  std::vector<double> trips;
  net::Client client(std::chrono::milliseconds(5000), {}, clientTls);
  if (!client.Connect("127.0.0.1", listener.Port()) || !client.Greet("Bench", identity)) return false;
  for (int i = 0; i < pings; ++i) {
    const auto sent = Clock::now();
    if (!client.Send(net::EncodeClient(net::PingMessage{static_cast<std::uint64_t>(i)}))) return false;
    const auto answer = client.Receive();
    if (!answer) return false;
    trips.push_back(Millis(Clock::now() - sent));
  }
  client.Close();
  boost::asio::post(io, [&listener] { listener.Stop(); });
  thread.join();

  std::printf("%-5s connect, WebSocket, hello and proof: p50 %.3f ms, p99 %.3f ms, %.0f a second one after another\n",
              what, Percentile(opened, 0.5), Percentile(opened, 0.99), connections / seconds);
  std::printf("%-5s ping round trip on an open connection: p50 %.3f ms, p99 %.3f ms (%d)\n", what,
              Percentile(trips, 0.5), Percentile(trips, 0.99), pings);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int connections = 300, pings = 300;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--connections") == 0) connections = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--pings") == 0) pings = std::max(1, std::atoi(argv[i + 1]));
  }
  const testing::ScratchFolder scratch("vuzla-bench-tls");
  const testing::TestAuthority authority(scratch.File("authority"));
  const auto certificate = authority.Issue(scratch.File("server"), {{"127.0.0.1"}});
  std::string error;
  const net::TlsContext serverTls = net::ServerTls(certificate.CertificateFile, certificate.KeyFile, error);
  const net::TlsContext clientTls = serverTls ? net::ClientTls(authority.CertificateFile, error) : nullptr;
  if (!clientTls) {
    std::fprintf(stderr, "vuzla-bench-tls: %s\n", error.c_str());
    return 1;
  }
  if (!Measure("plain", nullptr, nullptr, connections, pings)) return 1;
  if (!Measure("TLS", serverTls, clientTls, connections, pings)) return 1;
  return 0;
}
