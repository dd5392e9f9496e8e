// The strength chosen in the dialog plays the computer seats of the framed game, and
// Expert spreads its search over frames without changing its choice.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rules/AtStrength.h"
#include "rules/Computer.h"
#include "tools/sim/Simulator.h"

namespace vuzla {
namespace {

// Plays frames of a framed game whose computer seats play at strength until they
// have played plays cards; each card must be the one the strength chooses from what
// its seat saw, drawing from a generator seeded as the game seeds its own.
struct Watched {
  int Checked = 0;
  int ThinkingFrames = 0;
};

Watched WatchComputerPlays(Strength strength, const char* variant, int players, int plays) {
  sim::SimOptions options;
  options.Variant = variant;
  options.Players = players;
  options.Seed = 17;
  options.Computers = strength;
  sim::Simulator simulator(options);
  Random own(StrengthSeed(options.Seed));
  Watched watched;
  PlayOutcome last = simulator.game().shownPlay();
  for (int frame = 0; frame < 200000 && watched.Checked < plays; ++frame) {
    const Match before = simulator.game().match();
    simulator.RunFrame();
    if (simulator.game().Thinking()) ++watched.ThinkingFrames;
    const PlayOutcome now = simulator.game().shownPlay();
    if (now.Seat == last.Seat && now.CardId == last.CardId) continue;
    last = now;
    if (now.Seat == 0) continue;  // the human's seat, played by the simulator's policy
    auto engine = [] { return 0.5; };  // no strength but Normal draws from it
    const int ordinal = ChooseAtStrength(strength, before, now.Seat, engine, own);
    EXPECT_EQ(now.CardId, before.HandOf(now.Seat)[static_cast<std::size_t>(ordinal)])
        << "play " << watched.Checked;
    ++watched.Checked;
  }
  return watched;
}

TEST(StrengthPlayTest, TheComputerSeatsPlayAtTheStrengthOfTheSettings) {
  struct Case {
    Strength strength;
    const char* variant;
    int players;
    int plays;
  };
  for (const Case& c : {Case{Strength::Easy, "vuzla", 4, 60}, Case{Strength::Hard, "pishti", 4, 60},
                        Case{Strength::Hard, "zing", 2, 30}, Case{Strength::Expert, "zing", 2, 6}}) {
    SCOPED_TRACE(std::string(StrengthName(c.strength)) + " " + c.variant);
    const Watched watched = WatchComputerPlays(c.strength, c.variant, c.players, c.plays);
    EXPECT_EQ(watched.Checked, c.plays);
    // Only Expert thinks over frames; every other strength plays in the frame its turn comes.
    if (c.strength == Strength::Expert) {
      EXPECT_GT(watched.ThinkingFrames, c.plays);
    } else {
      EXPECT_EQ(watched.ThinkingFrames, 0);
    }
  }
}

TEST(StrengthPlayTest, TheSimulatorsOwnTeamPlaysTheHumansSeatAndThePartnerAtItsStrength) {
  // Seats 0 and 2 at Hard, which draws nothing, the computer seats 1 and 3 at Easy.
  sim::SimOptions options;
  options.Seed = 23;
  options.We = Strength::Hard;
  options.They = options.Computers = Strength::Easy;
  sim::Simulator simulator(options);
  std::array<int, 4> checked{};
  PlayOutcome last = simulator.game().shownPlay();
  for (int frame = 0; frame < 200000 && checked[0] + checked[2] < 40; ++frame) {
    const Match before = simulator.game().match();
    simulator.RunFrame();
    const PlayOutcome now = simulator.game().shownPlay();
    if (now.Seat == last.Seat && now.CardId == last.CardId) continue;
    last = now;
    ++checked[static_cast<std::size_t>(now.Seat)];
    if (now.Seat % 2 == 1) continue;
    const int ordinal = ChooseHard(SeatViewOf(before, now.Seat));
    EXPECT_EQ(now.CardId, before.HandOf(now.Seat)[static_cast<std::size_t>(ordinal)]) << "seat " << int{now.Seat};
  }
  EXPECT_GE(checked[0], 15);
  EXPECT_GE(checked[2], 15);
  EXPECT_GE(checked[1], 15);
}

TEST(StrengthPlayTest, NormalPlaysAsTheGameAlwaysHas) {
  // The same seed with Normal chosen and with the settings left as the dialog opens.
  sim::SimOptions options;
  options.Seed = 4;
  sim::Simulator plain(options);
  options.Computers = Strength::Normal;
  sim::Simulator normal(options);
  sim::SimOptions hardOptions = options;
  hardOptions.Computers = Strength::Hard;
  sim::Simulator hard(hardOptions);
  const auto a = plain.PlayDeal();
  const auto b = normal.PlayDeal();
  const auto c = hard.PlayDeal();
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(sim::DealJson(*a), sim::DealJson(*b));
  EXPECT_NE(sim::DealJson(*a), sim::DealJson(*c));  // a stronger table plays another deal
}

}  // namespace
}  // namespace vuzla
