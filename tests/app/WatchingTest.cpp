// A match kept as a replay and watched: the game played again from the replay's seeds
// and cards ends as the match ended, frame for frame, and a step back lands on the very
// value the match had there.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/GameServices.h"
#include "app/ReplayKeeping.h"
#include "app/TablePainter.h"
#include "app/TableReview.h"
#include "app/Watching.h"
#include "media/Sound.h"
#include "rules/AtStrength.h"
#include "tests/ScratchFolder.h"
#include "tools/sim/Simulator.h"

namespace vuzla {
namespace {

Settings SettingsFor(const char* variant, int players, Strength opponents) {
  sim::SimOptions options;
  options.Variant = variant;
  options.Players = players;
  Settings settings = sim::SettingsFor(options);
  settings.Opponents = opponents;
  return settings;
}

struct ClockedServices final : GameServices {
  using GameServices::GameServices;
  std::uint32_t TickCount() override { return Now; }
  std::uint32_t Now = 0;
};

// Everything a frame draws of the table, and the score page's texts.
struct Drawn {
  std::vector<std::array<int, 3>> Cards;
  std::vector<std::string> Texts;
  bool operator==(const Drawn&) const = default;
};

Drawn DrawnOf(const Game& game) {
  FramePicture picture;
  ComposeFramePicture(game, ClockTime{}, picture);
  Drawn drawn;
  for (int i = 0; i < picture.Table.CardCount; ++i) {
    const CardPicture& card = picture.Table.Cards[static_cast<std::size_t>(i)];
    drawn.Cards.push_back({card.CardId, card.X, card.Y});
  }
  for (int i = 0; i < picture.ScoreTexts.Count; ++i) drawn.Texts.push_back(picture.ScoreTexts.Lines[static_cast<std::size_t>(i)].Text);
  return drawn;
}

// A whole match played on the game's own services, the human playing its top card,
// gathered as a replay as the game keeps it.
struct PlayedMatch {
  Replay Kept;
  Match Final;
  Drawn LastFrame;
};

PlayedMatch PlayWholeMatch(const Settings& settings, std::uint64_t seed) {
  Sound silence(SoundSlotCount);
  ClockedServices services(seed, silence, nullptr);
  Game game(settings, services, StrengthSeed(seed));
  // The decided match is kept in a home of the test's own.
  testing::ScratchFolder home("vuzla-watching");
  setenv("HOME", home.Path.c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  KeptFiles files([](const std::string& line) { ADD_FAILURE() << line; });
  ReplayKeeping keeping(files, settings, Match(MatchRulesOf(settings)).Standing(), seed);
  game.StartMatch();
  PlayedMatch played;
  double clockMs = 0;
  for (long frame = 0; frame < 40 * sim::DealFrameLimit; ++frame) {
    const TableModel& t = game.table();
    if (t.GameState == GameState::EndOfMatch && game.match().MatchOver()) break;
    int x = 0, y = 0;
    bool press = t.GameState == GameState::EndOfMatch;
    if (t.AwaitingHuman && !t.HumanChose) {
      for (int i = HandSlots - 1; i >= 0; --i) {
        const CardSprite& card = t.SeatHand[0][i];
        if (!card.Visible || card.Moving) continue;
        x = card.HomeX + card.Width / 2;
        y = card.HomeY + card.Height / 2;
        press = true;
        break;
      }
    }
    game.HandleClick(x, y, press, false);
    game.MatchStep();
    game.LaunchClickedCard();
    clockMs += 1000.0 / 60.0;
    services.Now = static_cast<std::uint32_t>(std::floor(clockMs));
    keeping.AfterFrame(game);
  }
  played.Kept = keeping.Gathered();
  EXPECT_TRUE(FinishReplay(played.Kept));
  played.Final = game.match();
  played.LastFrame = DrawnOf(game);
  return played;
}

// Frames of the watching until the replay has played `plays` cards and stands still;
// each frame's game is shown to `each`.
void WatchUntil(Watching& watching, int plays, const std::function<void(const Game&)>& each = {}) {
  for (long frame = 0; frame < 40 * sim::DealFrameLimit; ++frame) {
    const Game& game = watching.game();
    if (watching.Played() >= plays && !game.AnyCardMoving() && !game.table().Waiting &&
        (game.Thinking() || game.table().GameState == GameState::EndOfMatch)) {
      return;
    }
    watching.BeforeFrame();
    watching.game().HandleClick(0, 0, false, false);
    watching.game().MatchStep();
    watching.game().LaunchClickedCard();
    watching.AfterFrame();
    if (each) each(watching.game());
    ASSERT_FALSE(watching.Broken());
  }
  ADD_FAILURE() << "the replay did not reach card " << plays;
}

struct Case {
  const char* Variant;
  int Players;
  Strength Opponents;
  std::uint64_t Seed;
};

class WatchingTest : public ::testing::TestWithParam<Case> {};

TEST_P(WatchingTest, EndsWithTheTotalsHistoryAndFramesOfTheMatch) {
  const Case c = GetParam();
  const Settings settings = SettingsFor(c.Variant, c.Players, c.Opponents);
  const PlayedMatch played = PlayWholeMatch(settings, c.Seed);
  ASSERT_TRUE(played.Final.MatchOver());
  // The replay as it is kept: through its text.
  const ReadReplay read = ParseReplay(ReplayText(played.Kept));
  ASSERT_TRUE(read.Replay) << ReplayProblemText(read.Problem);

  Watching watching(*read.Replay, settings, nullptr);
  watching.Start(0, 0);  // the cards of the game's own layout, as the match had them
  WatchUntil(watching, watching.Plays());
  EXPECT_TRUE(watching.game().match() == played.Final);
  EXPECT_EQ(watching.game().match().Total(Team::We), played.Final.Total(Team::We));
  EXPECT_EQ(DrawnOf(watching.game()), played.LastFrame);
}

TEST_P(WatchingTest, AStepBackLandsOnTheValueOfTheMatchThere) {
  const Case c = GetParam();
  const Settings settings = SettingsFor(c.Variant, c.Players, c.Opponents);
  const PlayedMatch played = PlayWholeMatch(settings, c.Seed);
  const Replay& replay = played.Kept;
  Watching watching(replay, settings, nullptr);
  watching.Start(0, 0);
  watching.Hold(true);
  // Forward a card at a time through the first deal, keeping each value.
  std::vector<Match> forward{watching.game().match()};
  const int firstDeal = replay.Deals[0].PlayCount;
  for (int k = 1; k <= firstDeal; ++k) {
    watching.StepForward();
    WatchUntil(watching, k);
    ASSERT_EQ(watching.Played(), k);
    forward.push_back(watching.game().match());
  }
  const int generation = watching.Generation();
  for (int k = firstDeal - 1; k >= firstDeal - 3; --k) {
    watching.StepBack();
    ASSERT_EQ(watching.Played(), k);
    EXPECT_TRUE(watching.game().match() == forward[static_cast<std::size_t>(k)]) << k;
  }
  EXPECT_GT(watching.Generation(), generation) << "each step back deals again";
  watching.StepForward();
  WatchUntil(watching, firstDeal - 2);
  EXPECT_TRUE(watching.game().match() == forward[static_cast<std::size_t>(firstDeal - 2)]);
}

// A kept replay reviewed from the statistics page: the table stands still at the score
// page of its last deal played to its end, and the review is given that deal as the
// table records it while it is played.
TEST(WatchingReview, OpensOnTheScorePageOfTheLastDealPlayedToItsEnd) {
  const Settings settings = SettingsFor("pishti", 2, Strength::Normal);
  Replay replay = PlayWholeMatch(settings, 5).Kept;
  ASSERT_GE(replay.Deals.size(), 3u);
  // Left in the middle of its third deal: the second is the last played to its end.
  replay.Deals.resize(3);
  replay.Deals[2].PlayCount = 5;
  ASSERT_TRUE(FinishReplay(replay));
  const std::optional<ClosedDealRecord> closed = LastClosedDealRecord(replay);
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->Deal, 1);

  Watching watching(replay, settings, nullptr);
  watching.Start(0, 0);
  watching.ToDealEnd(closed->Deal);
  EXPECT_TRUE(watching.Held());
  EXPECT_EQ(watching.game().table().GameState, GameState::EndOfMatch);
  EXPECT_EQ(watching.Played(), replay.Deals[0].PlayCount + replay.Deals[1].PlayCount);
  Match end = closed->Record.Start;
  for (const Move& play : closed->Record.Plays) ASSERT_TRUE(end.TryPlayCard(play.Seat, play.Card).Played());
  EXPECT_TRUE(watching.game().match() == end);
  TableReview review;
  review.Watch(watching.game());
  review.Take(closed->Record);
  EXPECT_TRUE(review.Toggle(watching.game()));
  EXPECT_TRUE(review.Open());

  // The same deal recorded by the table as it is watched card by card.
  Watching again(replay, settings, nullptr);
  again.Start(0, 0);
  TableReview recorded;
  WatchUntil(again, watching.Played(), [&recorded](const Game& game) { recorded.Watch(game); });
  ASSERT_TRUE(recorded.Recorded());
  EXPECT_TRUE(recorded.Record().Start == closed->Record.Start);
  EXPECT_EQ(recorded.Record().Plays, closed->Record.Plays);
}

INSTANTIATE_TEST_SUITE_P(SetUps, WatchingTest,
                         ::testing::Values(Case{"vuzla", 4, Strength::Normal, 21}, Case{"pishti", 2, Strength::Normal, 5},
                                           Case{"zing", 4, Strength::Hard, 8}, Case{"vuzla", 2, Strength::Expert, 13}));

}  // namespace
}  // namespace vuzla
