#include "fleet/TableStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "tests/fleet/NatsNode.h"

namespace vuzla::fleet {
namespace {

using namespace std::chrono_literals;

TEST(TableRecordTest, ARecordReadsBackAndADamagedOneIsRefused) {
  const TableRecord record{"server-2", 4000ms, std::string("match\0bytes", 11)};
  const std::string bytes = EncodeRecord(record);
  EXPECT_EQ(DecodeRecord(bytes), record);
  EXPECT_EQ(DecodeRecord(EncodeRecord({})), TableRecord{});

  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case damaged[] = {
      {"empty", ""},
      {"another mark", "XZTB" + bytes.substr(4)},
      {"another format", bytes.substr(0, 4) + '\x02' + bytes.substr(5)},
      {"cut in the owner", bytes.substr(0, 8)},
      {"cut in the snapshot", bytes.substr(0, bytes.size() - 1)},
      {"bytes after the snapshot", bytes + "x"},
  };
  for (const Case& c : damaged) EXPECT_FALSE(DecodeRecord(c.bytes)) << c.what;
}

class TableStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Node.Url().empty()) GTEST_SKIP() << "nats-server could not be started here";
    std::string error;
    A = TableStore::Open(Node.Url(), "tables", 1, error);
    ASSERT_TRUE(A) << error;
    B = TableStore::Open(Node.Url(), "tables", 1, error);
    ASSERT_TRUE(B) << error;
  }
  NatsNode Node;
  std::unique_ptr<TableStore> A, B;
};

TEST_F(TableStoreTest, ANewTableHasOneOwnerWhoseWritesAreKept) {
  std::string snapshot = "first";
  auto a = A->Claim("K7QP2M", "a", 2000ms, snapshot);
  ASSERT_TRUE(a);
  std::string other = "other";
  EXPECT_FALSE(B->Claim("K7QP2M", "b", 2000ms, other)) << "claimed twice";
  EXPECT_EQ(A->Write(*a, "a", 2000ms, "after a play"), WriteResult::Written);
  const auto read = B->Read("K7QP2M");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->first, (TableRecord{"a", 2000ms, "after a play"}));
  EXPECT_EQ(read->second, a->Revision);
}

TEST_F(TableStoreTest, AnOwnerSilentForItsLeaseLosesTheTableAndCanNeverWriteAgain) {
  std::string snapshot = "dealt";
  auto a = A->Claim("T1", "a", 1000ms, snapshot);
  ASSERT_TRUE(a);
  const auto t0 = Clock::now();
  std::string taken;
  // While the owner renews, a claimant's clock starts again with each revision it sees.
  EXPECT_FALSE(B->Claim("T1", "b", 1000ms, taken, t0));
  ASSERT_EQ(A->Write(*a, "a", 1000ms, "play 1"), WriteResult::Written);
  EXPECT_FALSE(B->Claim("T1", "b", 1000ms, taken, t0 + 1500ms));
  // Silent for a whole lease as the claimant saw it: the table is taken with its state.
  auto b = B->Claim("T1", "b", 1000ms, taken, t0 + 2500ms);
  ASSERT_TRUE(b);
  EXPECT_EQ(taken, "play 1");
  // The old owner comes back (it was stopped, or cut off): each write is refused.
  EXPECT_EQ(A->Write(*a, "a", 1000ms, "play 2 by a"), WriteResult::Lost);
  EXPECT_EQ(A->Release(*a, "play 2 by a"), WriteResult::Lost);
  EXPECT_EQ(B->Write(*b, "b", 1000ms, "play 2 by b"), WriteResult::Written);
  EXPECT_EQ(B->Read("T1")->first.Snapshot, "play 2 by b");
}

TEST_F(TableStoreTest, AReleasedTableIsClaimedAtOnceWithItsSnapshot) {
  std::string snapshot = "s";
  auto a = A->Claim("R1", "a", 60000ms, snapshot);
  ASSERT_TRUE(a);
  ASSERT_EQ(A->Release(*a, "handed over"), WriteResult::Written);
  std::string taken;
  auto b = B->Claim("R1", "b", 60000ms, taken);
  ASSERT_TRUE(b);
  EXPECT_EQ(taken, "handed over");
}

TEST_F(TableStoreTest, ABucketThatCannotBeReachedIsNotALostTable) {
  std::string snapshot = "s";
  auto a = A->Claim("U1", "a", 60000ms, snapshot);
  ASSERT_TRUE(a);
  Node.Stop();
  EXPECT_EQ(A->Write(*a, "a", 60000ms, "t"), WriteResult::Unavailable);
}

// A bucket kept on three nodes goes on when the node leading it is killed: the owner's
// writes are refused as unavailable, never as lost, until the others elect a leader.
TEST(TableStoreClusterTest, WritesGoOnAfterTheBucketsLeaderIsKilled) {
  NatsCluster cluster;
  if (!cluster.Started()) GTEST_SKIP() << "nats-server could not be started here";
  std::string error;
  std::unique_ptr<TableStore> store;
  // The nodes take a moment to find each other and choose a leader of the cluster.
  for (int i = 0; i < 100 && !store; ++i) {
    store = TableStore::Open(cluster.Urls(), "tables", 3, error);
    if (!store) std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(store) << error;
  // A bucket just made on three nodes may still be choosing its leader: until it has,
  // writes go unanswered, and are asked again.
  const auto written = [&](auto&& write) {
    WriteResult result = WriteResult::Unavailable;
    for (const auto start = Clock::now(); result == WriteResult::Unavailable && Clock::now() - start < 30s;) {
      result = write();
    }
    return result;
  };
  std::string snapshot = "play 0";
  std::optional<Ownership> owned;
  for (const auto start = Clock::now(); !owned && Clock::now() - start < 30s;) {
    owned = store->Claim("L1", "server-1", 10000ms, snapshot);
    if (!owned) std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(owned);
  for (int play = 1; play <= 20; ++play) {
    ASSERT_EQ(written([&] { return store->Write(*owned, "server-1", 10000ms, "play " + std::to_string(play)); }),
              WriteResult::Written);
  }
  std::string leader;
  for (const auto start = Clock::now(); leader.empty() && Clock::now() - start < 30s;) leader = store->BucketLeader();
  ASSERT_FALSE(leader.empty());
  cluster.Node(leader).Stop();

  const auto killed = Clock::now();
  ASSERT_EQ(written([&] { return store->Write(*owned, "server-1", 10000ms, "play 21"); }), WriteResult::Written);
  const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killed);
  std::printf("bucket leader %s killed: writes again after %lld ms, new leader %s\n", leader.c_str(),
              static_cast<long long>(gap.count()), store->BucketLeader().c_str());
  EXPECT_NE(store->BucketLeader(), leader);
  // A read may be answered by a replica a moment behind (a claim's compare-and-swap is
  // what makes that safe); it catches up.
  std::string read;
  for (int i = 0; i < 150 && read != "play 21"; ++i) {
    if (const auto record = store->Read("L1")) read = record->first.Snapshot;
    if (read != "play 21") std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(read, "play 21");
}

}  // namespace
}  // namespace vuzla::fleet
