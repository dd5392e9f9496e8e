/*
 * Runs one table on behalf of a fleet server: requests come in from the bus, change the table, and
 * their answers go out after the store has taken the new snapshot. Pump reads envelopes and passes
 * them to Handle; the table answers through Peer objects, which only add to waiting_, and Commit
 * writes and then publishes. Once owned_ turns false it stays so, and Pump and Release do nothing
 * more.
 */
#include "fleet/TableOwner.h"

#include <thread>

#include "net/Protocol.h"
#include "rules/Bytes.h"

namespace vuzla::fleet {

namespace {

constexpr std::string_view EnvelopeMark = "VZEN";
constexpr unsigned EnvelopeFormat = 1;
constexpr std::size_t MostSubject = 256;
constexpr std::size_t MostText = 16 * 1024;

}  // namespace

// The order of fields here must match DecodeEnvelope: mark, format, kind, then the three texts. A
// change of layout needs a new EnvelopeFormat, so that older readers refuse it.
std::string EncodeEnvelope(const Envelope& envelope) {
  ByteWriter out;
  for (const char c : EnvelopeMark) out.U8(static_cast<unsigned char>(c));
  out.U8(EnvelopeFormat);
  out.U8(envelope.What);
  out.Text(envelope.Connection);
  out.Text(envelope.Name);
  out.Text(envelope.Text);
  return out.Bytes();
}

std::optional<Envelope> DecodeEnvelope(std::string_view bytes) {
  ByteReader in(bytes);
  for (const char c : EnvelopeMark) {
    if (in.U8() != static_cast<unsigned char>(c)) return std::nullopt;
  }
  if (in.U8() != EnvelopeFormat) return std::nullopt;
  Envelope envelope;
  const unsigned what = in.U8();
  // Checked before the cast, so a kind of 0 or 4 never becomes an Envelope::Kind.
  if (what < Envelope::Join || what > Envelope::Left) return std::nullopt;
  envelope.What = static_cast<Envelope::Kind>(what);
  envelope.Connection = in.Text(MostSubject);
  envelope.Name = in.Text(MostSubject);
  envelope.Text = in.Text(MostText);
  // The connection is the subject answers are published on, so an envelope without one could not
  // be answered.
  if (!in.Done() || envelope.Connection.empty()) return std::nullopt;
  return envelope;
}

// A connection as the table reaches it: what the table sends it waits for the owner's
// next write.
class TableOwner::Peer final : public server::SeatPeer {
 public:
  Peer(TableOwner& owner, std::string subject) : owner_(owner), subject_(std::move(subject)) {}
  void Deliver(std::shared_ptr<const std::string> text) override {
    owner_.waiting_.push_back({subject_, std::move(text)});
  }
  // Queued behind what was delivered earlier, so the reason goes out in order and, like the rest,
  // after the write.
  void Dismiss(const net::ErrorMessage& why) override {
    owner_.waiting_.push_back({subject_, std::make_shared<const std::string>(net::EncodeServer(why))});
  }

