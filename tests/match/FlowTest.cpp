/*
 * Drives the match frame by frame and checks the order of its states, the waits between them and
 * where the cards end up. A test starts a real match or lays out a position by hand, then runs
 * frames until a condition holds, clicking for the human in seat 0. Two views of the same play are
 * compared: the match, which holds the rules' counts and points, and the table model, which holds
 * the sprites, piles and current state. A wait lies over the state it interrupts, so Underlying is
 * asked where the state matters even during a wait, and InState where the flow must have reached
 * it.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

// The point in the middle of the visible strip of seat 0's slot 0 when slot 1 is empty.
constexpr int SlotZeroX = 100, SlotZeroY = 500;

TEST(FlowTest, EveryPlayedCardWaits950MillisecondsOnThePile) {
  MatchFixture f(DefaultDialogSettings(), 21);
  f.game.StartMatch();
  const TableModel& t = f.game.table();
  // The opening lays four cards, so a count of 5 is the moment the first played card has landed.
  ASSERT_TRUE(f.RunUntil([&] { return t.OpeningDone && t.TableCount == 5; }));
  ASSERT_TRUE(f.Waiting());
  EXPECT_EQ(t.WaitLength, 950u);
  const std::uint32_t landed = t.WaitStart;
  const int seat = t.CurrentSeat;
  ASSERT_TRUE(f.RunUntil([&] { return !f.Waiting(); }));
  // The wait ends once more than 950 ms have passed. The end is noticed on a step, so it may come
  // up to one step late, for which 17 ms are allowed.
  EXPECT_GT(f.tickAtStep - landed, 950u);
  EXPECT_LE(f.tickAtStep - landed, 950u + 17u);
  // While the wait ran nothing moved and the turn did not pass.
  EXPECT_EQ(t.CurrentSeat, seat);
  EXPECT_FALSE(f.game.AnyCardMoving());
}

TEST(FlowTest, NothingStartsWhileAWaitRuns) {
  MatchFixture f;
  f.game.StartMatch();
  const TableModel& t = f.game.table();
  ASSERT_TRUE(f.RunUntil([&] { return f.Waiting(); }));
  const GameState state = t.GameState;
  // The clock is set by hand to the exact end and then stands still. An elapsed time equal to the
  // length still waits, however many steps run; one millisecond more ends it.
  f.services.now = t.WaitStart + t.WaitLength;  // not yet greater
  for (int i = 0; i < 100; ++i) {
    f.game.MatchStep();
    ASSERT_TRUE(f.Waiting());
    ASSERT_FALSE(f.game.AnyCardMoving());
  }
  f.services.now += 1;
  f.game.MatchStep();
  EXPECT_FALSE(f.Waiting());
  EXPECT_EQ(t.GameState, state);  // a wait keeps the state it interrupts
}

TEST(FlowTest, EveryStateHasItsRowInTheFlowTable) {
  const auto& flow = Game::Flow();
  for (int i = 0; i < GameStateCount; ++i) {
    // Rows are found by the number of the state, so a row out of place would run another state's
    // functions.
    const Game::FlowRow& row = flow[static_cast<std::size_t>(i)];
    const GameState state = static_cast<GameState>(i);
    SCOPED_TRACE(GameStateText(state));
    EXPECT_EQ(row.State, state);
    // Only the play (which starts turns itself) and the score page start nothing
    // when no card moves; only the score page waits for no flight.
    const bool startsItself = state == GameState::NormalPlay || state == GameState::EndOfMatch;
    // NormalPlay has no Start but does have Arrive and Step; EndOfMatch has none of the three.
    EXPECT_EQ(row.Start == nullptr, startsItself);
    EXPECT_EQ(row.Arrive == nullptr, state == GameState::EndOfMatch);
    EXPECT_EQ(row.Step == nullptr, state == GameState::EndOfMatch);
  }
}

// Over whole matches of every set-up the flow moves only along these edges, and
// along each of them at least once.
TEST(FlowTest, TheFlowMovesAlongItsEdges) {
  using S = GameState;
  const std::set<std::pair<S, S>> edges = {
      {S::ManaCard, S::PutBackManaCard},      {S::PutBackManaCard, S::ManaCard},
      {S::ManaCard, S::DealingCards},         {S::DealingCards, S::Deal4},
      {S::DealingCards, S::NormalPlay},       {S::Deal4, S::GetJackBack},
      {S::GetJackBack, S::Deal4},             {S::Deal4, S::NormalPlay},
      {S::NormalPlay, S::WeAreGettingCards},  {S::NormalPlay, S::TheyAreGettingCards},
      {S::NormalPlay, S::WeAreGettingVuzla},  {S::NormalPlay, S::TheyAreGettingVuzla},
      {S::NormalPlay, S::DealingCards},       {S::NormalPlay, S::OurRemainders},
      {S::NormalPlay, S::TheirRemainders},    {S::WeAreGettingCards, S::NormalPlay},
      {S::TheyAreGettingCards, S::NormalPlay}, {S::WeAreGettingVuzla, S::NormalPlay},
      {S::TheyAreGettingVuzla, S::NormalPlay}, {S::WeAreGettingCards, S::DealingCards},
      {S::TheyAreGettingCards, S::DealingCards}, {S::WeAreGettingCards, S::EndOfMatch},
      {S::TheyAreGettingCards, S::EndOfMatch}, {S::OurRemainders, S::EndOfMatch},
      {S::WeAreGettingVuzla, S::DealingCards}, {S::TheyAreGettingVuzla, S::DealingCards},
      {S::WeAreGettingVuzla, S::EndOfMatch},  {S::TheyAreGettingVuzla, S::EndOfMatch},
      {S::TheirRemainders, S::EndOfMatch},    {S::EndOfMatch, S::ManaCard},
  };
  // Pooled over all six set-ups, since an edge has to turn up in just one of them. The seed is
  // fixed, but a change in the order of random draws may leave a rare edge untaken within the 40
  // deals.
  std::set<std::pair<S, S>> seen;
  for (const char* variant : {"vuzla", "pishti", "zing"}) {
    for (const int players : {2, 4}) {
      sim::SimOptions options;
      options.Variant = variant;
      options.Players = players;
      options.Seed = 3;
      sim::Simulator simulator(options);
      // Kept across deals, so the step from EndOfMatch to the next deal's ManaCard is recorded as
      // well.
      S previous = simulator.game().table().GameState;
      for (int deal = 0; deal < 40; ++deal) {
        for (long frame = 0; frame < sim::DealFrameLimit; ++frame) {
          simulator.RunFrame();
          const S now = simulator.game().table().GameState;
          // States are compared once a frame, so staying in a state adds no edge, and one entered
          // and left within a single frame would be seen as a direct move between its neighbours.
          if (now != previous) {
            EXPECT_TRUE(edges.contains({previous, now}))
                << GameStateText(previous) << " -> " << GameStateText(now);
            seen.insert({previous, now});
            previous = now;
          }
          if (now == S::EndOfMatch) break;
        }
      }
    }
  }
  for (const auto& edge : edges) {
    EXPECT_TRUE(seen.contains(edge)) << GameStateText(edge.first) << " -> " << GameStateText(edge.second);
  }
}

// Seat 0 plays the 7 of hearts on the 7 of clubs and takes the whole pile, the 9 of spades
// included: three cards. The match then passes through the wait on the pile, the flight to the We
// pile and the next seat's turn, and each stage is checked before the frames run on.
TEST(FlowTest, HumansCaptureWaitsThenFliesToWePileThenTheNextSeatPlays) {
  MatchFixture f;
  f.SetUpPlay(3, 4, false);
  f.LayTable({CardId(9, 3), CardId(7, 0)});
  f.GiveCard(0, 0, CardId(7, 2));
  f.GiveCard(1, 0, CardId(4, 1));
  const TableModel& t = f.game.table();
  ASSERT_TRUE(f.RunUntil([&] { return t.AwaitingHuman; }));
  EXPECT_EQ(t.CurrentSeat, 0);
  f.Frame(SlotZeroX, SlotZeroY, true);
  ASSERT_TRUE(t.SeatHand[0][0].Moving);
  ASSERT_TRUE(f.RunUntil([&] { return f.Waiting(); }));
  EXPECT_EQ(t.GameState, GameState::WeAreGettingCards);
  EXPECT_EQ(t.TableCount, 3);  // the card lies on the pile during the wait
  EXPECT_FALSE(t.AwaitingHuman);
  ASSERT_TRUE(f.RunUntil([&] { return t.TableSprites[0].Moving; }));
  const SoundSlot sign = f.services.sounds.back();
  EXPECT_TRUE(sign == SoundSlot::Sign1 || sign == SoundSlot::Sign2 || sign == SoundSlot::Sign3);
  for (int i = 0; i < t.TableCount; ++i) {
    EXPECT_FALSE(t.TableSprites[i].FaceUp);
    // Each card aims at its own point in an 8 by 8 square with its corner at 469, 406, the upper
    // bounds excluded.
    EXPECT_GE(t.TableSprites[i].TargetX, 469.0f);
    EXPECT_LT(t.TableSprites[i].TargetX, 477.0f);
    EXPECT_GE(t.TableSprites[i].TargetY, 406.0f);
    EXPECT_LT(t.TableSprites[i].TargetY, 414.0f);
  }
  ASSERT_TRUE(f.RunUntil([&] { return f.InState(GameState::NormalPlay) && t.TableCount == 0; }));
  EXPECT_EQ(t.WePileCount, 3);
  EXPECT_EQ(f.game.match().CapturedCount(Team::We), 3);
  EXPECT_EQ(f.game.match().LastCapturer(), 0);
  EXPECT_EQ(f.game.match().DealPoints(Team::We), 3);  // majority only: no card worth points
  // The small limit makes the test fail if seat 1 does not start almost at once after the capture.
  ASSERT_TRUE(f.RunUntil([&] { return t.SeatHand[1][0].Moving; }, 3));
  EXPECT_EQ(t.CurrentSeat, 1);
  EXPECT_TRUE(t.SeatHand[1][0].FaceUp);  // shown while it travels
}

TEST(FlowTest, LaterHandsAreDealtAtTheRightStockPositions) {
  // Two players, six cards: after every 12 played cards new hands are dealt, the
  // last ones once the stock holds just one more set.
  MatchFixture f(SetUpFor("vuzla", 2), 4);
  f.game.StartMatch();
  const TableModel& t = f.game.table();
  std::vector<std::pair<int, bool>> dealings;
  bool wasDealing = false;
  // The frame limit keeps a stuck flow from running forever; the assertion after the loop then
  // reports it.
  for (int frame = 0; frame < 100000 && !f.InState(GameState::EndOfMatch); ++frame) {
    // OpeningDone leaves out the first hands. A dealing lasts many frames, so its position is
    // noted on the first of them, before the cards leaving the stock move DeckPos on.
    const bool dealing = t.OpeningDone && f.Underlying() == GameState::DealingCards;
    if (dealing && !wasDealing) dealings.emplace_back(t.DeckPos, f.game.match().LastRound());
    wasDealing = dealing;
    // Clicks once per turn, on the first card still in the human's hand; once a card is chosen the
    // frames run without input.
    if (t.AwaitingHuman && !t.HumanChose) {
      const int slot = f.game.SlotOfOrdinal(0, 0);
      f.Frame(t.SeatHand[0][slot].HomeX + 1, 500, true);
    } else {
      f.Frame();
    }
  }
  ASSERT_TRUE(f.InState(GameState::EndOfMatch));
  // The first hands and the opening take 2 * 6 + 4 = 16 cards and each later dealing 12, which
  // gives 16, 28 and 40. The dealing at 40 empties the stock, 40 + 12 = 52, so it is marked as the
  // last round.
  const std::vector<std::pair<int, bool>> expected = {{16, false}, {28, false}, {40, true}};
  EXPECT_EQ(dealings, expected);
}

// The human's 5 takes the lone 5 on the table, a match that would otherwise bring a Vuzla. Nothing
// stays on the table, so the flow goes from the capture to the end of the deal.
TEST(FlowTest, ACaptureWithTheLastCardEndsTheDealWithoutRemainders) {
  MatchFixture f;  // four players, six cards: the 24th card makes no Vuzla
  f.SetUpPlay(3, 23, true);
  f.LayTable({CardId(5, 0)});
  f.GiveCard(0, 0, CardId(5, 2));
  const TableModel& t = f.game.table();
  ASSERT_TRUE(f.RunUntil([&] { return t.AwaitingHuman; }));
  f.Frame(SlotZeroX, SlotZeroY, true);
  std::vector<GameState> seen;
  // The condition doubles as a recorder: it notes a state when it differs from the last one noted,
  // so states passed on the way to the end can be checked too.
  ASSERT_TRUE(f.RunUntil([&] {
    if (seen.empty() || seen.back() != t.GameState) seen.push_back(t.GameState);
    return f.InState(GameState::EndOfMatch);
  }));
  for (const GameState s : seen) {
    EXPECT_NE(s, GameState::OurRemainders);
    EXPECT_NE(s, GameState::TheirRemainders);
    EXPECT_NE(s, GameState::WeAreGettingVuzla);
  }
  EXPECT_EQ(f.game.match().CapturedCount(Team::We), 2);
  EXPECT_EQ(f.game.match().HistoryCount(), 1);  // the deal was closed once
}

TEST(FlowTest, TheLastCardLeavesRemaindersForTheLastCapturer) {
  MatchFixture f(SetUpFor("vuzla", 2));
  f.SetUpPlay(1, 11, true);
  // No capture is played in this set-up, so the last capturer is written into the match. Seat 1
  // belongs to They, which decides who receives the remainders.
  f.game.match() = MatchBuilder(f.game.match()).LastCapturer(1).Build();
  f.LayTable({CardId(5, 0), CardId(8, 1)});
  // A 3 matches neither the 5 nor the 8, so it stays on the pile and all three cards go to They.
  f.GiveCard(0, 0, CardId(3, 2));
  const TableModel& t = f.game.table();
  ASSERT_TRUE(f.RunUntil([&] { return t.AwaitingHuman; }));
  f.Frame(SlotZeroX, SlotZeroY, true);
  ASSERT_TRUE(f.RunUntil([&] { return f.Underlying() == GameState::TheirRemainders; }));
  ASSERT_TRUE(f.RunUntil([&] { return f.InState(GameState::EndOfMatch); }));
  EXPECT_EQ(f.game.match().CapturedCount(Team::They), 3);
  EXPECT_EQ(t.TheyPileCount, 3);
  EXPECT_EQ(t.TableCount, 0);
  EXPECT_EQ(f.game.match().HistoryCount(), 1);
  EXPECT_EQ(f.services.sounds.back(), SoundSlot::Intro);  // no side won: the next deal's tune
}

// A jack takes a lone jack, which counts both as a bonus and as a jack bonus. The capturing card
// is shown in the fan and not on the pile, yet it still counts as captured: two captured cards,
// but one sprite on the We pile.
TEST(FlowTest, AVuzlaPutsTheCapturingCardIntoTheFan) {
  MatchFixture f(SetUpFor("vuzla", 2));
  f.SetUpPlay(1, 3, false);
  f.LayTable({CardId(11, 0)});
  f.GiveCard(0, 0, CardId(11, 2));
  f.GiveCard(1, 0, CardId(4, 1));
  const TableModel& t = f.game.table();
  ASSERT_TRUE(f.RunUntil([&] { return t.AwaitingHuman; }));
  f.Frame(SlotZeroX, SlotZeroY, true);
  ASSERT_TRUE(f.RunUntil([&] { return f.Underlying() == GameState::WeAreGettingVuzla; }));
  ASSERT_TRUE(f.RunUntil([&] { return f.InState(GameState::NormalPlay); }));
  const Match& match = f.game.match();
  EXPECT_EQ(match.BonusCount(Team::We), 1);
  EXPECT_EQ(match.JackBonusCount(Team::We), 1);
  EXPECT_EQ(match.CapturedCount(Team::We), 2);
  EXPECT_TRUE(t.WeVuzlaSlots[0].Shown);
  EXPECT_EQ(t.WeVuzlaSlots[0].CardId, CardId(11, 2));
  EXPECT_NEAR(t.WeVuzlaSlots[0].X, 469.0f, 8.0f);
  EXPECT_NEAR(t.WeVuzlaSlots[0].Y, 362.0f, 12.0f);
  ASSERT_EQ(t.WePileCount, 1);
  EXPECT_EQ(t.WePile[0].CardId, CardId(11, 0));
  // This single jack bonus is worth 20 points in the bonus row.
  EXPECT_EQ(match.ScoreOf(BonusRow, Team::We), 20);
}

}  // namespace
}  // namespace vuzla
