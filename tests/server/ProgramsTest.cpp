// vuzla-server and vuzla-bot as programs: headless players play whole matches at a
// server over loopback, and everyone's deal lines agree; the server alone plays the
// simulator's match.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/Program.h"
#include "tests/ScratchFolder.h"
#include "tests/TestAuthority.h"

namespace {

using namespace std::chrono_literals;

using vuzla::testing::FirstLine;
using vuzla::testing::Lines;
using vuzla::testing::Program;

// Keeps only the lines that open as a deal object, so the start and play lines that share a record
// with them stay out of the comparisons.
std::vector<std::string> DealLines(const std::vector<std::string>& lines) {
  return vuzla::testing::LinesOf(lines, "{\"match\"");
}

TEST(Programs, BotsPlayWholeMatchesAtAServerAndAgreeOnEveryDeal) {
  const vuzla::testing::ScratchFolder scratch("server-programs");
  struct Case {
    const char* Rules;
    int Players;
    int Bots;
    const char* Strength;
    const char* Computers;  // Expert decides over slices, between the server's other work
  };
  // The first and last cases leave seats for the server's own computers, 4 - 2 = 2 and 2 - 1 = 1;
  // the other two put a bot in every seat.
  const Case cases[] = {{"vuzla", 4, 2, "normal", "normal"},
                        {"zing", 2, 2, "hard", "normal"},
                        {"pishti", 4, 4, "easy", "normal"},
                        {"zing", 2, 1, "normal", "expert"}};
  for (const Case& c : cases) {
    // Two cases play zing, so the rules alone would give both the same files; with the computers'
    // strength added the names are zing-normal and zing-expert.
    const std::string name = std::string(c.Rules) + "-" + c.Computers;
    SCOPED_TRACE(name);
    const std::string record = scratch.File(name + ".jsonl");
    const std::string ready = scratch.File(name + ".out");
    // Port 0 leaves the choice of port to the system, so the number is known only from what the
    // server prints into the ready file.
    Program server({VUZLA_SERVER, "--port", "0", "--rules", c.Rules, "--players", std::to_string(c.Players),
                    "--people", std::to_string(c.Bots), "--matches", "1", "--seed", "21", "--strength", c.Computers,
                    "--record", record},
                   ready);
    // The bots need both the port and the table's code, so this line has to be read before any of
    // them can be started.
    const std::string line = FirstLine(ready, 30s);
    // The width in %31s leaves the last of the 32 bytes for the terminating zero. A result of 2
    // means that both the code and the port were read.
    char code[32] = {};
    unsigned port = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "table %31s on port %u", code, &port), 2) << line;

    // All the bots are started in one loop and waited for in another, so that they are at the
    // table together; a wait inside the first loop would hold back the bots that the match still
    // needs.
    std::vector<std::unique_ptr<Program>> bots;
    for (int b = 0; b < c.Bots; ++b) {
      bots.push_back(std::make_unique<Program>(
          std::vector<std::string>{VUZLA_BOT, "--connect", "127.0.0.1:" + std::to_string(port), "--code", code,
                                   "--strength", c.Strength, "--name", "Bot" + std::to_string(b), "--seed",
                                   std::to_string(b + 1), "--timeout", "120"},
          scratch.File(name + "-bot" + std::to_string(b) + ".out")));
    }
    // The wait is longer than the bots' own timeout of 120, so a stuck bot gives up by itself
    // first and shows it in its exit code. The server ends unasked after its single match.
    for (auto& bot : bots) EXPECT_EQ(bot->Wait(150s), 0);
    EXPECT_EQ(server.Wait(30s), 0);

    // The record is read only once the server has exited, when nothing more can be written to it.
    // An empty list would make back() invalid, and would also equal the list of a bot that printed
    // nothing.
    const auto expected = DealLines(Lines(record));
    ASSERT_FALSE(expected.empty());
    // The pattern has no closing quote, so it accepts any result that begins with We: the last
    // deal must carry a match result, whichever it is.
    EXPECT_NE(expected.back().find("\"result\":\"We"), std::string::npos) << expected.back();
    for (int b = 0; b < c.Bots; ++b) {
      // Whole lines are compared in order, so a bot that missed a deal, saw one twice or read a
      // different score fails here.
      EXPECT_EQ(DealLines(Lines(scratch.File(name + "-bot" + std::to_string(b) + ".out"))), expected)
          << "bot " << b;
    }
  }
}

