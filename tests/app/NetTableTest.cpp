// The game's table as a seat at a table server across a real connection: with the
// headless player in another seat and computer players in the two left, it plays a
// whole four-player match from the events its seat receives.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/NetSeat.h"
#include "server/TableHost.h"
#include "tests/Program.h"
#include "tests/ScratchFolder.h"
#include "tests/match/SeatChecks.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace std::chrono_literals;
using namespace vuzla::testing;

// Hosts a table on the loopback address, starts the headless player as a separate process and
// takes another seat itself, then drives a Game frame by frame until the match has a result.
// Server messages go from the NetSeat into the SeatFeed and from there into the Game; a chosen
// move comes back through MoveOf and is sent by the seat. The Game is built only after the join
// arrives, since its settings and seat come from it. Afterwards the other player's exit code and
// output are checked against what this seat saw.
TEST(NetTable, TheGamesTablePlaysAWholeMatchAgainstTheHeadlessPlayerAndTwoComputers) {
  server::HostOptions options;
  options.Address = "127.0.0.1";
  // Port 0 lets the system pick a free port; both players use the number read back from
  // host.Port().
  options.FirstPort = 0;
  options.Announce = false;
  options.Table.Rules = server::RulesOf(net::RuleSet::Vuzla, 4, 0);
  options.Table.People = 2;
  options.Table.Matches = 1;
  options.Table.Seed = 21;
  server::TableHost host(options);

  const ScratchFolder scratch("nettable");
  const std::string out = scratch.File("bot.out");
  Program bot({VUZLA_BOT, "--connect", "127.0.0.1:" + std::to_string(host.Port()), "--code", host.Code(), "--name",
               "Ben", "--timeout", "120"},
              out);

  NetSeat seat({"127.0.0.1", host.Port(), host.Code(), "", "Ana"});
  SeatFeed feed;
  TestServices services{1};
  std::unique_ptr<Game> game;
  ShownFaces faces;
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  bool over = false;
  int plays = 0;
  int pages = 0;  // score pages gone on from
  for (long frame = 0; !over && std::chrono::steady_clock::now() < deadline; ++frame) {
    seat.Collect(feed);
    ASSERT_FALSE(seat.Closed()) << seat.Error();
    if (!game) {
      if (!feed.Joined()) {
        std::this_thread::sleep_for(1ms);
        // The loop still advances the frame count here, so the game's clock starts at the time
        // already spent waiting, not at zero.
        continue;
      }
      game = std::make_unique<Game>(SettingsOf(*feed.Joined(), DefaultDialogSettings()), services);
      game->SetLocalSeat(feed.Joined()->Seat);
      game->FeedFromOutside(5);
      game->AddListener(faces);
      // The listener is added before the match starts, so it misses no card shown from the first
      // deal on.
      game->StartMatch();
    }
    feed.Feed(*game);
    const TableModel& t = game->table();
    if (t.GameState == GameState::EndOfMatch) {
      // This state is reached after every deal; only a result other than None ends the match.
      // Otherwise the page is counted and clicked away.
      over = game->view().Result != MatchResult::None;
      pages += over ? 0 : 1;
      game->HandleClick(0, 0, !over, false);  // the next deal
    } else {
      game->HandleClick(0, 0, false, false);
      if (t.AwaitingHuman && !t.HumanChose) {
        game->HandleSlotPress(game->SlotOfOrdinal(0, game->LocalSeat()), false);
        ++plays;
      }
    }
    // Time follows the frame count at 60 a second, not the real clock: frame 3 is 50 ms, frame 90
    // is 1500 ms.
    services.now = static_cast<std::uint32_t>(frame * 1000 / 60);
    game->MatchStep();
    ExpectOnlyShownIds(t, faces);
    game->LaunchClickedCard();
    if (const auto move = feed.MoveOf(*game)) seat.Send(*move);
    if (const auto error = feed.TakeError()) ADD_FAILURE() << "the server refused: " << error->Message;
    // Nothing to show until the next message comes: the network is waited for.
    if (game->Queued() == 0 && !game->AnyCardMoving() && !t.Waiting) std::this_thread::sleep_for(200us);
  }
  ASSERT_TRUE(over) << "the match did not end";
  EXPECT_GT(plays, 0);
  // Waiting comes before reading the output, which is complete only once the process has ended.
  EXPECT_EQ(bot.Wait(30s), 0) << "the headless player did not end well";
  const auto deals = LinesOf(Lines(out), "{\"match\"");
  // The last deal's page is not gone on from, hence the one added: three deals give two pages and
  // three lines.
  EXPECT_EQ(deals.size(), static_cast<std::size_t>(pages + 1)) << "the two seats saw other deals";
  ASSERT_FALSE(deals.empty());
  EXPECT_NE(deals.back().find("\"result\":\"We"), std::string::npos) << "the headless player's match did not end";
  ASSERT_EQ(feed.Seats().size(), 4u);
  int people = 0;
  for (const net::SeatInfo& info : feed.Seats()) people += info.Person ? 1 : 0;
  EXPECT_EQ(people, 2);
  EXPECT_EQ(feed.Seats()[static_cast<std::size_t>(game->LocalSeat())].Name, "Ana");
}

}  // namespace
}  // namespace vuzla
