#pragma once
// A table as one server of a fleet plays it: owned under a lease in the table store,
// fed what its people say through the bus by the gateways that hold their connections,
// and answering each connection on its own subject. Everything a call of the table
// makes to be sent waits until the table's snapshot is written; a write the store
// refuses (another server owns the table now) drops the table and what waited, so no
// seat ever hears a play the store does not have.
//
//   auto owner = TableOwner::Claim(store, bus, "K7QM2X", "server-1", options, lease);
//   while (owner && owner->Owned()) owner->Pump(std::chrono::milliseconds(50));

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fleet/Bus.h"
#include "fleet/TableStore.h"
#include "server/Table.h"

namespace vuzla::fleet {

// What a gateway sends a table's owner for one connection: that it joins (with the
// name it said hello with), what it says after, or that it has ended.
struct Envelope {
  enum Kind : std::uint8_t { Join = 1, Say = 2, Left = 3 } What = Say;
  std::string Connection;  // the subject that reaches the connection
  std::string Name;
  std::string Text;  // the connection's own message, as it sent it
  bool operator==(const Envelope&) const = default;
};
std::string EncodeEnvelope(const Envelope& envelope);
std::optional<Envelope> DecodeEnvelope(std::string_view bytes);

class TableOwner {
 public:
  // Takes the table: a new one made with options, or one another server had, from its
  // snapshot. Nothing when the table is owned by another whose lease this store has not
  // yet seen run out (call again later), or the store cannot be reached.
  static std::unique_ptr<TableOwner> Claim(TableStore& store, Bus& bus, const std::string& code,
                                           const std::string& owner, const server::TableOptions& options,
                                           std::chrono::milliseconds lease, Clock::time_point now = Clock::now());

  // Handles what has come for the table, waiting at most wait for the first of it, and
  // renews the lease when it is due.
  void Pump(std::chrono::milliseconds wait, Clock::time_point now = server::Clock::now());
  // Writes the table as it stands and gives it up for another to claim at once.
  void Release();

  bool Owned() const { return owned_; }
  const server::Table& table() const { return *table_; }

 private:
  struct Outgoing {
    std::string Subject;
    std::shared_ptr<const std::string> Text;
  };
  class Peer;

  TableOwner(TableStore& store, Bus& bus, std::string owner, std::chrono::milliseconds lease,
             Ownership ownership, server::Table table);
  void Handle(const Envelope& envelope, Clock::time_point now);
  // Writes the snapshot, then sends what waited; drops the table when the store says
  // another owns it.
  void Commit();
  std::shared_ptr<Peer> PeerFor(const std::string& connection);

  TableStore& store_;
  Bus& bus_;
  std::string owner_;
  std::chrono::milliseconds lease_;
  Ownership ownership_;
  std::optional<server::Table> table_;
  std::unique_ptr<Listener> requests_;
  std::map<std::string, std::shared_ptr<Peer>> peers_;  // by connection subject
  std::map<std::string, int> seats_;                    // by connection subject
  std::vector<Outgoing> waiting_;
  std::string written_;  // the snapshot last written
  Clock::time_point writtenAt_;
  bool owned_ = true;
};

}  // namespace vuzla::fleet
