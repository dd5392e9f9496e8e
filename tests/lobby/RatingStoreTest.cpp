// The ratings kept in a JetStream bucket of a nats-server the test starts: a rated
// match moves each person's rating as the rating system says, two servers rating one
// player at once lose neither match, the best hundred are listed in order, and
// vuzla-server rates the matches headless players play at every seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "lobby/RatingStore.h"
#include "net/Identity.h"
#include "tests/Program.h"
#include "tests/fleet/NatsNode.h"

namespace vuzla::lobby {
namespace {

using fleet::NatsNode;

// Two stores opened on one bucket stand for two servers. Writing through one and reading through
// the other shows that a rating is in the bucket and not just in the store object. Each test gets
// a fresh fixture, hence its own server and an empty bucket.
class RatingStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here, like a failed ASSERT below, keeps the test body from running, so the bodies can
    // use A and B unchecked.
    if (Node.Url().empty()) GTEST_SKIP() << "nats-server could not be started here";
    std::string error;
    A = RatingStore::Open(Node.Url(), "ratings", 1, error);
    ASSERT_TRUE(A) << error;
    B = RatingStore::Open(Node.Url(), "ratings", 1, error);
    ASSERT_TRUE(B) << error;
  }
  // The key and the shown name differ, so a mix-up of the two would show.
  static RatedSeat Seat(const std::string& name) { return {"key-of-" + name, name}; }
  // Declared before the stores, so it is destroyed after them and the server outlives its clients.
  NatsNode Node;
  std::unique_ptr<RatingStore> A, B;
};

TEST_F(RatingStoreTest, ARatedMatchMovesEachPersonsRatingAsTheSystemSays) {
  struct Case {
    RuleSet Rules;
    std::array<std::vector<RatedSeat>, 2> Sides;
    bool SideZeroWon;
  };
  const Case cases[] = {
      {RuleSet::Zing, {{{Seat("Ana")}, {Seat("Ben")}}}, true},
      {RuleSet::Vuzla, {{{Seat("Ana"), Seat("Cat")}, {Seat("Ben"), Seat("Dan")}}}, false},
  };
  for (const Case& c : cases) {
    const int players = static_cast<int>(c.Sides[0].size() + c.Sides[1].size());
    const int perSide = players / 2;
    // Twice, so that the second match starts from what the first left.
    for (int match = 0; match < 2; ++match) {
      // All ratings are read before RecordMatch, since the expected result is worked out from what
      // everyone had when the match began. Someone who has never played is read the same way, with
      // a starting rating.
      MatchRatings before;
      for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < perSide; ++i) before.Side[side][i] = A->Get(c.Rules, players, c.Sides[side][i].Player)->Now;
      }
      const MatchRatings expected = AfterMatch(before, perSide, c.SideZeroWon);
      ASSERT_TRUE(A->RecordMatch(c.Rules, c.Sides, c.SideZeroWon));
      for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < perSide; ++i) {
          const auto kept = B->Get(c.Rules, players, c.Sides[side][i].Player);
          ASSERT_TRUE(kept);
          EXPECT_DOUBLE_EQ(kept->Now.Value, expected.Side[side][i].Value);
          EXPECT_DOUBLE_EQ(kept->Now.Deviation, expected.Side[side][i].Deviation);
          EXPECT_DOUBLE_EQ(kept->Now.Volatility, expected.Side[side][i].Volatility);
          EXPECT_EQ(kept->Matches, match + 1);
          EXPECT_EQ(kept->Name, c.Sides[side][i].Name);
        }
      }
    }
    // The winners lead the list.
    const auto top = B->Top(c.Rules, players);
    ASSERT_EQ(top.size(), static_cast<std::size_t>(players));
    // The same side wins both matches, so its players must fill the first perSide places, in
    // either order.
    const auto& winners = c.Sides[c.SideZeroWon ? 0 : 1];
    for (int i = 0; i < perSide; ++i) {
      EXPECT_TRUE(std::any_of(top.begin(), top.begin() + perSide,
                              [&](const PlayerRating& r) { return r.Player == winners[i].Player; }));
    }
  }
  // Each rule set and player count is rated apart: Ana's Zing matches are not Vuzla's.
  EXPECT_EQ(A->Get(RuleSet::Zing, 2, "key-of-Ana")->Matches, 2);
  EXPECT_EQ(A->Get(RuleSet::Vuzla, 4, "key-of-Ana")->Matches, 2);
  // A player without matches under these rules still gets a record, with a count of zero.
  EXPECT_EQ(A->Get(RuleSet::Pishti, 2, "key-of-Ana")->Matches, 0);
}

