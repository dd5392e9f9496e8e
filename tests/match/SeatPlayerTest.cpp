// Seats decided by seat players: a test's own script at any seat, the person at this
// screen only where the table seats it, and the motion's random draws kept apart from
// the rules' when the table asks for it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/Players.h"
#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

// A test's player: plays the last card of its hand after thinking for the given number
// of steps, and writes down what it was asked.
class ScriptedPlayer final : public SeatPlayer {
 public:
  explicit ScriptedPlayer(int steps) : steps_(steps) {}

  void Begin(const Match& match, int seat) override {
    Begins.push_back({seat, match.Turn(), match.HandOf(seat)[match.HandCount(seat) - 1], match.HandCount(seat)});
    left_ = steps_;
  }
  void Step() override {
    ++Steps;
    --left_;
  }
  std::optional<int> Choice() const override {
    if (left_ > 0 || Begins.empty()) return std::nullopt;
    return Begins.back().handCount - 1;
  }

  struct Asked {
    int seat;
    int turn;  // the match's turn when it was asked
    int card;  // the card it will play
    int handCount = 0;
  };
  std::vector<Asked> Begins;
  int Steps = 0;

 private:
  int steps_;
  int left_ = 0;
};

// Plays frames until the deal in progress ends, writing down each play as (seat, card)
// and the frame it was played in.
struct Play {
  int seat, card;
  long frame;
  friend bool operator==(const Play& a, const Play& b) { return a.seat == b.seat && a.card == b.card; }
};
std::vector<Play> PlayTheDeal(MatchFixture& f, long& frame) {
  std::vector<Play> plays;
  PlayOutcome last = f.game.shownPlay();
  for (long limit = frame + 100000; frame < limit && !f.InState(GameState::EndOfMatch); ++frame) {
    f.Frame();
    const PlayOutcome& now = f.game.shownPlay();
    if (now.Seat != last.Seat || now.CardId != last.CardId) plays.push_back({now.Seat, now.CardId, frame});
    last = now;
  }
  return plays;
}

TEST(SeatPlayerTest, AScriptedSeatIsAskedOnItsTurnAndPlaysWhatItDecidesWhenItDecides) {
  for (const int seat : {0, 1, 2}) {  // the local seat too: nothing ties it to a person
    SCOPED_TRACE("seat " + std::to_string(seat));
    MatchFixture f(SetUpFor("vuzla", 4), 3);
    constexpr int Thinking = 5;
    ScriptedPlayer player(Thinking);
    // The seat that does not think plays its card in the frame its turn comes.
    ScriptedPlayer quick(0);
    f.game.SetSeatPlayer(seat, player);
    if (seat != 0) f.game.SetSeatPlayer(0, quick);
    f.game.StartMatch();
    std::vector<long> begun;
    std::vector<Play> plays;
    PlayOutcome last = f.game.shownPlay();
    const TableModel& t = f.game.table();
    for (long frame = 0; frame < 100000 && !f.InState(GameState::EndOfMatch); ++frame) {
      const std::size_t asked = player.Begins.size();
      f.Frame(150, 500, true);  // a press on the local hand, every frame
      ASSERT_FALSE(t.AwaitingHuman) << "no press is awaited when no person plays";
      ASSERT_EQ(t.ClickedSlot, -1);
      if (player.Begins.size() > asked) begun.push_back(frame);
      const PlayOutcome& now = f.game.shownPlay();
      if (now.Seat != last.Seat || now.CardId != last.CardId) plays.push_back({now.Seat, now.CardId, frame});
      last = now;
    }
    ASSERT_TRUE(f.InState(GameState::EndOfMatch));
    std::vector<Play> own;
    for (const Play& play : plays) {
      if (play.seat == seat) own.push_back(play);
    }
    ASSERT_EQ(own.size(), 12u);  // its cards of both rounds, each asked for once
    ASSERT_EQ(player.Begins.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
      EXPECT_EQ(player.Begins[i].seat, seat);
      EXPECT_EQ(player.Begins[i].turn, seat) << "asked out of its turn";
      EXPECT_EQ(own[i].card, player.Begins[i].card);
      // Begun in one frame, a step in each of the next, played in the frame of the last.
      EXPECT_EQ(own[i].frame, begun[i] + Thinking);
    }
    EXPECT_EQ(player.Steps, Thinking * 12);
  }
}

