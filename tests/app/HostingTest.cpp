// The table the game hosts for friends, as a friend on the network meets it: in a
// network of the test's own, the headless player finds the table by its announcement
// and plays a whole match at it; closing the table leaves no thread behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/Hosting.h"
#include "net/Beacon.h"
#include "tests/PrivateNetwork.h"
#include "tests/Program.h"
#include "tests/ScratchFolder.h"

namespace vuzla {
namespace {

using namespace std::chrono_literals;

// Linux lists one entry under /proc/self/task for each live thread of the process, so the count
// includes the calling thread.
std::size_t ThreadCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

TEST(Hosting, AHeadlessPlayerFindsTheGamesTableAndPlaysAWholeMatchAtIt) {
  // The body reports by its returned string: empty when all went well, otherwise the first thing
  // that failed. Its return type is deduced, so each return must yield a std::string, which is why
  // bare literals are wrapped.
  const auto ran = testing::InPrivateNetwork(
      "ip link add vz0 type veth peer name vz1 && ip addr add 10.79.0.1/24 brd + dev vz0 && "
      "ip link set vz1 up && ip link set vz0 up",
      [] {
        // Counted before the hosting object exists, as the baseline for the comparison after
        // Close.
        const std::size_t before = ThreadCount();
        Hosting hosting;
        Settings settings = DefaultDialogSettings();
        settings.Rules = RuleSet::Zing;
        settings.TwoPlayers = true;
        settings.PlayerCount = 2;
        settings.TargetScore = 100;
        settings.Opponents = Strength::Easy;
        const HostedTable table = hosting.Lent().Open("Ana", settings);
        if (!table.Error.empty()) return "the table did not open: " + table.Error;
        if (table.Port != 47150) return "the table is not at the usual port: " + std::to_string(table.Port);
        if (hosting.Lent().FreeSeats() != 2) return std::string("the new table's seats are not all free");

        net::BeaconListener listener;
        if (!listener.Listening()) return listener.Error();
        std::optional<net::HeardTable> heard;
        // Polls every 20 ms for at most 5 s and stops at the first pass that hears a table.
        for (auto until = std::chrono::steady_clock::now() + 5s; !heard && std::chrono::steady_clock::now() < until;) {
          std::this_thread::sleep_for(20ms);
          listener.Poll(std::chrono::steady_clock::now());
          for (const net::HeardTable& t : listener.Heard(std::chrono::steady_clock::now())) heard = t;
        }
        if (!heard) return std::string("the table was not heard on the network");
        // The address is the one given to vz0 in the setup command above; change the two together.
        if (heard->Address != "10.79.0.1" || heard->Table.Host != "Ana" || heard->Table.Rules != RuleSet::Zing ||
            heard->Table.Players != 2 || heard->Table.Target != 100)
          return "the table was heard as another: " + net::EncodeAnnouncement(heard->Table);

        const testing::ScratchFolder scratch("hosting");
        const std::string out = scratch.File("bot.out");
        // Address and port come from the announcement, so what was heard must be enough to
        // connect; the code is taken from the opened table itself. The 150 s wait outlasts the
        // bot's own timeout of 120.
        testing::Program bot({VUZLA_BOT, "--connect", heard->Address + ":" + std::to_string(heard->Table.Port),
                              "--code", table.Code, "--name", "Ben", "--strength", "easy", "--timeout", "120"},
                             out);
        if (const int status = bot.Wait(150s); status != 0) return "the headless player ended with " + std::to_string(status);
        // Only the last deal's line has to carry a result, and only its opening "We" is matched,
        // whatever words follow.
        const auto deals = testing::LinesOf(testing::Lines(out), "{\"match\"");
        if (deals.empty() || deals.back().find("\"result\":\"We") == std::string::npos)
          return std::string("the match was not played to its end");

        hosting.Lent().Close();
        if (hosting.Lent().FreeSeats() != -1) return std::string("the table is still open");
        // The hosting object is still alive here, so Close itself, not the destructor, has to have
        // ended the threads.
        if (ThreadCount() != before) return std::string("a thread is left once the table is closed");
        return std::string();
      });
  // Where the private network could not be had, the test is skipped with the reason instead of
  // failing.
  if (!ran.Ran) GTEST_SKIP() << ran.Why;
  EXPECT_EQ(ran.Error, "");
}

}  // namespace
}  // namespace vuzla
