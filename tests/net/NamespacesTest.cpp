// Servers and headless players as separate processes, each in a network namespace of
// its own on one bridge: many tables over slow and lossy links, a link cut for longer
// than the grace period, a player killed outright. Every seat and the server must
// agree on every deal, and the server's record played again on a match must give it
// again. Skipped, with the reason, where the machine cannot make namespaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/Match.h"
#include "server/Table.h"
#include "tests/Program.h"
#include "tests/ScratchFolder.h"
#include "tests/net/TestNetwork.h"

namespace vuzla::testing {
namespace {

using namespace std::chrono_literals;

const std::string DealPrefix = "{\"match\"";
const std::string BackPrefix = "{\"back\"";

// The record of a table played again on a match: the deal lines it gives, and the
// seat and hand of each person given their seat back; why it could not be, if so.
struct Replayed {
  std::vector<std::string> Deals;
  std::vector<std::string> Backs;
  std::string Error;
};

std::string HandLine(const Match& match, int seat) {
  std::string line = "{\"back\":{\"seat\":" + std::to_string(seat) + ",\"hand\":[";
  const auto hand = match.HandOf(seat);
  for (std::size_t i = 0; i < hand.size(); ++i) line += (i > 0 ? "," : "") + std::to_string(int(hand[i]));
  return line + "]}}";
}

Replayed Replay(const std::vector<std::string>& record, const MatchRules& rules) {
  Replayed replayed;
  Match match(rules);
  int matchNumber = 0, dealNumber = 0, target = 0;
  for (const std::string& line : record) {
    unsigned long long words[4] = {};
    int seat = 0, card = 0;
    if (std::sscanf(line.c_str(), "{\"start\":{\"match\":%d,\"deal\":%d,\"engine\":[\"%llu\",\"%llu\",\"%llu\",\"%llu\"]}}",
                    &matchNumber, &dealNumber, &words[0], &words[1], &words[2], &words[3]) == 6) {
      Random engine(0);
      engine.Restore({words[0], words[1], words[2], words[3]});
      auto draw = [&engine] { return engine.Unit(); };
      match.StartDeal(draw);
      target = match.MatchTarget();
    } else if (std::sscanf(line.c_str(), "{\"play\":{\"seat\":%d,\"card\":%d}}", &seat, &card) == 2) {
      if (!match.TryPlayCard(seat, card).Played()) {
        replayed.Error = "the match refuses " + line;
        return replayed;
      }
    } else if (std::sscanf(line.c_str(), "{\"back\":{\"seat\":%d", &seat) == 1) {
      replayed.Backs.push_back(HandLine(match, seat));
    } else if (line.starts_with(DealPrefix)) {
      replayed.Deals.push_back(server::DealLine(match, matchNumber, dealNumber, match.FirstSeat(), target));
    }
  }
  return replayed;
}

// Milliseconds from each play's move sent to the last of the table's seats being told
// of it, from the players' timing lines.
std::vector<double> PlayToAllSeats(const std::vector<std::vector<std::string>>& timings, int seats) {
  struct Play {
    long long Sent = 0, Told = 0;
    int Seats = 0;
  };
  std::map<unsigned long long, Play> plays;
  for (const auto& lines : timings) {
    for (const std::string& line : lines) {
      unsigned long long version = 0;
      long long nanos = 0;
      int seat = 0;
      if (std::sscanf(line.c_str(), "seen %llu %d %lld", &version, &seat, &nanos) == 3) {
        Play& play = plays[version];
        play.Told = std::max(play.Told, nanos);
        ++play.Seats;
      } else if (std::sscanf(line.c_str(), "moved %llu %lld", &version, &nanos) == 2) {
        plays[version].Sent = nanos;
      }
    }
  }
  std::vector<double> millis;
  for (const auto& [version, play] : plays) {
    if (play.Sent > 0 && play.Seats == seats) millis.push_back(static_cast<double>(play.Told - play.Sent) / 1e6);
  }
  std::sort(millis.begin(), millis.end());
  return millis;
}

double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
}

// One table server in its host: started, and its code and port once it is ready.
struct ServerAt {
  std::unique_ptr<Program> Process;
  std::string Code;
  std::string Address;  // HOST:PORT
  std::string Record;
  std::string Output;  // its first line says where it listens
  MatchRules Rules{};
};

// Starts the server without waiting for it: several start at once, then each is waited
// for with AwaitServer.
ServerAt LaunchServer(const TestHost& host, const ScratchFolder& scratch, const std::string& name,
                      const char* rules, int target, int seed, std::vector<std::string> more = {}) {
  ServerAt server;
  server.Record = scratch.File(name + ".jsonl");
  server.Rules = server::RulesOf(*net::RuleSetOfWord(rules), 4, target);
  std::vector<std::string> args{VUZLA_SERVER, "--listen", host.Address, "--port", "0", "--rules", rules,
                                "--players", "4", "--people", "4", "--matches", "1", "--target",
                                std::to_string(target), "--seed", std::to_string(seed), "--record", server.Record};
  args.insert(args.end(), more.begin(), more.end());
  server.Output = scratch.File(name + ".out");
  server.Process = std::make_unique<Program>(host.Run(args), server.Output);
  return server;
}

// Waits until the server says its code and port.
void AwaitServer(const TestHost& host, ServerAt& server) {
  const std::string line = FirstLine(server.Output, 30s);
  char code[32] = {};
  unsigned port = 0;
  if (std::sscanf(line.c_str(), "table %31s on port %u", code, &port) == 2) {
    server.Code = code;
    server.Address = host.Address + ":" + std::to_string(port);
  }
}

ServerAt StartServer(const TestHost& host, const ScratchFolder& scratch, const std::string& name,
                     const char* rules, int target, int seed, std::vector<std::string> more = {}) {
  ServerAt server = LaunchServer(host, scratch, name, rules, target, seed, std::move(more));
  AwaitServer(host, server);
  return server;
}

// A headless player in its host; its deal lines to NAME.out, its timings to NAME.times.
std::unique_ptr<Program> StartBot(const TestHost& host, const ScratchFolder& scratch, const std::string& name,
                                  const ServerAt& server, int seat, std::vector<std::string> more = {}) {
  std::vector<std::string> args{VUZLA_BOT, "--connect", server.Address, "--code", server.Code, "--seat",
                                std::to_string(seat), "--name", name, "--seed", std::to_string(seat + 1),
                                "--timings", scratch.File(name + ".times"), "--timeout", "300"};
  args.insert(args.end(), more.begin(), more.end());
  return std::make_unique<Program>(host.Run(args), scratch.File(name + ".out"));
}

#define SKIP_WITHOUT_NAMESPACES()                                          \
  if (const std::string why = TestNetwork::Unavailable(); !why.empty()) { \
    GTEST_SKIP() << why;                                                    \
  }

TEST(Namespaces, ManyTablesOverSlowAndLossyLinksAgreeOnEveryDeal) {
  SKIP_WITHOUT_NAMESPACES();
  const ScratchFolder scratch("net-tables");
  TestNetwork network;
  const TestHost serverHost = network.AddHost(false);
  constexpr int Tables = 25;
  const char* ruleSets[] = {"vuzla", "pishti", "zing"};
  const int targets[] = {20, 15, 15};  // a deal or two

  const auto start = std::chrono::steady_clock::now();
  std::vector<ServerAt> servers;
  for (int t = 0; t < Tables; ++t) {
    servers.push_back(LaunchServer(serverHost, scratch, "table" + std::to_string(t), ruleSets[t % 3], targets[t % 3],
                                   100 + t));
  }
  for (int t = 0; t < Tables; ++t) {
    AwaitServer(serverHost, servers[static_cast<std::size_t>(t)]);
    ASSERT_FALSE(servers[static_cast<std::size_t>(t)].Code.empty()) << "table " << t << " did not open";
  }
  // A quarter of the links slow and lossy: one seat a table, at a different seat.
  std::vector<bool> slow;
  for (int t = 0; t < Tables; ++t) {
    for (int seat = 0; seat < 4; ++seat) slow.push_back(seat == t % 4);
  }
  const std::vector<TestHost> hosts = network.AddHosts(slow);
  std::vector<std::unique_ptr<Program>> bots;
  for (int t = 0; t < Tables; ++t) {
    for (int seat = 0; seat < 4; ++seat) {
      bots.push_back(StartBot(hosts[static_cast<std::size_t>(t * 4 + seat)], scratch,
                              "t" + std::to_string(t) + "s" + std::to_string(seat), servers[static_cast<std::size_t>(t)],
                              seat));
    }
  }
  const auto started = std::chrono::steady_clock::now();
  for (std::size_t b = 0; b < bots.size(); ++b) EXPECT_EQ(bots[b]->Wait(300s), 0) << "bot " << b;
  std::printf("the network of %zu hosts made and its programs started in %.1f s, the matches played %.1f s later\n",
              bots.size() + 1, std::chrono::duration<double>(started - start).count(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());

  std::vector<std::vector<std::string>> timings;
  for (int t = 0; t < Tables; ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    ServerAt& server = servers[static_cast<std::size_t>(t)];
    EXPECT_EQ(server.Process->Wait(30s), 0);
    const auto record = Lines(server.Record);
    const auto deals = LinesOf(record, DealPrefix);
    ASSERT_FALSE(deals.empty());
    EXPECT_NE(deals.back().find("\"result\":\"We"), std::string::npos) << deals.back();
    for (int seat = 0; seat < 4; ++seat) {
      const std::string name = "t" + std::to_string(t) + "s" + std::to_string(seat);
      EXPECT_EQ(LinesOf(Lines(scratch.File(name + ".out")), DealPrefix), deals) << "seat " << seat;
      timings.push_back(Lines(scratch.File(name + ".times")));
    }
    const Replayed replayed = Replay(record, server.Rules);
    EXPECT_EQ(replayed.Error, "");
    EXPECT_EQ(replayed.Deals, deals);
  }
  std::vector<double> all;
  for (std::size_t t = 0; t < timings.size(); t += 4) {
    const std::vector<std::vector<std::string>> table(timings.begin() + static_cast<long>(t),
                                                      timings.begin() + static_cast<long>(t + 4));
    const auto some = PlayToAllSeats(table, 4);
    all.insert(all.end(), some.begin(), some.end());
  }
  std::sort(all.begin(), all.end());
  EXPECT_FALSE(all.empty());
  std::printf("%d tables, a quarter of the links 80 +- 20 ms each way with 5 %% loss: %zu plays, play to all "
              "four seats p50 %.1f ms, p99 %.1f ms\n",
              Tables, all.size(), Percentile(all, 0.50), Percentile(all, 0.99));
}

// The server and four players, one of them on host cut: the grace and the idle times
// short, the players at a person's pace so that the match outlasts the cut.
struct DropTable {
  TestNetwork Network;
  TestHost ServerHost;
  std::vector<TestHost> Hosts;
  ServerAt Server;
  std::vector<std::unique_ptr<Program>> Bots;

  DropTable(const ScratchFolder& scratch, int target, int seed) {
    ServerHost = Network.AddHost(false);
    Server = StartServer(ServerHost, scratch, "server", "vuzla", target, seed, {"--grace", "3", "--idle", "3"});
    for (int seat = 0; seat < 4; ++seat) {
      Hosts.push_back(Network.AddHost(false));
      Bots.push_back(StartBot(Hosts.back(), scratch, "seat" + std::to_string(seat), Server, seat,
                              {"--think", "100", "--idle", "3", "--return", "60"}));
    }
  }
  // Waits until the record holds plays; false after limit.
  bool WaitForPlays(std::size_t plays, std::chrono::seconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (LinesOf(Lines(Server.Record), "{\"play\"").size() >= plays) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  // Waits until the computer has taken seat and played for it; false after limit.
  bool WaitForComputerPlay(int seat, std::chrono::seconds limit) const {
    const std::string seatLine = "\"seat\":" + std::to_string(seat);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      const auto record = Lines(Server.Record);
      const auto taken = std::find(record.begin(), record.end(), "{\"computer\":{" + seatLine + "}}");
      if (std::any_of(taken, record.end(), [&](const std::string& l) { return l.starts_with("{\"play\":{" + seatLine); })) {
        return true;
      }
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
};

TEST(Namespaces, ACutLinkGoesToTheComputerAndTheSeatComesBackWithItsHand) {
  SKIP_WITHOUT_NAMESPACES();
  const ScratchFolder scratch("net-cut");
  DropTable table(scratch, 300, 31);  // a match that outlasts the cut
  ASSERT_FALSE(table.Server.Code.empty());
  constexpr int Cut = 1;
  ASSERT_TRUE(table.WaitForPlays(20, 120s));
  table.Network.Cut(table.Hosts[Cut]);
  // Cut until the grace period is over and the computer has played the seat.
  ASSERT_TRUE(table.WaitForComputerPlay(Cut, 120s));
  table.Network.Mend(table.Hosts[Cut]);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(table.Bots[static_cast<std::size_t>(seat)]->Wait(300s), 0) << seat;
  EXPECT_EQ(table.Server.Process->Wait(30s), 0);

  const auto record = Lines(table.Server.Record);
  const auto deals = LinesOf(record, DealPrefix);
  ASSERT_FALSE(deals.empty());
  EXPECT_NE(deals.back().find("\"result\":\"We"), std::string::npos) << deals.back();
  // The computer played the seat between the grace period and the return, and the
  // seat was given back with the hand the match had for it.
  const std::string seatLine = "\"seat\":" + std::to_string(Cut);
  const auto taken = std::find(record.begin(), record.end(), "{\"computer\":{" + seatLine + "}}");
  ASSERT_NE(taken, record.end());
  const auto back = std::find_if(taken, record.end(), [](const std::string& l) { return l.starts_with(BackPrefix); });
  ASSERT_NE(back, record.end());
  EXPECT_TRUE(std::any_of(taken, back, [&](const std::string& l) { return l.starts_with("{\"play\":{" + seatLine); }));
  EXPECT_TRUE(std::any_of(back, record.end(), [&](const std::string& l) { return l.starts_with("{\"play\":{" + seatLine); }));
  const Replayed replayed = Replay(record, table.Server.Rules);
  EXPECT_EQ(replayed.Error, "");
  EXPECT_EQ(replayed.Deals, deals);
  ASSERT_EQ(replayed.Backs.size(), 1u);
  EXPECT_EQ(*back, replayed.Backs[0]);
  const auto cutOut = Lines(scratch.File("seat" + std::to_string(Cut) + ".out"));
  EXPECT_EQ(LinesOf(cutOut, BackPrefix), replayed.Backs);

  // The others saw every deal; the cut seat saw the last one and no deal unlike the server's.
  for (int seat = 0; seat < 4; ++seat) {
    const auto seen = LinesOf(Lines(scratch.File("seat" + std::to_string(seat) + ".out")), DealPrefix);
    if (seat != Cut) {
      EXPECT_EQ(seen, deals) << seat;
      continue;
    }
    // Its lines count the deals it saw begin: the deals played while it was away
    // are not counted in them.
    const auto unnumbered = [](std::string line) { return line.substr(line.find("\"variant\"")); };
    std::vector<std::string> all;
    std::transform(deals.begin(), deals.end(), std::back_inserter(all), unnumbered);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(unnumbered(seen.back()), all.back());
    for (const std::string& deal : seen) EXPECT_NE(std::find(all.begin(), all.end(), unnumbered(deal)), all.end()) << deal;
  }
}

TEST(Namespaces, AKilledPlayersSeatIsPlayedToTheEndByTheComputer) {
  SKIP_WITHOUT_NAMESPACES();
  const ScratchFolder scratch("net-kill");
  DropTable table(scratch, 100, 32);
  ASSERT_FALSE(table.Server.Code.empty());
  constexpr int Killed = 2;
  ASSERT_TRUE(table.WaitForPlays(20, 120s));
  table.Bots[Killed]->Kill();
  for (int seat = 0; seat < 4; ++seat) {
    if (seat != Killed) {
      EXPECT_EQ(table.Bots[static_cast<std::size_t>(seat)]->Wait(300s), 0) << seat;
    }
  }
  EXPECT_EQ(table.Server.Process->Wait(30s), 0);

  const auto record = Lines(table.Server.Record);
  const auto deals = LinesOf(record, DealPrefix);
  ASSERT_FALSE(deals.empty());
  EXPECT_NE(deals.back().find("\"result\":\"We"), std::string::npos) << deals.back();
  EXPECT_NE(std::find(record.begin(), record.end(), "{\"computer\":{\"seat\":" + std::to_string(Killed) + "}}"),
            record.end());
  EXPECT_TRUE(LinesOf(record, BackPrefix).empty());
  const Replayed replayed = Replay(record, table.Server.Rules);
  EXPECT_EQ(replayed.Error, "");
  EXPECT_EQ(replayed.Deals, deals);
  for (int seat = 0; seat < 4; ++seat) {
    if (seat != Killed) {
      EXPECT_EQ(LinesOf(Lines(scratch.File("seat" + std::to_string(seat) + ".out")), DealPrefix), deals) << seat;
    }
  }
}

}  // namespace
}  // namespace vuzla::testing