TEST(Programs, BotsPlayAWholeMatchOverTlsAndRefuseAnUnknownAuthority) {
  const vuzla::testing::ScratchFolder scratch("server-tls-programs");
  const vuzla::testing::TestAuthority authority(scratch.File("authority"));
  const auto certificate = authority.Issue(scratch.File("server"), {{"127.0.0.1"}});
  const std::string record = scratch.File("record.jsonl"), ready = scratch.File("server.out");
  Program server({VUZLA_SERVER, "--port", "0", "--players", "2", "--people", "2", "--matches", "1", "--seed", "4",
                  "--record", record, "--tls-cert", certificate.CertificateFile, "--tls-key", certificate.KeyFile},
                 ready);
  const std::string line = FirstLine(ready, 30s);
  char code[32] = {};
  unsigned port = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "table %31s on port %u", code, &port), 2) << line;
  const std::string address = "127.0.0.1:" + std::to_string(port);

  // Neither a plain player nor one that trusts only the system's authorities sits down.
  for (const char* tls : {"plain", "--tls"}) {
    // The word plain is only a label for the loop and is never passed on; that player simply gets
    // no TLS option.
    std::vector<std::string> args{VUZLA_BOT, "--connect", address, "--code", code, "--timeout", "20"};
    if (std::string(tls) == "--tls") args.push_back(tls);
    // Each stranger runs to its end before the two real bots start. Both seats are kept for
    // people, so a stranger that got in would take one of theirs.
    Program stranger(args, scratch.File("stranger.out"));
    // Exit code 1 is a failed run; a refused command line would give 2, so this also shows that
    // the options themselves were understood.
    EXPECT_EQ(stranger.Wait(30s), 1) << tls;
  }
  std::vector<std::unique_ptr<Program>> bots;
  for (int b = 0; b < 2; ++b) {
    bots.push_back(std::make_unique<Program>(
        std::vector<std::string>{VUZLA_BOT, "--connect", address, "--code", code, "--tls-ca", authority.CertificateFile,
                                 "--seed", std::to_string(b + 1), "--timeout", "120"},
        scratch.File("bot" + std::to_string(b) + ".out")));
  }
  for (auto& bot : bots) EXPECT_EQ(bot->Wait(150s), 0);
  EXPECT_EQ(server.Wait(30s), 0);
  const auto expected = DealLines(Lines(record));
  ASSERT_FALSE(expected.empty());
  EXPECT_NE(expected.back().find("\"result\":\"We"), std::string::npos) << expected.back();
  for (int b = 0; b < 2; ++b) EXPECT_EQ(DealLines(Lines(scratch.File("bot" + std::to_string(b) + ".out"))), expected);
}

TEST(Programs, ComputersAloneWriteTheSimulatorsDealsOnTheRules) {
  const vuzla::testing::ScratchFolder scratch("server-oracle");
  struct Case {
    const char* Rules;
    const char* Players;
    const char* Target;
    const char* Strength;
    const char* Seed;
  };
  // The six cases cover each rule set with two and with four players, and use each of the three
  // strengths twice.
  const Case cases[] = {{"vuzla", "4", "150", "normal", "12"}, {"vuzla", "2", "100", "easy", "13"},
                        {"pishti", "4", "200", "hard", "14"},  {"pishti", "2", "100", "normal", "15"},
                        {"zing", "4", "100", "easy", "16"},    {"zing", "2", "100", "hard", "17"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Rules) + " " + c.Players + " " + c.Strength);
    const std::string record = scratch.File("record.jsonl"), sim = scratch.File("sim.jsonl");
    Program server({VUZLA_SERVER, "--computers-only", "--seed", c.Seed, "--rules", c.Rules, "--players", c.Players,
                    "--target", c.Target, "--strength", c.Strength, "--record", record},
                   scratch.File("server.out"));
    ASSERT_EQ(server.Wait(60s), 0);
    const auto deals = DealLines(Lines(record));
    ASSERT_FALSE(deals.empty());
    EXPECT_NE(deals.back().find("\"result\":\"We"), std::string::npos) << deals.back();
    // The simulator is told how many deals to play, so the lengths agree even if the server
    // stopped too early; the check for a result in the last deal covers that. The server has one
    // strength for all seats, hence the same value for both sides.
    Program simulator({VUZLA_SIM, "--rules-only", "--seed", c.Seed, "--variant", c.Rules, "--players", c.Players,
                       "--target", c.Target, "--we", c.Strength, "--they", c.Strength, "--deals",
                       std::to_string(deals.size())},
                      sim);
    ASSERT_EQ(simulator.Wait(60s), 0);
    // The simulator's output is compared unfiltered, so it must consist of deal lines and nothing
    // else.
    EXPECT_EQ(Lines(sim), deals);
  }
}

TEST(Programs, ComputersAloneWriteTheRecordOfAWholeMatch) {
  const vuzla::testing::ScratchFolder scratch("server-computers");
  const std::string out = scratch.File("out.jsonl");
  // Without --record the record goes to the program's own output, which is caught in the file
  // given here.
  Program server({VUZLA_SERVER, "--computers-only", "--seed", "8", "--players", "2"}, out);
  ASSERT_EQ(server.Wait(60s), 0);
  const auto lines = Lines(out);
  const auto deals = DealLines(lines);
  ASSERT_FALSE(deals.empty());
  EXPECT_NE(deals.back().find("\"result\":\"We"), std::string::npos) << deals.back();
  // A start before each deal and its 48 plays: the pack less the four opening cards.
  std::size_t plays = 0, starts = 0;
  for (const std::string& line : lines) {
    // The bool that starts_with returns adds 1 for a match and 0 otherwise.
    plays += line.starts_with("{\"play\"");
    starts += line.starts_with("{\"start\"");
  }
  EXPECT_EQ(starts, deals.size());
  EXPECT_EQ(plays, 48 * deals.size());

  // Bad command lines are refused with the usage.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{VUZLA_SERVER, "--players", "3"},
                                              {VUZLA_SERVER, "--rules", "poker"},
                                              {VUZLA_SERVER, "--people", "4", "--players", "2"},
                                              {VUZLA_SERVER, "--table", "ab_c"},
                                              {VUZLA_BOT, "--code", "ABCDEF"},
                                              {VUZLA_BOT, "--connect", "127.0.0.1", "--code", "ABCDEF"},
                                              {VUZLA_BOT, "--connect", "127.0.0.1:1", "--code", "AB", "--strength", "expert"}}) {
    // Each list is a whole command line with the program first, so bad[1] and bad[2] in the
    // failure message are its first option and value; a new entry needs at least those three
    // strings.
    Program program(bad, scratch.File("bad.out"));
    EXPECT_EQ(program.Wait(10s), 2) << bad[1] << " " << bad[2];
  }
}

}  // namespace
