// Whole deals in every set-up, played through the frame calls with the
// simulator's clicking human, checked at every frame and at the end of each deal.
#include <gtest/gtest.h>

#include <array>
#include <optional>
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
  std::optional<RuleBook> book;  // a row of its own instead of the variant's
};

std::string Name(const ::testing::TestParamInfo<SetUp>& info) {
  return std::string(info.param.variant) + (info.param.book ? "OwnRow" : "") +
         std::to_string(info.param.players) + (info.param.human == HumanPolicy::Ai ? "Ai" : "Random");
}

// A variant made here: four-card hands under Pishti's scoring.
RuleBook FourCardPishti() {
  RuleBook book = RuleBookOf(RuleSet::Pishti);
  book.HandSize = 4;
  return book;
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
    o.Book = GetParam().book;
    o.Target = 200;
    return o;
  }
};

// Where each card is, as the match has it: a hand, the table pile, a team's
// captured cards or the undealt stock. Every card must be in exactly one place.
void ExpectEveryCardOnce(const Game& game) {
  const Match& m = game.match();
  std::array<int, CardCount> seen{};
  auto count = [&](std::span<const std::uint8_t> ids) {
    for (const int id : ids) ++seen[id];
  };
  for (int seat = 0; seat < SeatCount; ++seat) count(m.HandOf(seat));
  count(m.Table());
  count(m.Captured(Team::We));
  count(m.Captured(Team::They));
  count(m.Stock().subspan(m.StockPosition()));
  for (int id = 0; id < CardCount; ++id) {
    ASSERT_EQ(seen[id], 1) << "card " << id << " in state " << GameStateText(game.table().GameState);
  }
}

// The table shows what the match holds as the local seat may see it: the local seat's
// visible slots are its hand, another seat's as many cards, hidden but for those dealt
// face up, unless the next hands are still flying in; the pile's sprites are the
// match's table until a play is shown.
void ExpectTableShowsTheMatch(const Game& game) {
  const TableModel& t = game.table();
  const Match& m = game.match();
  const GameState state = t.GameState;
  if (state != GameState::NormalPlay || game.AnyCardMoving()) return;
  for (int seat = 0; seat < SeatCount; ++seat) {
    std::vector<int> shown;
    for (int slot = 0; slot < HandSlots; ++slot) {
      if (t.SeatHand[seat][slot].Visible) shown.push_back(t.SeatHand[seat][slot].CardId);
    }
    const std::vector<int> held(m.HandOf(seat).begin(), m.HandOf(seat).end());
    if (seat == game.LocalSeat()) {
      ASSERT_EQ(shown, held) << seat;
      continue;
    }
    ASSERT_EQ(shown.size(), held.size()) << seat;
    const auto& known = game.view().Hands[static_cast<std::size_t>(seat)];
    for (std::size_t i = 0; i < shown.size(); ++i) {
      ASSERT_EQ(shown[i], known[i]) << seat << " holds a card the table may not show";
      if (shown[i] != HiddenCard) ASSERT_EQ(shown[i], held[i]) << seat;
    }
  }
  std::vector<int> pile;
  for (int i = 0; i < t.TableCount; ++i) pile.push_back(t.TableSprites[i].CardId);
  ASSERT_EQ(pile, std::vector<int>(m.Table().begin(), m.Table().end()));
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
  const int players = GetParam().players;
  const RuleBook book = sim::BookOf(Options(1));
  int packPoints = 3;  // the most cards'
  for (int id = 0; id < CardCount; ++id) packPoints += book.Points.Of(id);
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
        ExpectTableShowsTheMatch(game);
        for (int seat = 0; seat < players; ++seat) ASSERT_LE(game.match().HandCount(seat), book.HandSize);
        ExpectNoFaceTwice(game, drawing);
        ASSERT_EQ(game.CountWatchedMoving() > 0, game.AnyCardMoving());
        const GameState state =
            t.GameState;
        const bool remainders =
            state == GameState::OurRemainders || state == GameState::TheirRemainders;
        if (remainders && !remaindersSeen) {
          // The remainders go to the side that captured last (We when nobody did).
          remaindersSeen = true;
          remaindersTeam = state == GameState::OurRemainders ? Team::We : Team::They;
          EXPECT_EQ(remaindersTeam, TeamOfSeat(game.match().LastCapturer()));
          // The match has given them already; the table shows them going.
          EXPECT_TRUE(game.match().DealOver());
          EXPECT_EQ(game.shownPlay().Remainders, t.TableCount);
          remaindersBefore = game.match().CapturedCount(remaindersTeam) - t.TableCount;
        }
      } while (t.GameState != GameState::EndOfMatch && frames < sim::DealFrameLimit);
      ASSERT_EQ(t.GameState, GameState::EndOfMatch) << "the deal did not end";

      const Match& m = game.match();
      const int we = m.CapturedCount(Team::We);
      EXPECT_EQ(we + m.CapturedCount(Team::They), 52);
      EXPECT_EQ(t.WePileCount + t.TheyPileCount + std::min(m.BonusCount(Team::We), 15) +
                    std::min(m.BonusCount(Team::They), 15),
                52);
      if (remaindersSeen) {
        EXPECT_GE(remaindersBefore, 0);
      }
      const int bonuses = 10 * (m.BonusCount(Team::We) + m.BonusCount(Team::They) +
                                m.JackBonusCount(Team::We) + m.JackBonusCount(Team::They));
      const int tie = we == 26 ? 3 : 0;
      EXPECT_EQ(m.DealPoints(Team::We) + m.DealPoints(Team::They), packPoints - tie + bonuses);
      EXPECT_EQ(t.SeatHandCount, (std::array<int, 4>{0, 0, 0, 0}));
      EXPECT_EQ(t.DeckPos, 52);
      EXPECT_EQ(t.TableCount, 0);
      EXPECT_EQ(m.StockPosition(), 52);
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
                      SetUp{"zing", 4, HumanPolicy::Ai}, SetUp{"zing", 2, HumanPolicy::Random},
                      SetUp{"pishti", 4, HumanPolicy::Ai, FourCardPishti()},
                      SetUp{"pishti", 2, HumanPolicy::Random, FourCardPishti()}),
    Name);

}  // namespace
}  // namespace vuzla