 private:
  TableOwner& owner_;
  std::string subject_;
};

std::unique_ptr<TableOwner> TableOwner::Claim(TableStore& store, Bus& bus, const std::string& code,
                                              const std::string& owner, const server::TableOptions& options,
                                              std::chrono::milliseconds lease, Clock::time_point now) {
  // A new table's snapshot is the table as made; a table taken over brings its own.
  server::Table fresh(code, options);
  std::string snapshot = fresh.Snapshot();
  const std::optional<Ownership> ownership = store.Claim(code, owner, lease, snapshot, now);
  if (!ownership) return nullptr;
  // The table is built from the snapshot in both cases: Claim leaves the fresh one in place for a
  // new table and replaces it for one taken over.
  std::optional<server::Table> table = server::Table::Restore(code, snapshot, now);
  if (!table) return nullptr;  // a snapshot no server of this version can read
  auto made = std::unique_ptr<TableOwner>(
      new TableOwner(store, bus, owner, lease, *ownership, std::move(*table)));
  // The store holds these bytes already, so the first Commit writes only if the table differs from
  // them.
  made->written_ = snapshot;
  return made;
}

// requests_ reads ownership_.Table, not the moved-from parameter, and so relies on ownership_
// being declared before it in the class.
TableOwner::TableOwner(TableStore& store, Bus& bus, std::string owner, std::chrono::milliseconds lease,
                       Ownership ownership, server::Table table)
    : store_(store),
      bus_(bus),
      owner_(std::move(owner)),
      lease_(lease),
      ownership_(std::move(ownership)),
      table_(std::move(table)),
      requests_(bus.Listen(TableSubject(ownership_.Table))),
      writtenAt_(Clock::now()) {}

void TableOwner::Pump(std::chrono::milliseconds wait, Clock::time_point now) {
  if (!owned_) return;
  // Only the first read waits; the others take what is already queued. owned_ is tested after each
  // envelope because the Commit inside Handle can lose the table.
  for (auto heard = requests_->Next(wait); heard && owned_; heard = requests_->Next(std::chrono::milliseconds(0))) {
    if (const std::optional<Envelope> envelope = DecodeEnvelope(heard->Data)) Handle(*envelope, now);
  }
  if (!owned_) return;
  table_->Tick(now);
  Commit();
  // The lease is renewed well before a claimant would take it.
  if (owned_ && Clock::now() - writtenAt_ >= lease_ / 3) {
    // Makes the snapshot differ from written_, so Commit writes even though the table has not
    // changed.
    written_.clear();
    Commit();
  }
}

// Gives the same Peer for a connection until it leaves, so that Leave is passed the very object
// Join was given.
std::shared_ptr<TableOwner::Peer> TableOwner::PeerFor(const std::string& connection) {
  auto& peer = peers_[connection];
  if (!peer) peer = std::make_shared<Peer>(*this, connection);
  return peer;
}

// Each path ends in Commit, so the answers to one envelope are sent before the next is handled.
void TableOwner::Handle(const Envelope& envelope, Clock::time_point now) {
  const auto tell = [&](const net::ErrorMessage& error) {
    waiting_.push_back({envelope.Connection, std::make_shared<const std::string>(net::EncodeServer(error))});
  };
  const auto seat = seats_.find(envelope.Connection);
  if (envelope.What == Envelope::Left) {
    // The table has to be told before the entries go: erasing them first would drop the seat
    // number and make PeerFor create a new Peer.
    if (seat != seats_.end()) table_->Leave(seat->second, PeerFor(envelope.Connection).get(), now);
    seats_.erase(envelope.Connection);
    peers_.erase(envelope.Connection);
    return Commit();
  }
  const net::DecodeResult<net::ClientMessage> decoded = net::DecodeClient(envelope.Text);
  if (!decoded.Message) {
    tell({net::ErrorCode::BadMessage, decoded.Error});
    return Commit();
  }
  // A join counts only in a Join envelope. Inside a Say it falls through: NotSeated for a
  // connection without a seat, no effect for one that has a seat.
  if (const auto* join = std::get_if<net::JoinMessage>(&*decoded.Message); join && envelope.What == Envelope::Join) {
    if (seat != seats_.end()) {
      tell({net::ErrorCode::AlreadySeated, "this connection holds a seat already"});
      return Commit();
    }
    const auto taken = table_->Join(*join, envelope.Name, PeerFor(envelope.Connection), now);
    if (const auto* refused = std::get_if<net::ErrorMessage>(&taken)) {
      tell(*refused);
    } else {
      seats_[envelope.Connection] = std::get<int>(taken);
    }
    return Commit();
  }
  if (seat == seats_.end()) {
    tell({net::ErrorCode::NotSeated, "join a table first"});
    return Commit();
  }
  if (const auto* move = std::get_if<net::MoveMessage>(&*decoded.Message)) {
    if (const auto refused = table_->Move(seat->second, *move, now)) tell(*refused);
  } else if (const auto* resync = std::get_if<net::ResyncMessage>(&*decoded.Message)) {
    table_->Resync(seat->second, resync->Last);
  }
  Commit();
}

// An unchanged snapshot skips the write but still sends what waited, such as an error that altered
// nothing.
void TableOwner::Commit() {
  std::string snapshot = table_->Snapshot();
  if (snapshot != written_) {
    // The store is asked again while it cannot be reached, for as long as the lease
    // lasts; past that another server may have the table.
    const auto since = writtenAt_;
    WriteResult result = store_.Write(ownership_, owner_, lease_, snapshot);
    while (result == WriteResult::Unavailable && Clock::now() - since < lease_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      result = store_.Write(ownership_, owner_, lease_, snapshot);
    }
    // Reached on Lost, or on Unavailable once the lease has run out. The queued answers are
    // discarded because they may tell of a state the store never took.
    if (result != WriteResult::Written) {
      owned_ = false;
      waiting_.clear();
      return;
    }
    written_ = std::move(snapshot);
    writtenAt_ = Clock::now();
  }
  for (const Outgoing& out : waiting_) bus_.Publish(out.Subject, *out.Text);
  waiting_.clear();
}

void TableOwner::Release() {
  if (!owned_) return;
  // Sends what waits and brings written_ up to date; it may also find the table lost, hence the
  // second test of owned_.
  Commit();
  if (owned_) store_.Release(ownership_, written_);
  owned_ = false;
}

}  // namespace vuzla::fleet
