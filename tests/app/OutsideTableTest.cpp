// A table with no match inside: driven only by the messages a table server sends
// seat 1, it plays whole matches, draws seat 1 at the bottom, holds no card seat 1 was
// not shown, and shows a refused move as the card back in the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/SeatFeed.h"
#include "match/TableDrawing.h"
#include "server/Table.h"
#include "tests/match/MatchFixture.h"
#include "tests/match/SeatChecks.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

// The person at a seat of the server's table, as its connection would hear it.
class Inbox final : public server::SeatPeer {
 public:
  void Deliver(std::shared_ptr<const std::string> text) override {
    const auto decoded = net::DecodeServer(*text);
    if (!decoded.Message) {
      ADD_FAILURE() << "the server sent what the client cannot read: " << decoded.Error;
      return;
    }
    feed.Take(*decoded.Message);
  }
  void Dismiss(const net::ErrorMessage& why) override { ADD_FAILURE() << "dismissed: " << why.Message; }
  SeatFeed feed;
};

struct Seated {
  server::Table table;
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
  TestServices services{1};
  std::unique_ptr<Game> game;

  Seated(net::RuleSet rules, int players, std::uint64_t seed)
      : table("K7QM2X", [&] {
          server::TableOptions options;
          options.Rules = server::RulesOf(rules, players, 0);
          options.Matches = 1;
          options.Seed = seed;
          return options;
        }()) {
    const auto joined = table.Join({table.Code(), "", 1}, "Ana", inbox, server::Clock::now());
    EXPECT_TRUE(std::holds_alternative<int>(joined));
    EXPECT_TRUE(inbox->feed.Joined().has_value());
    game = std::make_unique<Game>(SettingsOf(*inbox->feed.Joined(), DefaultDialogSettings()), services);
    game->SetLocalSeat(inbox->feed.Joined()->Seat);
    game->FeedFromOutside(seed);
  }

  // One frame as the game's frame routine drives it, the feed's news before it and
  // the move, if one was chosen, after it; press picks the card in that hand slot.
  void Frame(long frame, int press = -1) {
    inbox->feed.Feed(*game);
    game->HandleClick(0, 0, false, false);
    if (press >= 0) game->HandleSlotPress(press, false);
    services.now = static_cast<std::uint32_t>(frame * 1000 / 60);
    game->MatchStep();
  }
  void Launch() {
    game->LaunchClickedCard();
    if (const auto move = inbox->feed.MoveOf(*game)) {
      if (const auto refused = table.Move(1, *move, server::Clock::now())) inbox->feed.Take(*refused);
    }
  }
};

