/*
 * Plays matches on the rules with seeded draws, records them as a Replay, and checks that the
 * written, read and played back record reaches the same Match. PlayMatch feeds nearly all the
 * tests: it returns the record together with the match as the rules left it, so a Playback moved
 * to its last position can be compared with that value as a whole. The refusal tests go the other
 * way, changing a good replay or its text and expecting a certain ReplayProblem. The last test
 * works on a single deal, with BeginDealFrom and a recorded stock. The seeds are fixed, so a
 * failure repeats on the next run.
 */
#include "replay/Replay.h"

#include <gtest/gtest.h>

#include <string>

#include "replay/Playback.h"
#include "rules/Random.h"

namespace vuzla {
namespace {

// A match played on the rules as the table plays it, recorded deal by deal: every seat
// plays a card drawn from a generator of its own.
struct Played {
  Replay Kept;
  // The match where play stopped, which may be in the middle of a deal.
  Match Final;
};

// Plays at most mostDeals deals, fewer if the match is decided sooner, and stops the last allowed
// one after lastPlays cards. With 2 and 7 the second deal ends after its seventh card. The default
// -1 never equals the count of cards played, so that deal runs to its end.
Played PlayMatch(RuleSet rules, int players, std::uint64_t seed, int mostDeals = 40, int lastPlays = -1) {
  Replay r;
  r.Rules = rules;
  r.PlayerCount = players;
  r.TargetScore = RuleBookOf(rules).DefaultTarget;
  r.Seed = seed;
  // The match takes its rules from the replay, so rule set, players and target must be filled in
  // before this line.
  Match match(RulesOf(r));
  // Taken before the first deal: the standing from which a playback has to start.
  r.Start = match.Standing();
  Random deals(seed);
  // The choice of cards has its own generator, so that the cards played take no draws away from
  // the shuffles.
  Random choices(seed ^ 0x5a5a);
  auto draw = [&deals] { return deals.Unit(); };
  for (int d = 0; d < mostDeals; ++d) {
    DealRecording record;
    // Read before BeginDeal, while the standing is still the one from before this deal.
    record.FirstSeatDrawn = !match.Standing().FirstDealDone;
    match.BeginDeal(draw);
    record.TakeStock(match);
    // The stock is taken again after each swap, so the record ends with the order that is really
    // dealt. All of this must happen before DealHands.
    while (match.BottomIsJack()) {
      match.SwapBottomJack(draw);
      record.TakeStock(match);
    }
    match.DealHands();
    match.LayOpening();
    const bool last = d + 1 == mostDeals;
    for (int played = 0; !match.DealOver() && !(last && played == lastPlays); ++played) {
      const int seat = match.Turn();
      // Unit() scaled by the hand and cut to a whole number: 0.5 with six cards gives place 3. A
      // draw below 1 keeps the index inside the hand.
      const int index = static_cast<int>(choices.Unit() * match.HandCount(seat));
      // Recorded before Play, because afterwards the card is no longer at that place in the hand.
      record.AddPlay(match.HandOf(seat)[static_cast<std::size_t>(index)]);
      match.Play(seat, index);
    }
    r.Deals.push_back(record);
    if (match.MatchOver()) break;
  }
  // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
  EXPECT_TRUE(FinishReplay(r));
  return {r, match};
}

struct Table {
  RuleSet Rules;
  int Players;
};
constexpr Table Tables[] = {{RuleSet::Vuzla, 4}, {RuleSet::Vuzla, 2}, {RuleSet::Pishti, 4},
                            {RuleSet::Pishti, 2}, {RuleSet::Zing, 4}, {RuleSet::Zing, 2}};

TEST(Replay, PlayedBackEndsWithTheMatchItRecords) {
  for (const Table& s : Tables) {
    for (std::uint64_t seed : {1u, 77u, 4242u}) {
      const Played played = PlayMatch(s.Rules, s.Players, seed);
      // The record goes through its text, and the playback below runs on the copy that was read,
      // so writer, reader and playback are all tested at once.
      const ReadReplay read = ParseReplay(ReplayText(played.Kept));
      ASSERT_TRUE(read.Replay) << ReplayProblemText(read.Problem);
      EXPECT_EQ(*read.Replay, played.Kept);
      std::optional<Playback> playback = Playback::Of(*read.Replay);
      ASSERT_TRUE(playback);
      // Positions count from 0, so this one is the state after the last recorded step.
      playback->Seek(playback->Positions() - 1);
      // The whole value: totals, history, captures, the last deal's score table.
      EXPECT_TRUE(playback->Now() == played.Final) << RuleSetNames[static_cast<int>(s.Rules)] << seed;
      // Shows that the limit of 40 deals did not cut the match short, which would leave its end
      // untested.
      EXPECT_TRUE(played.Final.MatchOver());
    }
  }
}

TEST(Replay, AMatchLeftInTheMiddleOfADealPlaysBackToWhereItWasLeft) {
  const Played played = PlayMatch(RuleSet::Vuzla, 4, 9, 2, 7);
  // Two deals prove that the match was not decided in the first, so the seven plays belong to the
  // second.
  ASSERT_EQ(played.Kept.Deals.size(), 2u);
  std::optional<Playback> playback = Playback::Of(*ParseReplay(ReplayText(played.Kept)).Replay);
  ASSERT_TRUE(playback);
  playback->Seek(playback->Positions() - 1);
  EXPECT_TRUE(playback->Now() == played.Final);
  EXPECT_FALSE(playback->Now().DealOver());
}

// The last deal played to its end, the one a review can weigh: the last deal of a
// decided match, the one before it when the match was left in the middle of a deal, none
// when it was left in its first.
TEST(Replay, FindsTheLastDealPlayedToItsEnd) {
  const struct {
    int Deals;
    int LastPlays;  // -1: played to the end
    int Closed;     // the deal expected, -1 for none
  } cases[] = {{1, -1, 0}, {3, -1, 2}, {3, 7, 1}, {1, 7, -1}, {2, 0, 0}};
  // In {3, 7, 1} the third deal stops after seven cards, so the last closed one is the second,
  // index 1. In {2, 0, 0} the second deal is dealt and opened but no card is played, which leaves
  // index 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Deals << " deals, " << c.LastPlays << " plays in the last");
    const Played played = PlayMatch(RuleSet::Vuzla, 4, 31, c.Deals, c.LastPlays);
    // A match decided early would have fewer deals than the case asks for, and the expected index
    // would mean nothing.
    ASSERT_EQ(static_cast<int>(played.Kept.Deals.size()), c.Deals);
    const std::optional<Playback> playback = Playback::Of(played.Kept);
    ASSERT_TRUE(playback);
    const std::optional<Playback::ClosedDeal> closed = playback->LastClosedDeal();
    ASSERT_EQ(closed.has_value(), c.Closed >= 0);
    if (!closed) continue;
    EXPECT_EQ(closed->Deal, c.Closed);
    // From the deal dealt and opened, every card of it, to the deal closed.
    const Playback::Step& dealt = playback->StepTo(closed->Dealt);
    // A step that deals carries no card and has -1 there.
    EXPECT_EQ(dealt.Card, -1);
    EXPECT_EQ(dealt.Deal, c.Closed);
    // Each card played is one position, so the distance between the two equals the number of plays
    // recorded.
    EXPECT_EQ(closed->Closed - closed->Dealt, played.Kept.Deals[static_cast<std::size_t>(c.Closed)].PlayCount);
    EXPECT_TRUE(playback->At(closed->Closed).DealOver());
    // One card earlier the deal is still open, so Closed is the first position at which it is
    // over.
    EXPECT_FALSE(playback->At(closed->Closed - 1).DealOver());
  }
}

TEST(Replay, StepsBackAndForwardLandOnTheSameValues) {
  const Played played = PlayMatch(RuleSet::Zing, 4, 5);
  std::optional<Playback> playback = Playback::Of(played.Kept);
  ASSERT_TRUE(playback);
  std::vector<Match> forward;
  // The value is stored before each move, so position 0 is included and the index in forward is
  // the position.
  do forward.push_back(playback->Now());
  while (playback->Forward());
  ASSERT_EQ(static_cast<int>(forward.size()), playback->Positions());
  // Back to the start and forward again; then back and forth around every position.
  for (int i = playback->Positions() - 1; i >= 0; --i) {
    ASSERT_TRUE(playback->Now() == forward[static_cast<std::size_t>(i)]) << i;
    playback->Back();
  }
  EXPECT_FALSE(playback->Back());
  // Each round goes i, i + 1, i, i - 1, i. The first and the last position are left out because
  // one of these moves would not be possible there.
  for (int i = 1; i < playback->Positions() - 1; ++i) {
    playback->Seek(i);
    playback->Forward();
    playback->Back();
    playback->Back();
    playback->Forward();
    ASSERT_TRUE(playback->Now() == forward[static_cast<std::size_t>(i)]) << i;
  }
  // Each step is a deal dealt or one card of the seat to play.
  for (int i = 1; i < playback->Positions(); ++i) {
    const Playback::Step& step = playback->StepTo(i);
    // Step i leads from position i - 1 to i, so its seat and card are checked against the match
    // before it.
    const Match& before = forward[static_cast<std::size_t>(i - 1)];
    if (step.Card < 0) continue;
    EXPECT_EQ(step.Seat, before.Turn()) << i;
    EXPECT_GE(before.SlotOfCard(step.Seat, step.Card), 0) << i;
  }
}

TEST(Replay, FromAnotherVersionIsRefusedSayingSo) {
  std::string text = ReplayText(PlayMatch(RuleSet::Vuzla, 2, 3).Kept);
  const std::string mark = "\"version\": 1";
  // The mark must match the writer's spacing exactly. Without this check a changed layout would
  // make replace throw instead of failing clearly.
  ASSERT_NE(text.find(mark), std::string::npos);
  text.replace(text.find(mark), mark.size(), "\"version\": 2");
  const ReadReplay read = ParseReplay(text);
  EXPECT_FALSE(read.Replay);
  EXPECT_EQ(read.Problem, ReplayProblem::OtherVersion);
  // The version found is still reported although the replay is refused.
  EXPECT_EQ(read.Version, 2);
  EXPECT_NE(ReplayProblemText(read.Problem).find("another version"), std::string_view::npos);
}

// Each change leaves JSON a reader takes apart, but not a replay the rules play.
TEST(Replay, ADamagedReplayIsRefused) {
  // Each damage is a function without captures, so it fits a plain function pointer.
  const Played played = PlayMatch(RuleSet::Pishti, 4, 11);
  struct Damage {
    const char* What;
    void (*Change)(Replay&);
  };
  const Damage damages[] = {
      {"a card twice in a stock", [](Replay& r) { r.Deals[0].Stock[3] = r.Deals[0].Stock[4]; }},
      {"a jack at the bottom", [](Replay& r) {
         auto& s = r.Deals[0].Stock;
         // Each jack found changes places with the card at index 51. After the first swap a jack
         // is there and later swaps only exchange jacks, so the stock remains a full pack and the
         // bottom jack is the one thing wrong.
         for (auto& c : s) if (IsJack(c)) std::swap(c, s[51]);
       }},
      {"a card the seat does not hold", [](Replay& r) { std::swap(r.Deals[0].Plays[0], r.Deals[0].Plays[1]); }},
      {"a play left out", [](Replay& r) {
         DealRecording& d = r.Deals[0];
         // Moves the plays after index 5 one place down over it. The count is lowered as well, so
         // the list agrees with its length and only playing it shows the gap.
         for (int i = 5; i + 1 < d.PlayCount; ++i) d.Plays[i] = d.Plays[i + 1];
         --d.PlayCount;
       }},
      {"a total the plays do not reach", [](Replay& r) { ++r.WeTotal; }},
      {"a first seat out of turn", [](Replay& r) {
         // The remainder keeps the seat at the table, with four players 3 becomes 0, so the seat
         // is a real one but not the one whose turn it is.
         r.Deals[1].FirstSeat = static_cast<std::int8_t>((r.Deals[1].FirstSeat + 1) % r.PlayerCount);
       }},
  };
  for (const Damage& damage : damages) {
    // A fresh copy for each case, so that one damage cannot hide behind another.
    Replay damaged = played.Kept;
    damage.Change(damaged);
    const ReadReplay read = ParseReplay(ReplayText(damaged));
    EXPECT_FALSE(read.Replay) << damage.What;
    EXPECT_EQ(read.Problem, ReplayProblem::Damaged) << damage.What;
  }
}

TEST(Replay, RefusesTextsThatAreNoReplays) {
  const std::string good = ReplayText(PlayMatch(RuleSet::Zing, 2, 8).Kept);
  struct Case {
    std::string Text;
    ReplayProblem Problem;
  };
  auto without = [&good](const std::string& field) {
    std::string t = good;
    const std::size_t at = t.find("\"" + field + "\"");
    // Only the first occurrence of the name is changed, \"stock\" to \"xstock\" for example, and
    // the 2 covers its quotes. The text is still JSON, so the refusal comes from the missing
    // field.
    t.replace(at, field.size() + 2, "\"x" + field + "\"");
    return t;
  };
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  // The expected problem depends on how far the text gets: JSON at all, then the format's name,
  // then the contents. A version written as a string counts as damage, not as another version. The
  // last text, one character over the limit and nothing but spaces, must be called too big rather
  // than no JSON.
  const Case cases[] = {
      {"", ReplayProblem::NotJson},
      {good.substr(0, good.size() / 2), ReplayProblem::NotJson},
      {"[1, 2, 3]", ReplayProblem::NotReplay},
      {"{\"format\": \"vuzla options\"}", ReplayProblem::NotReplay},
      {"{\"format\": \"vuzla replay\"}", ReplayProblem::Damaged},
      {"{\"format\": \"vuzla replay\", \"version\": \"1\"}", ReplayProblem::Damaged},
      {without("stock"), ReplayProblem::Damaged},
      {without("seed"), ReplayProblem::Damaged},
      {without("start"), ReplayProblem::Damaged},
      {replaced("\"Zing\"", "\"Whist\""), ReplayProblem::Damaged},
      {replaced("\"players\": 2", "\"players\": 3"), ReplayProblem::Damaged},
      {replaced("\"opponents\": \"normal\"", "\"opponents\": 1"), ReplayProblem::Damaged},
      {std::string(ReplaySizeLimit + 1, ' '), ReplayProblem::TooBig},
  };
  for (const Case& c : cases) {
    const ReadReplay read = ParseReplay(c.Text);
    EXPECT_FALSE(read.Replay) << c.Text.substr(0, 80);
    EXPECT_EQ(read.Problem, c.Problem) << c.Text.substr(0, 80);
  }
}

TEST(Replay, BeginDealFromTheRecordedStockDealsTheDealAsDrawn) {
  // Deals with bottom jacks and returned opening jacks among them.
  int swaps = 0;
  int jacksBack = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Random random(seed);
    auto draw = [&random] { return random.Unit(); };
    Match drawn(MatchRules{});
    DealRecording record;
    drawn.BeginDeal(draw);
    record.TakeStock(drawn);
    while (drawn.BottomIsJack()) {
      drawn.SwapBottomJack(draw);
      record.TakeStock(drawn);
      ++swaps;
    }
    drawn.DealHands();
    // Adds up what LayOpening returns, the sign that opening jacks went back.
    jacksBack += drawn.LayOpening();
    Match again(MatchRules{});
    // The stock was last taken after the final swap, so this match needs no swaps and no draws of
    // its own.
    ASSERT_TRUE(again.BeginDealFrom(record.Stock, record.FirstSeat));
    again.DealHands();
    again.LayOpening();
    ASSERT_TRUE(again == drawn) << seed;
    EXPECT_FALSE(again.BeginDealFrom(record.Stock, record.FirstSeat)) << "a deal is in play";
  }
  // Both counts must be above zero, or the 300 seeds would have passed without meeting the two
  // special cases.
  EXPECT_GT(swaps, 0);
  EXPECT_GT(jacksBack, 0);
}

}  // namespace
}  // namespace vuzla