TEST_F(RatingStoreTest, TwoServersRatingOnePlayerAtOnceLoseNeitherMatch) {
  constexpr int Matches = 15;
  const auto play = [](RatingStore& store, const std::string& opponent, bool& ok) {
    ok = true;
    for (int i = 0; i < Matches; ++i) {
      // RecordMatch stands before && ok, so the remaining matches are still played after one
      // fails, and the failure is kept.
      ok = store.RecordMatch(RuleSet::Pishti, {{{Seat("Ana")}, {Seat(opponent)}}}, i % 2 == 0) && ok;
    }
  };
  // Each thread writes its own flag, which is read only after the join.
  bool okA = false, okB = false;
  std::thread first([&] { play(*A, "Ben", okA); });
  std::thread second([&] { play(*B, "Cat", okB); });
  first.join();
  second.join();
  EXPECT_TRUE(okA);
  EXPECT_TRUE(okB);
  // Both threads update Ana's record at once: 15 matches each make 30, and an update overwritten
  // by the other store would leave fewer.
  EXPECT_EQ(A->Get(RuleSet::Pishti, 2, "key-of-Ana")->Matches, 2 * Matches);
  EXPECT_EQ(A->Get(RuleSet::Pishti, 2, "key-of-Ben")->Matches, Matches);
  EXPECT_EQ(A->Get(RuleSet::Pishti, 2, "key-of-Cat")->Matches, Matches);
  // The list holds each of them once, as rated last.
  const auto top = B->Top(RuleSet::Pishti, 2);
  ASSERT_EQ(top.size(), 3u);
  // The whole entry is compared, so a list still holding an earlier rating of Ana would fail.
  for (const PlayerRating& each : top) EXPECT_EQ(each, *A->Get(RuleSet::Pishti, 2, each.Player));
}

TEST_F(RatingStoreTest, TheBestHundredAreListedBestFirst) {
  // Thirty more than the list holds, so that some must drop off it.
  constexpr int People = 130;
  const auto person = [](int i) { return Seat("P" + std::to_string(i)); };
  // The first sixty play two rounds among themselves, for ratings of many heights;
  // then the other seventy one match each, through either server, and push the lowest
  // off the list.
  for (int i = 0; i < 60; i += 2) ASSERT_TRUE(A->RecordMatch(RuleSet::Vuzla, {{{person(i)}, {person(i + 1)}}}, true));
  // Even numbers won the first round, so here winners meet winners and losers meet losers: after
  // 0-1 and 2-3 come 0-2 and 1-3. The i % 8 test lets the first winner win in one group of four
  // and the second in the next.
  for (int i = 0; i < 60; i += 4) {
    ASSERT_TRUE(B->RecordMatch(RuleSet::Vuzla, {{{person(i)}, {person(i + 2)}}}, i % 8 == 0));
    ASSERT_TRUE(A->RecordMatch(RuleSet::Vuzla, {{{person(i + 1)}, {person(i + 3)}}}, true));
  }
  for (int i = 60; i < People; i += 2) {
    // The stores take turns, A for 60 and B for 62, so each must update a list the other has
    // changed. The second player wins when i divides by three, as at 60 and 66.
    ASSERT_TRUE((i % 4 == 0 ? A : B)->RecordMatch(RuleSet::Vuzla, {{{person(i)}, {person(i + 1)}}}, i % 3 != 0));
  }
  std::vector<PlayerRating> everyone;
  for (int i = 0; i < People; ++i) everyone.push_back(*A->Get(RuleSet::Vuzla, 2, person(i).Player));
  std::sort(everyone.begin(), everyone.end(), [](const PlayerRating& a, const PlayerRating& b) {
    // Many people have equal results and so equal ratings; the key then decides the order, and
    // also who falls on which side of the cut. Keys compare as text, so P10 comes before P2.
    return a.Now.Value != b.Now.Value ? a.Now.Value > b.Now.Value : a.Player < b.Player;
  });
  everyone.resize(TopPlayers);
  const auto top = B->Top(RuleSet::Vuzla, 2);
  ASSERT_EQ(top.size(), TopPlayers);
  EXPECT_EQ(top, everyone);
  // Four-player ratings have a list of their own, which these two-player matches must not touch.
  EXPECT_TRUE(A->Top(RuleSet::Vuzla, 4).empty());
}