TEST(OutsideTableTest, ATableFedOnlySeatOnesEventsPlaysAWholeMatchWithSeatOneAtTheBottom) {
  struct Case {
    net::RuleSet rules;
    int players;
    std::uint64_t seed;
  };
  const Case cases[] = {{net::RuleSet::Vuzla, 4, 3}, {net::RuleSet::Vuzla, 2, 4}, {net::RuleSet::Pishti, 2, 5},
                        {net::RuleSet::Pishti, 4, 6}, {net::RuleSet::Zing, 4, 7}, {net::RuleSet::Zing, 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(net::RuleSetWord(c.rules)) + std::to_string(c.players));
    Seated s(c.rules, c.players, c.seed);
    Game& game = *s.game;
    const Match untouched = game.match();
    ShownFaces faces;
    game.AddListener(faces);
    game.StartMatch();
    const TableModel& t = game.table();
    TableDrawing drawing;
    int plays = 0;
    int placesChecked = 0;
    int deals = 0;
    bool over = false;
    for (long frame = 0; frame < 800000 && !over; ++frame) {
      int press = -1;
      if (t.GameState == GameState::EndOfMatch) {
        over = game.view().Result != MatchResult::None;
        if (over) break;
        ++deals;
        game.HandleClick(0, 0, true, false);  // the next deal
      } else if (t.AwaitingHuman && !t.HumanChose) {
        press = game.SlotOfOrdinal(0, 1);
        ++plays;
      }
      s.Frame(frame, press);
      ExpectOnlyShownIds(t, faces);
      ASSERT_NO_FATAL_FAILURE(ExpectTheFrameOfTheSeat(game, faces, c.players, drawing, placesChecked));
      s.Launch();
    }
    ASSERT_TRUE(over) << "the match did not end";
    EXPECT_TRUE(s.table.Closed());
    EXPECT_GT(plays, 0);
    EXPECT_GT(placesChecked, 0);
    EXPECT_EQ(game.PlaceOf(1), 0);
    EXPECT_TRUE(game.match() == untouched) << "the table played a match of its own";
    EXPECT_EQ(game.Queued(), 0u);

    // What the table ends on is the server's match, read from seat 1's side.
    const Match& m = s.table.match();
    EXPECT_EQ(game.view().Totals[0], m.Total(Team::We));
    EXPECT_EQ(game.view().Totals[1], m.Total(Team::They));
    const ScorePageText page = DrawScorePage(game);
    const bool seatOneWon = m.Result() == MatchResult::WeLost;
    EXPECT_EQ(page.Lines[static_cast<std::size_t>(page.Count - 1)].Text, seatOneWon ? "We Won!" : "We lost!");
    EXPECT_EQ(s.services.sounds.back(), seatOneWon ? SoundSlot::WinGame : SoundSlot::LoseGame);
  }
}

TEST(OutsideTableTest, ARefusedMoveLeavesTheCardInTheHandAndTheTurnTheSeats) {
  Seated s(net::RuleSet::Vuzla, 4, 3);
  Game& game = *s.game;
  game.StartMatch();
  const TableModel& t = game.table();
  long frame = 0;
  for (; frame < 20000 && !(t.AwaitingHuman && !t.HumanChose); ++frame) {
    s.Frame(frame);
    s.Launch();
  }
  ASSERT_TRUE(t.AwaitingHuman && !t.HumanChose) << "seat 1's turn never came";
  EXPECT_EQ(game.SeatToPlay(), 1);
  const int slot = game.SlotOfOrdinal(0, 1);
  const int card = t.SeatHand[1][slot].CardId;
  s.Frame(frame++, slot);
  game.LaunchClickedCard();
  const auto move = s.inbox->feed.MoveOf(game);
  ASSERT_TRUE(move.has_value());
  EXPECT_EQ(move->Card, card);
  EXPECT_TRUE(game.MoveAwaited());
  EXPECT_EQ(game.SeatToPlay(), -1);

  // The server refuses it (here: a card seat 1 does not hold, in its place).
  const auto refused = s.table.Move(1, {move->Version, (card + 1) % CardCount == card ? 0 : (card + 13) % CardCount},
                                    server::Clock::now());
  ASSERT_TRUE(refused.has_value());
  s.inbox->feed.Take(*refused);
  for (int i = 0; i < 3; ++i) {
    s.Frame(frame++);
    s.Launch();
  }
  EXPECT_FALSE(game.MoveAwaited());
  EXPECT_TRUE(t.SeatHand[1][slot].Visible && !t.SeatHand[1][slot].Moving) << "the card left the hand";
  EXPECT_EQ(t.SeatHand[1][slot].CardId, card);
  EXPECT_EQ(game.SeatToPlay(), 1);
  const auto error = s.inbox->feed.TakeError();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Code, net::ErrorCode::Refused);

  // Chosen again, it is played.
  s.Frame(frame++, slot);
  s.Launch();
  s.Frame(frame++);
  EXPECT_TRUE(t.SeatHand[1][slot].Moving);
  EXPECT_EQ(s.table.match().HandCount(1), game.view().HandCounts[1]);
}

}  // namespace
}  // namespace vuzla
