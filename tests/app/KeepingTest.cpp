// The statistics of whole matches played headless through the game's frame calls: the
// deals seen closing add up to what the simulator reports of the same deals, and a
// match counts only once it is decided.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Keeping.h"
#include "tests/ScratchFolder.h"
#include "tests/rules/TestServices.h"
#include "tools/sim/Simulator.h"

namespace vuzla {
namespace {

struct Setup {
  const char* Variant;
  int Players;
  int Target;
  std::uint64_t Seed;
  Strength Computers;
  TallyKey Key;
};

class KeepingTest : public ::testing::TestWithParam<Setup> {
 protected:
  testing::ScratchFolder Home{"vuzla-keeping"};
  KeptFiles Files{[](const std::string& line) { ADD_FAILURE() << line; }};
  KeepingTest() {
    setenv("HOME", Home.Path.c_str(), 1);
    setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
  }
};

TEST_P(KeepingTest, ADecidedMatchAddsUpItsDeals) {
  sim::SimOptions options;
  options.Seed = GetParam().Seed;
  options.Variant = GetParam().Variant;
  options.Players = GetParam().Players;
  options.Target = GetParam().Target;
  options.Computers = GetParam().Computers;

  // What the simulator reports of the first match, deal by deal.
  MatchTally expected;
  bool won = false;
  {
    sim::Simulator reference(options);
    for (;;) {
      const std::optional<sim::DealRecord> deal = reference.PlayDeal();
      ASSERT_TRUE(deal.has_value());
      expected.AddDeal(deal->WePoints, deal->TheyPoints, deal->WeVuzlas, deal->TheyVuzlas);
      if (deal->Result.empty()) continue;
      won = deal->Result == "We Won!";
      break;
    }
  }
  ASSERT_GT(expected.Deals, 1) << "a match of one deal shows too little";
  expected.Hints = 3;  // asked for in its first deal

  // The same match watched frame by frame.
  sim::Simulator game(options);
  Random unused(0);  // the point to continue from is not looked at here
  MatchKeeping keeping(Files, game.game(), unused);
  const std::filesystem::path file = KeptFiles::PathOf(Kept::Statistics).toStdString();
  int dealsBefore = 0;  // the deals counted before the statistics were written
  for (long frame = 0; frame < expected.Deals * sim::DealFrameLimit; ++frame) {
    game.RunFrame();
    for (int hint = 0; frame == 50 && hint < expected.Hints; ++hint) keeping.OnHint();
    keeping.AfterFrame(game.game(), unused);
    if (std::filesystem::exists(file)) break;
    dealsBefore = keeping.Pending().Deals;
  }
  // Written on the deciding deal, not before: an undecided match counts nothing.
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(dealsBefore, expected.Deals - 1);

  const Statistics kept = Statistics::Load(Files);
  ASSERT_EQ(kept.Tallies().size(), 1u);
  const Tally& tally = kept.Tallies().at(GetParam().Key);
  EXPECT_EQ(tally.Played, 1);
  EXPECT_EQ(tally.Won, won ? 1 : 0);
  EXPECT_EQ(tally.Lost, won ? 0 : 1);
  EXPECT_EQ(tally.Deals, expected);
  EXPECT_EQ(tally.Streak, won ? 1 : 0);
  EXPECT_EQ(keeping.Pending(), MatchTally{}) << "the next match starts from nothing";
}

INSTANTIATE_TEST_SUITE_P(
    RuleSets, KeepingTest,
    ::testing::Values(Setup{"vuzla", 4, 100, 3, Strength::Normal, {RuleSet::Vuzla, 4}},
                      Setup{"pishti", 2, 100, 11, Strength::Hard, {RuleSet::Pishti, 2, Strength::Hard}},
                      Setup{"zing", 4, 100, 5, Strength::Easy, {RuleSet::Zing, 4, Strength::Easy}}),
    [](const ::testing::TestParamInfo<Setup>& setup) {
      return std::string(setup.param.Variant) + std::to_string(setup.param.Players) +
             std::string(StrengthWord(setup.param.Computers));
    });

// The deals the statistics are told of: each once, on the frame its score page opens,
// with the local seat's team as We whatever seat it is; and the next deal's start once.
TEST(DealWatchTest, IsToldOfEachClosedDealOnceFromTheLocalSeatsSide) {
  struct Case {
    const char* variant;
    int players;
    int localSeat;
  };
  const Case cases[] = {{"vuzla", 4, 0}, {"vuzla", 4, 1}, {"pishti", 2, 1}, {"zing", 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + std::to_string(c.players) + " seat " + std::to_string(c.localSeat));
    sim::SimOptions options;
    options.Variant = c.variant;
    options.Players = c.players;
    testing::TestServices services(17);
    Game game(sim::SettingsFor(options), services);
    game.SetLocalSeat(c.localSeat);
    DealWatch watch;
    game.AddListener(watch);
    game.StartMatch();
    EXPECT_TRUE(watch.TakeBegun()) << "the first deal's start";
    const TableModel& t = game.table();
    const Team ours = TeamOfSeat(c.localSeat);
    const Team theirs = ours == Team::We ? Team::They : Team::We;
    int closed = 0;
    for (long frame = 0; frame < 3 * sim::DealFrameLimit && closed < 2; ++frame) {
      const bool onScorePage = t.GameState == GameState::EndOfMatch;
      game.HandleClick(0, 0, onScorePage, false);  // on the score page: the next deal
      if (t.AwaitingHuman && !t.HumanChose) game.HandleSlotPress(game.SlotOfOrdinal(0, c.localSeat), false);
      services.now = static_cast<std::uint32_t>(frame * 1000 / 60);
      game.MatchStep();
      game.LaunchClickedCard();
      EXPECT_EQ(watch.TakeBegun(), onScorePage) << "frame " << frame;
      const std::optional<ClosedDeal> deal = watch.TakeClosed();
      const bool justClosed = !onScorePage && t.GameState == GameState::EndOfMatch;
      ASSERT_EQ(deal.has_value(), justClosed) << "frame " << frame;
      if (!deal) continue;
      ++closed;
      const Match& m = game.match();
      EXPECT_EQ(deal->WePoints, m.DealPoints(ours));
      EXPECT_EQ(deal->TheyPoints, m.DealPoints(theirs));
      EXPECT_EQ(deal->WeBonus, m.BonusCount(ours));
      EXPECT_EQ(deal->TheyBonus, m.BonusCount(theirs));
      EXPECT_EQ(deal->Decided, m.MatchOver());
      if (m.MatchOver()) EXPECT_EQ(deal->WeWon, m.Result() == (ours == Team::We ? MatchResult::WeWon : MatchResult::WeLost));
    }
    EXPECT_EQ(closed, 2);
  }
}

}  // namespace
}  // namespace vuzla
