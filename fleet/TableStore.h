#pragma once
// Tables kept in a JetStream key-value bucket, one key a table, so that a table outlives
// the server that plays it. A table's record holds its owner, the owner's lease and the
// table's snapshot; every write names the revision it replaces, so a write by a server
// that is no longer the owner (it was stopped or cut off and another claimed the table)
// is refused by the bucket itself.
//
// A lease is judged by what a claimant sees, not by clocks: an owner rewrites its record
// at least once a lease, and a record whose revision a claimant has seen unchanged for a
// whole lease may be claimed.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vuzla::fleet {

using Clock = std::chrono::steady_clock;

struct TableRecord {
  std::string Owner;  // "" when released
  std::chrono::milliseconds Lease{0};
  std::string Snapshot;
  bool operator==(const TableRecord&) const = default;
};

// The record's bytes: a mark, a format number, then the fields.
std::string EncodeRecord(const TableRecord& record);
std::optional<TableRecord> DecodeRecord(std::string_view bytes);

// What a server holds of a table it owns: the revision of its own last write.
struct Ownership {
  std::string Table;
  std::uint64_t Revision = 0;
};

enum class WriteResult {
  Written,
  Lost,         // another server owns the table now: drop it
  Unavailable,  // the bucket could not be reached; nothing is known to be written
};

class TableStore {
 public:
  ~TableStore();
  TableStore(const TableStore&) = delete;
  TableStore& operator=(const TableStore&) = delete;

  // Connects to any of the NATS servers (URLs separated by commas) and binds to the bucket, made
  // with the given replicas if it does not exist. nullptr and the reason in error when
  // that fails.
  static std::unique_ptr<TableStore> Open(const std::string& urls, const std::string& bucket,
                                          int replicas, std::string& error);

  // Takes a table for owner: a table not in the bucket, released, or whose record this
  // store has seen unchanged for its whole lease (now on Clock). A new table starts with
  // the given snapshot; a taken-over one keeps its own, read into snapshot.
  std::optional<Ownership> Claim(const std::string& table, const std::string& owner,
                                 std::chrono::milliseconds lease, std::string& snapshot,
                                 Clock::time_point now = Clock::now());
  // Writes the table's snapshot and renews the lease, only while the ownership is current.
  WriteResult Write(Ownership& ownership, const std::string& owner,
                    std::chrono::milliseconds lease, const std::string& snapshot);
  // Gives the table up, its snapshot kept, for another server to claim at once.
  WriteResult Release(Ownership& ownership, const std::string& snapshot);

  // The name of the NATS node that leads the bucket's stream now; "" when none does or
  // the cluster cannot be asked.
  std::string BucketLeader();

  // The table's record and its revision, when it is in the bucket and readable. A replica
  // may answer a moment behind the last write; writes are checked by the bucket itself.
  std::optional<std::pair<TableRecord, std::uint64_t>> Read(const std::string& table);

 private:
  struct Handles;
  TableStore(std::unique_ptr<Handles> handles, std::string bucket);
  WriteResult Update(Ownership& ownership, const TableRecord& record);

  std::unique_ptr<Handles> handles_;
  std::string bucket_;
  // A record's revision as first seen by this store, and when: the clock of its lease.
  std::map<std::string, std::pair<std::uint64_t, Clock::time_point>> seen_;
};

}  // namespace vuzla::fleet