TEST(SeatPlayerTest, TheGameThinksOnlyWhileAPlayerDecidesOverFrames) {
  MatchFixture f(SetUpFor("pishti", 2), 8);
  ScriptedPlayer slow(30);
  ScriptedPlayer quick(0);
  f.game.SetSeatPlayer(0, quick);
  f.game.SetSeatPlayer(1, slow);
  f.game.StartMatch();
  int thinkingFrames = 0;
  for (int frame = 0; frame < 100000 && !f.InState(GameState::EndOfMatch); ++frame) {
    f.Frame();
    if (f.game.Thinking()) {
      ++thinkingFrames;
      EXPECT_EQ(f.game.table().CurrentSeat, 1);
      EXPECT_FALSE(f.game.AnyCardMoving());
    }
  }
  // Seat 1's 24 cards of the deal, thinking in the frame it begins and in all but the
  // last step.
  EXPECT_EQ(thinkingFrames, 24 * 30);
}

// The motion's draws: between the rules' draws from the one generator (the default), or
// from a generator of its own. Extra motion draws before the deal is played then change
// the deal or leave it as it was.
TEST(SeatPlayerTest, MotionDrawsFromItsOwnGeneratorLeaveTheRulesDrawsAlone) {
  struct Case {
    bool own;
    bool sameDeal;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.own ? "own generator" : "shared generator");
    std::vector<std::vector<Play>> deals;
    std::vector<int> rulesDraws;
    for (const int extra : {0, 9}) {
      MatchFixture f(SetUpFor("vuzla", 4), 12);
      ScriptedPlayer local(0);
      f.game.SetSeatPlayer(0, local);
      if (c.own) f.game.DrawMotionFromOwnGenerator(77);
      f.game.StartMatch();
      for (int i = 0; i < extra; ++i) f.game.PlayFlipSound();
      long frame = 0;
      deals.push_back(PlayTheDeal(f, frame));
      rulesDraws.push_back(f.services.draws);
    }
    EXPECT_EQ(deals[0] == deals[1], c.sameDeal);
    if (c.own) {
      EXPECT_EQ(rulesDraws[0], rulesDraws[1]) << "the services' generator drew for the motion";
    }
  }
}

TEST(SeatPlayerTest, WithItsOwnMotionGeneratorTheTableDrawsWhatTheRulesAloneDraw) {
  // The same deal straight on the match, from a generator seeded alike: Normal at the
  // computer seats, the last card of its hand at seat 0, and not a draw skipped.
  for (const char* variant : {"vuzla", "zing"}) {
    SCOPED_TRACE(variant);
    MatchFixture f(SetUpFor(variant, 2), 5);
    ScriptedPlayer local(0);
    f.game.SetSeatPlayer(0, local);
    f.game.DrawMotionFromOwnGenerator(1);
    f.game.StartMatch();
    long frame = 0;
    const std::vector<Play> framed = PlayTheDeal(f, frame);

    Random generator(5);
    auto draw = [&generator] { return generator.Unit(); };
    Match match(MatchRulesOf(f.settings));
    match.StartDeal(draw);
    std::vector<Play> straight;
    while (!match.DealOver()) {
      const int seat = match.Turn();
      const int index = seat == 0 ? match.HandCount(0) - 1 : ChooseCard(match, seat, draw);
      const PlayOutcome outcome = match.Play(seat, index);
      straight.push_back({outcome.Seat, outcome.CardId, 0});
    }
    EXPECT_EQ(framed, straight);
    EXPECT_EQ(f.game.match().Total(Team::We), match.Total(Team::We));
    EXPECT_EQ(f.game.match().Total(Team::They), match.Total(Team::They));
  }
}

}  // namespace
}  // namespace vuzla
