/*
 * Drives the matchmaking queue with made-up times passed in as numbers, so nothing here waits on a
 * real clock. People enter through Seek, and each Wave call returns the tables formed at that
 * moment. A random crowd checks that nobody is lost, doubled or kept too long, and small fixed
 * queues check the filling by computers and the refusals.
 */
#include "lobby/Matchmaking.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace vuzla::lobby {
namespace {

TEST(MatchmakingTest, FortyPeopleAskingAtRandomMomentsAreEachSeatedOnceAndInTime) {
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    // A fixed seed repeats the same crowd on each run, and SCOPED_TRACE names the seed that
    // failed.
    std::mt19937 random(seed);
    Matchmaker queue({5.0, 15.0});
    std::vector<Seeker> arrivals;
    for (int i = 0; i < 40; ++i) {
      arrivals.push_back({"p" + std::to_string(i), RuleSets[random() % 3], random() % 2 ? 4 : 2,
                          std::uniform_real_distribution<double>(0, 60)(random)});
    }
    // The loop below takes arrivals with a single forward index, so they must be in order of time.
    std::sort(arrivals.begin(), arrivals.end(), [](auto& a, auto& b) { return a.Since < b.Since; });

    std::map<std::string, Seeker> asked;
    std::map<std::string, double> seatedAt;
    std::size_t next = 0;
    // The last person comes by 60 and is due a seat by 80, so running to 120 leaves time for the
    // queue to empty.
    for (double now = 0; now <= 120; now += queue.Times().Every) {
      // Whoever has come by now is queued before the wave, so may be seated in it.
      for (; next < arrivals.size() && arrivals[next].Since <= now; ++next) {
        ASSERT_TRUE(queue.Seek(arrivals[next]));
        asked[arrivals[next].Player] = arrivals[next];
      }
      for (const Seating& table : queue.Wave(now)) {
        ASSERT_GE(table.People.size(), 1u);
        ASSERT_EQ(static_cast<int>(table.People.size()) + table.Computers, table.Players);
        for (const std::string& person : table.People) {
          // emplace reports false when the person already has a time, which is a second seating.
          ASSERT_TRUE(seatedAt.emplace(person, now).second) << person << " seated twice";
          EXPECT_EQ(asked[person].Rules, table.Rules);
          EXPECT_EQ(asked[person].Players, table.Players);
        }
      }
    }
    EXPECT_EQ(queue.Waiting(), 0u);
    ASSERT_EQ(seatedAt.size(), arrivals.size());
    for (const auto& [person, at] : seatedAt) {
      // The extra Every covers people who come between waves: one arriving at 1 has waited 14 at
      // the wave of 15, too short, and is filled in at 20, after 19.
      EXPECT_LE(at - asked[person].Since, queue.Times().FillAfter + queue.Times().Every) << person;
    }
  }
}

TEST(MatchmakingTest, FullTablesOfPeopleGoFirstAndComputersOnlyFillAfterTheWait) {
  Matchmaker queue({5.0, 15.0});
  for (const char* name : {"a", "b", "c", "d", "e"}) ASSERT_TRUE(queue.Seek({name, RuleSet::Pishti, 4, 0}));
  const auto first = queue.Wave(5);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].People, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(first[0].Computers, 0);
  EXPECT_TRUE(queue.Wave(10).empty());
  // At 15 the wait equals the limit exactly, and that is enough: e gets a table with three
  // computers.
  const auto filled = queue.Wave(15);
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].People, std::vector<std::string>{"e"});
  EXPECT_EQ(filled[0].Computers, 3);
}

TEST(MatchmakingTest, TheQueueRefusesWhatItCannotSeat) {
  Matchmaker queue;
  EXPECT_TRUE(queue.Seek({"a", RuleSet::Zing, 2, 0}));
  EXPECT_FALSE(queue.Seek({"a", RuleSet::Vuzla, 4, 1}));  // waiting already
  EXPECT_FALSE(queue.Seek({"b", RuleSet::Zing, 3, 0}));
  EXPECT_TRUE(queue.Cancel("a"));
  EXPECT_FALSE(queue.Cancel("a"));
  // Neither the cancelled request nor the two refused ones left anyone behind to seat.
  EXPECT_TRUE(queue.Wave(100).empty());
}

}  // namespace
}  // namespace vuzla::lobby