TEST_F(RatingStoreTest, AServerRatesTheMatchesPeoplePlayAtEverySeat) {
  const testing::ScratchFolder scratch("rated-programs");
  struct Case {
    const char* What;
    int People;  // of two seats; a computer player has the other
    int Rated;   // matches each person has then
  };
  // A match with a computer in a seat is played to its end but leaves the person unrated.
  const Case cases[] = {{"two people", 2, 1}, {"a computer in a seat", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Both cases share the scratch folder, so the case's name goes into each file name to keep
    // them apart.
    const std::string ready = scratch.File(std::string(c.What) + "-server.out");
    testing::Program server({VUZLA_SERVER, "--players", "2", "--people", std::to_string(c.People), "--matches", "1",
                             "--seed", "9", "--rules", "zing", "--ratings", Node.Url()},
                            ready);
    // The server prints its table code and port first; the bots cannot be started without them.
    const std::string line = testing::FirstLine(ready, std::chrono::seconds(30));
    char code[32] = {};
    unsigned port = 0;
    // The width 31 leaves room in code for the ending zero, and both fields must be read for the
    // line to count.
    ASSERT_EQ(std::sscanf(line.c_str(), "table %31s on port %u", code, &port), 2) << line;
    std::vector<std::unique_ptr<testing::Program>> bots;
    std::vector<std::string> players;
    for (int b = 0; b < c.People; ++b) {
      const std::string key = scratch.File(std::string(c.What) + "-bot" + std::to_string(b) + ".key");
      std::string error;
      // The key file is made here, before the bot starts with it, so the test knows the
      // fingerprint under which that player is rated.
      const auto identity = net::Identity::LoadOrMake(key, error);
      ASSERT_TRUE(identity) << error;
      players.push_back(net::KeyFingerprint(identity->PublicKey()));
      // The bots run side by side and are all started before any is waited for, because a match of
      // two people needs both.
      bots.push_back(std::make_unique<testing::Program>(
          std::vector<std::string>{VUZLA_BOT, "--connect", "127.0.0.1:" + std::to_string(port), "--code", code,
                                   "--key", key, "--name", "Bot" + std::to_string(b), "--seed",
                                   std::to_string(b + 1), "--timeout", "120"},
          scratch.File(std::string(c.What) + "-bot" + std::to_string(b) + ".out")));
    }
    // The wait is longer than the 120 seconds given to the bot, so a bot that times out can still
    // end by itself and show its exit code.
    for (auto& bot : bots) EXPECT_EQ(bot->Wait(std::chrono::seconds(150)), 0);
    // The ratings are read only after the server has finished its one match and exited.
    EXPECT_EQ(server.Wait(std::chrono::seconds(30)), 0);
    std::string error;
    const auto kept = RatingStore::Open(Node.Url(), "vuzla-ratings", 1, error);  // the server's bucket
    ASSERT_TRUE(kept) << error;
    for (const std::string& player : players) {
      const auto rating = kept->Get(RuleSet::Zing, 2, player);
      ASSERT_TRUE(rating);
      // Each case makes new keys, so the count starts at zero even though both cases write to the
      // same bucket.
      EXPECT_EQ(rating->Matches, c.Rated);
    }
  }
}

TEST(RatingRecordTest, ARecordReadsBackAndADamagedOneIsRefused) {
  const PlayerRating ana{"3f0c", "Ana", {1612.5, 120.25, 0.0599}, 7};
  EXPECT_EQ(DecodeRating(EncodeRating(ana)), ana);
  const std::string bytes = EncodeRating(ana);
  // Besides cut, empty and wrongly shaped text, three records are well-formed JSON with one bad
  // field each: a deviation of zero, a rating given as a string and a negative match count.
  for (const std::string& damaged : {bytes.substr(0, bytes.size() - 1), std::string("[]"), std::string(""),
                                     std::string(R"({"player":"x","name":"x","rating":1,"deviation":0,"volatility":0.06,"matches":1})"),
                                     std::string(R"({"player":"x","name":"x","rating":"1","deviation":1,"volatility":0.06,"matches":1})"),
                                     std::string(R"({"player":"x","name":"x","rating":1,"deviation":1,"volatility":0.06,"matches":-1})")}) {
    EXPECT_FALSE(DecodeRating(damaged)) << damaged;
  }
  // The key carries the rule set and the player count ahead of the player, which is what keeps one
  // person's ratings apart.
  EXPECT_EQ(RatingKey(RuleSet::Pishti, 4, "3f0c"), "rating.pishti.4.3f0c");
}

}  // namespace
}  // namespace vuzla::lobby
