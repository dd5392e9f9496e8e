// Whole deals in every set-up, played through the frame calls with the
// simulator's clicking human, checked at every frame and at the end of each deal.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "match/TableDrawing.h"
#include "tools/sim/Simulator.h"

namespace vuzla {
namespace {

using sim::HumanPolicy;
using sim::SimOptions;
using sim::Simulator;

struct SetUp {
  const char* variant;
  int players;
  HumanPolicy human;
};

std::string Name(const ::testing::TestParamInfo<SetUp>& info) {
  return std::string(info.param.variant) + std::to_string(info.param.players) +
         (info.param.human == HumanPolicy::Ai ? "Ai" : "Random");
}

class WholeDealsTest : public ::testing::TestWithParam<SetUp> {
 protected:
  static constexpr int Seeds = 4;
  static constexpr int DealsPerSeed = 5;

  SimOptions Options(std::uint64_t seed) const {
    SimOptions o;
    o.Seed = seed;
    o.Variant = GetParam().variant;
    o.Players = GetParam().players;
    o.Human = GetParam().human;
    o.Target = 200;
    return o;
  }
};

// Where each card is: a hand, the table pile, a team's captured cards, the undealt
// stock, or in flight from the stock. Every card must be in exactly one place.
void ExpectEveryCardOnce(const Game& game) {
  const TableModel& t = game.table();
  const RuleState& r = game.rules();
  std::array<int, CardCount> seen{};
  auto count = [&](const int* ids, int n) {
    for (int i = 0; i < n; ++i) ++seen[ids[i]];
  };
  for (int seat = 0; seat < SeatCount; ++seat) count(t.SeatHandIds[seat].data(), t.SeatHandCount[seat]);
  count(t.TableIds.data(), t.TableIdCount);
  count(r.WeCaptured.data(), r.WeCapturedCount);
  count(r.TheyCaptured.data(), r.TheyCapturedCount);
  const int stockFrom = t.DeckPos;
  count(t.DeckOrder.data() + stockFrom, 52 - stockFrom);
  const bool dealing = t.GameState == GameState::DealingCards || t.GameState == GameState::Deal4;
  if (dealing && t.DeckPos > 0 && t.DeckSprites[t.DeckPos - 1].Moving) {
    ++seen[t.DeckOrder[t.DeckPos - 1]];
  }
  for (int id = 0; id < CardCount; ++id) {
    ASSERT_EQ(seen[id], 1) << "card " << id << " in state " << GameStateText(t.GameState);
  }
}

void ExpectNoFaceTwice(const Game& game, TableDrawing& drawing) {
  ComposeTableDrawing(game, drawing);
  std::array<int, CardCount> faces{};
  for (int i = 0; i < drawing.CardCount; ++i) {
    const int id = drawing.Cards[i].CardId;
    if (id == CardBack) continue;
    ASSERT_GE(id, 0);
    ASSERT_LT(id, CardCount);
    ASSERT_EQ(++faces[id], 1) << "face " << id << " drawn twice";
  }
}

TEST_P(WholeDealsTest, CardsAreAccountedForAndDealsScoreAsTheRulesSay) {
  const bool pishti = std::string(GetParam().variant) == "pishti";
  const int players = GetParam().players;
  TableDrawing drawing;
  for (std::uint64_t seed = 1; seed <= Seeds; ++seed) {
    SCOPED_TRACE(seed);
    Simulator simulator(Options(seed));
    const Game& game = simulator.game();
    const TableModel& t = game.table();
    int previousFirstSeat = t.CurrentSeat;  // the first deal's, chosen at random
    for (int deal = 0; deal < DealsPerSeed; ++deal) {
      SCOPED_TRACE(deal);
      long frames = 0;
      bool remaindersSeen = false;
      int remaindersBefore = 0;
      Team remaindersTeam = Team::We;
      do {
        simulator.RunFrame();
        ++frames;
        ExpectEveryCardOnce(game);
        ExpectNoFaceTwice(game, drawing);
        ASSERT_EQ(game.CountWatchedMoving() > 0, game.AnyCardMoving());
        const GameState state =
            t.GameState == GameState::Paused ? t.StateBeforePause : t.GameState;
        const bool remainders =
            state == GameState::OurRemainders || state == GameState::TheirRemainders;
        if (remainders && !remaindersSeen) {
          // The remainders go to the side that captured last (We when nobody did).
          remaindersSeen = true;
          remaindersTeam = state == GameState::OurRemainders ? Team::We : Team::They;
          EXPECT_EQ(remaindersTeam, TeamOfSeat(game.rules().LastCapturer));
          remaindersBefore = remaindersTeam == Team::We ? game.rules().WeCapturedCount
                                                        : game.rules().TheyCapturedCount;
          EXPECT_EQ(remaindersBefore + t.TableIdCount + (remaindersTeam == Team::We
                                                             ? game.rules().TheyCapturedCount
                                                             : game.rules().WeCapturedCount),
                    52);
        }
      } while (t.GameState != GameState::EndOfMatch && frames < sim::DealFrameLimit);
      ASSERT_EQ(t.GameState, GameState::EndOfMatch) << "the deal did not end";

      const RuleState& r = game.rules();
      const ScoreState& s = game.score();
      EXPECT_EQ(r.WeCapturedCount + r.TheyCapturedCount, 52);
      EXPECT_EQ(t.WePileCount + t.TheyPileCount + std::min(r.WeVuzlaCount, 15) +
                    std::min(r.TheyVuzlaCount, 15),
                52);
      if (remaindersSeen) {
        const int after = remaindersTeam == Team::We ? r.WeCapturedCount : r.TheyCapturedCount;
        EXPECT_GT(after, remaindersBefore);
      }
      const int bonuses = 10 * (r.WeVuzlaCount + r.TheyVuzlaCount + r.WeJackVuzlaCount +
                                r.TheyJackVuzlaCount);
      const int tie = r.WeCapturedCount == 26 ? 3 : 0;
      EXPECT_EQ(s.WeDealPoints + s.TheyDealPoints, (pishti ? 16 : 25) - tie + bonuses);
      EXPECT_EQ(t.SeatHandCount, (std::array<int, 4>{0, 0, 0, 0}));
      EXPECT_EQ(t.DeckPos, 52);
      EXPECT_EQ(t.TableIdCount, 0);
      simulator.RunFrame();  // the click on the score page starts the next deal
      ASSERT_EQ(t.GameState, GameState::ManaCard);
      EXPECT_EQ(t.CurrentSeat, (previousFirstSeat + 1) % players);  // moves on by one seat
      previousFirstSeat = t.CurrentSeat;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EverySetUp, WholeDealsTest,
    ::testing::Values(SetUp{"vuzla", 4, HumanPolicy::Ai}, SetUp{"vuzla", 2, HumanPolicy::Random},
                      SetUp{"pishti", 4, HumanPolicy::Random}, SetUp{"pishti", 2, HumanPolicy::Ai},
                      SetUp{"zing", 4, HumanPolicy::Ai}, SetUp{"zing", 2, HumanPolicy::Random}),
    Name);

}  // namespace
}  // namespace vuzla
