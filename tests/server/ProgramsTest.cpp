// vuzla-server and vuzla-bot as programs: headless players play whole matches at a
// server over loopback, and everyone's deal lines agree; the server alone plays the
// simulator's match.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;

// A program started with its standard output into a file.
class Program {
 public:
  Program(std::vector<std::string> args, const std::string& output) {
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The exit status, or -1 when it has not ended within limit (it is killed then).
  int Wait(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        done_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> DealLines(const std::vector<std::string>& lines) {
  std::vector<std::string> deals;
  for (const std::string& line : lines) {
    if (line.starts_with("{\"match\"")) deals.push_back(line);
  }
  return deals;
}

// The first line of the file, once the program has written it.
std::string FirstLine(const std::string& path, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto lines = Lines(path);
    if (!lines.empty()) return lines.front();
    std::this_thread::sleep_for(20ms);
  }
  return "";
}

TEST(Programs, BotsPlayWholeMatchesAtAServerAndAgreeOnEveryDeal) {
  const vuzla::testing::ScratchFolder scratch("server-programs");
  struct Case {
    const char* Rules;
    int Players;
    int Bots;
    const char* Strength;
  };
  const Case cases[] = {{"vuzla", 4, 2, "normal"}, {"zing", 2, 2, "hard"}, {"pishti", 4, 4, "easy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Rules);
    const std::string record = scratch.File(std::string(c.Rules) + ".jsonl");
    const std::string ready = scratch.File(std::string(c.Rules) + ".out");
    Program server({VUZLA_SERVER, "--port", "0", "--rules", c.Rules, "--players", std::to_string(c.Players),
                    "--people", std::to_string(c.Bots), "--matches", "1", "--seed", "21", "--strength", "normal",
                    "--record", record},
                   ready);
    const std::string line = FirstLine(ready, 30s);
    char code[32] = {};
    unsigned port = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "table %31s on port %u", code, &port), 2) << line;

    std::vector<std::unique_ptr<Program>> bots;
    for (int b = 0; b < c.Bots; ++b) {
      bots.push_back(std::make_unique<Program>(
          std::vector<std::string>{VUZLA_BOT, "--connect", "127.0.0.1:" + std::to_string(port), "--code", code,
                                   "--strength", c.Strength, "--name", "Bot" + std::to_string(b), "--seed",
                                   std::to_string(b + 1), "--timeout", "120"},
          scratch.File(std::string(c.Rules) + "-bot" + std::to_string(b) + ".out")));
    }
    for (auto& bot : bots) EXPECT_EQ(bot->Wait(150s), 0);
    EXPECT_EQ(server.Wait(30s), 0);

    const auto expected = DealLines(Lines(record));
    ASSERT_FALSE(expected.empty());
    EXPECT_NE(expected.back().find("\"result\":\"We"), std::string::npos) << expected.back();
    for (int b = 0; b < c.Bots; ++b) {
      EXPECT_EQ(DealLines(Lines(scratch.File(std::string(c.Rules) + "-bot" + std::to_string(b) + ".out"))), expected)
          << "bot " << b;
    }
  }
}

TEST(Programs, ComputersAloneWriteTheRecordOfAWholeMatch) {
  const vuzla::testing::ScratchFolder scratch("server-computers");
  const std::string out = scratch.File("out.jsonl");
  Program server({VUZLA_SERVER, "--computers-only", "--seed", "8", "--players", "2"}, out);
  ASSERT_EQ(server.Wait(60s), 0);
  const auto lines = Lines(out);
  const auto deals = DealLines(lines);
  ASSERT_FALSE(deals.empty());
  EXPECT_NE(deals.back().find("\"result\":\"We"), std::string::npos) << deals.back();
  // A start before each deal and its 48 plays: the pack less the four opening cards.
  std::size_t plays = 0, starts = 0;
  for (const std::string& line : lines) {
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
    Program program(bad, scratch.File("bad.out"));
    EXPECT_EQ(program.Wait(10s), 2) << bad[1] << " " << bad[2];
  }
}

}  // namespace
