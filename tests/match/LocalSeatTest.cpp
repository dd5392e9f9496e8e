// A table whose person sits at seat 1: it is shown seat 1's events only, draws seat 1
// at the bottom and reads the score from seat 1's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "match/TableDrawing.h"
#include "tests/match/MatchFixture.h"
#include "tests/match/SeatChecks.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

TEST(LocalSeatTest, ATableShownSeatOnesEventsPlaysAWholeMatchWithSeatOneAtTheBottom) {
  struct Case {
    const char* variant;
    int players;
    std::uint64_t seed;
  };
  // Two and four players are both needed, because seat 0's place on the screen depends on the
  // number of seats.
  const Case cases[] = {{"vuzla", 4, 3}, {"pishti", 2, 5}, {"zing", 4, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + std::to_string(c.players));
    Settings settings = SetUpFor(c.variant, c.players);
    MatchFixture f(settings, c.seed);
    Game& game = f.game;
    // The seat is chosen and the listener added before StartMatch, so that faces hears the events
    // from the first deal on.
    game.SetLocalSeat(1);
    ShownFaces faces;
    game.AddListener(faces);
    game.StartMatch();
    const TableModel& t = game.table();
    TableDrawing drawing;
    int plays = 0;
    int placesChecked = 0;
    bool over = false;
    for (long frame = 0; frame < 400000 && !over; ++frame) {
      game.HandleClick(0, 0, false, false);
      if (t.GameState == GameState::EndOfMatch) {
        // Asked only at the end of a deal, and before the press below, which would start another
        // deal.
        over = game.match().MatchOver();
        if (over) break;
        game.HandleClick(0, 0, true, false);  // the next deal
      } else if (t.AwaitingHuman && !t.HumanChose) {
        game.HandleSlotPress(game.SlotOfOrdinal(0, 1), false);
        if (t.ClickedSlot >= 0) ++plays;
      }
      // The clock comes from the frame number, so rounding does not add up: frame 1 is 16 ms,
      // frame 60 is 1000 ms.
      f.services.now = static_cast<std::uint32_t>(frame * 1000 / 60);
      game.MatchStep();
      // Checked between the step and the launch, where a frame is drawn: a card picked in this
      // frame still lies in the hand.
      ExpectOnlyShownIds(t, faces);
      ASSERT_NO_FATAL_FAILURE(ExpectTheFrameOfTheSeat(game, faces, c.players, drawing, placesChecked));
      game.LaunchClickedCard();
    }
    ASSERT_TRUE(over) << "the match did not end";
    EXPECT_GT(plays, 0);
    EXPECT_GT(placesChecked, 0);
    EXPECT_EQ(game.PlaceOf(1), 0);
    // Places count on from the local seat and wrap round: (0 - 1) modulo 2 is 1, modulo 4 is 3.
    EXPECT_EQ(game.PlaceOf(0), c.players == 2 ? 1 : 3);

    // The score page: seat 1's team first, and the result its own.
    const Match& m = game.match();
    const ScorePageText page = DrawScorePage(game);
    // Right-aligns a number: 45 in width 7 gets five spaces. The min keeps the unsigned
    // subtraction from wrapping when the text is wider than the field.
    const auto field = [](int value, std::size_t width) {
      const std::string text = std::to_string(value);
      return std::string(width - std::min(width, text.size()), ' ') + text;
    };
    EXPECT_EQ(page.Lines[static_cast<std::size_t>(page.Count - 2)].Text,
              field(m.Total(Team::They), 7) + field(m.Total(Team::We), 5));
    // Result() is told from We's side, so WeLost means that seat 1's team, They, has won.
    const bool seatOneWon = m.Result() == MatchResult::WeLost;
    EXPECT_EQ(page.Lines[static_cast<std::size_t>(page.Count - 1)].Text, seatOneWon ? "We Won!" : "We lost!");
    EXPECT_EQ(f.services.sounds.back(), seatOneWon ? SoundSlot::WinGame : SoundSlot::LoseGame);
  }
}

}  // namespace
}  // namespace vuzla
