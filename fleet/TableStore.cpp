/*
 * Keeps each table as one record in a JetStream key-value bucket and lets a server change it only
 * by naming the revision it last knew. Open binds the bucket, Claim obtains an Ownership, and
 * Write and Release pass it to Update, which moves its revision forward on success. The caller
 * must therefore keep using the same Ownership object. seen_ carries what Claim observed from one
 * call to the next, so taking over a held table needs repeated calls on the same store.
 */
#include "fleet/TableStore.h"

#include <nats/nats.h>

#include "fleet/Connect.h"

#include <cstring>

namespace vuzla::fleet {

namespace {

constexpr std::string_view Mark = "VZTB";
constexpr std::uint8_t Format = 1;
// What a record may hold: a name of 255 bytes and a snapshot well under the bucket's
// value limit.
constexpr std::size_t MostSnapshot = 512 * 1024;

// Writes the lowest byte first, whatever the machine's own order: 300 in 4 bytes is 2c 01 00 00.
void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

// On short input it returns false and leaves in and value as they were.
bool TakeNumber(std::string_view& in, std::uint64_t& value, int bytes) {
  if (in.size() < static_cast<std::size_t>(bytes)) return false;
  value = 0;
  // The cast to unsigned char stops a byte of 0x80 or more from being sign-extended over the
  // higher bytes.
  for (int i = 0; i < bytes; ++i) value |= std::uint64_t(static_cast<unsigned char>(in[i])) << (8 * i);
  in.remove_prefix(bytes);
  return true;
}

}  // namespace

// For owner "server-1" the record is 4 + 1 + 1 + 8 + 4 + 4 = 22 bytes, then the snapshot.
// DecodeRecord reads the fields in this same order.
std::string EncodeRecord(const TableRecord& record) {
  std::string out(Mark);
  out.push_back(static_cast<char>(Format));
  // The length has one byte to go in, so a longer name is cut to 255.
  const std::size_t owner = std::min<std::size_t>(record.Owner.size(), 255);
  PutNumber(out, owner, 1);
  out.append(record.Owner, 0, owner);
  PutNumber(out, static_cast<std::uint64_t>(record.Lease.count()), 4);
  PutNumber(out, record.Snapshot.size(), 4);
  out += record.Snapshot;
  return out;
}

std::optional<TableRecord> DecodeRecord(std::string_view in) {
  if (!in.starts_with(Mark)) return std::nullopt;
  in.remove_prefix(Mark.size());
  std::uint64_t format = 0, owner = 0, lease = 0, snapshot = 0;
  if (!TakeNumber(in, format, 1) || format != Format) return std::nullopt;
  // The size is checked before the name is taken, since remove_prefix past the end is undefined.
  if (!TakeNumber(in, owner, 1) || in.size() < owner) return std::nullopt;
  TableRecord record;
  record.Owner = std::string(in.substr(0, owner));
  in.remove_prefix(owner);
  if (!TakeNumber(in, lease, 4) || !TakeNumber(in, snapshot, 4)) return std::nullopt;
  // The length must match exactly, so a record cut short or with bytes after it is refused.
  if (snapshot > MostSnapshot || in.size() != snapshot) return std::nullopt;
  record.Lease = std::chrono::milliseconds(lease);
  record.Snapshot = std::string(in);
  return record;
}

struct TableStore::Handles {
  natsConnection* Connection = nullptr;
  jsCtx* JetStream = nullptr;
  kvStore* Bucket = nullptr;
  // Released in the reverse of the order they were made, as the bucket works through the JetStream
  // context and that through the connection. The null checks serve an Open that failed halfway.
  ~Handles() {
    if (Bucket) kvStore_Destroy(Bucket);
    if (JetStream) jsCtx_Destroy(JetStream);
    if (Connection) natsConnection_Destroy(Connection);
  }
};

TableStore::TableStore(std::unique_ptr<Handles> handles, std::string bucket)
    : handles_(std::move(handles)), bucket_(std::move(bucket)) {}
TableStore::~TableStore() = default;

std::unique_ptr<TableStore> TableStore::Open(const std::string& urls, const std::string& bucket,
                                             int replicas, std::string& error) {
  auto handles = std::make_unique<Handles>();
  auto failed = [&](const char* what, natsStatus status) {
    error = std::string(what) + ": " + natsStatus_GetText(status);
    return nullptr;
  };
  const natsStatus connected = ConnectToAny(urls, &handles->Connection);
  if (connected != NATS_OK) return failed("connecting to NATS", connected);
  jsOptions jsOptions;
  jsOptions_Init(&jsOptions);
  jsOptions.Wait = 2000;
  if (natsStatus s = natsConnection_JetStream(&handles->JetStream, handles->Connection, &jsOptions); s != NATS_OK) {
    return failed("JetStream", s);
  }
  // An existing bucket is used with the settings it has; replicas and the rest of config apply
  // only when it is made here.
  if (js_KeyValue(&handles->Bucket, handles->JetStream, bucket.c_str()) != NATS_OK) {
    kvConfig config;
    kvConfig_Init(&config);
    config.Bucket = bucket.c_str();
    config.History = 1;
    config.Replicas = replicas;
    config.StorageType = js_FileStorage;
    if (natsStatus s = js_CreateKeyValue(&handles->Bucket, handles->JetStream, &config); s != NATS_OK) {
      return failed("making the bucket", s);
    }
  }
  return std::unique_ptr<TableStore>(new TableStore(std::move(handles), bucket));
}

std::string TableStore::BucketLeader() {
  jsStreamInfo* info = nullptr;
  const std::string stream = "KV_" + bucket_;  // the stream a bucket is kept in
  if (js_GetStreamInfo(&info, handles_->JetStream, stream.c_str(), nullptr, nullptr) != NATS_OK) return "";
  // Cluster is absent when the server is not clustered, which gives "". The name is copied because
  // info is destroyed next.
  std::string leader = info->Cluster && info->Cluster->Leader ? info->Cluster->Leader : "";
  jsStreamInfo_Destroy(info);
  return leader;
}

// An absent key, a failed request and an unreadable record all give nothing.
std::optional<std::pair<TableRecord, std::uint64_t>> TableStore::Read(const std::string& table) {
  kvEntry* entry = nullptr;
  if (kvStore_Get(&entry, handles_->Bucket, table.c_str()) != NATS_OK) return std::nullopt;
  const auto* bytes = static_cast<const char*>(kvEntry_Value(entry));
  auto record = DecodeRecord(std::string_view(bytes ? bytes : "", kvEntry_ValueLen(entry)));
  const std::uint64_t revision = kvEntry_Revision(entry);
  kvEntry_Destroy(entry);
  if (!record) return std::nullopt;
  return std::make_pair(std::move(*record), revision);
}

std::optional<Ownership> TableStore::Claim(const std::string& table, const std::string& owner,
                                           std::chrono::milliseconds lease, std::string& snapshot,
                                           Clock::time_point now) {
  kvEntry* entry = nullptr;
  const natsStatus got = kvStore_Get(&entry, handles_->Bucket, table.c_str());
  if (got == NATS_NOT_FOUND) {
    std::uint64_t revision = 0;
    const std::string bytes = EncodeRecord({owner, lease, snapshot});
    // Create succeeds only while the key does not exist, so of two servers making the same table
    // one gets it.
    if (kvStore_Create(&revision, handles_->Bucket, table.c_str(), bytes.data(), static_cast<int>(bytes.size())) != NATS_OK) {
      return std::nullopt;  // made by another at the same moment
    }
    return Ownership{table, revision};
  }
  if (got != NATS_OK) return std::nullopt;
  const auto* bytes = static_cast<const char*>(kvEntry_Value(entry));
  const auto record = DecodeRecord(std::string_view(bytes ? bytes : "", kvEntry_ValueLen(entry)));
  const std::uint64_t revision = kvEntry_Revision(entry);
  kvEntry_Destroy(entry);
  if (!record) return std::nullopt;  // a record this store cannot read is left to a person

  // A released table has no owner and is free at once, with no lease to wait out.
  bool free = record->Owner.empty();
  if (!free) {
    // With a lease of 3000 ms, revision 7 seen at 0 starts the wait; revision 9 seen at 2000
    // starts it again, and the table is free from 5000 if 9 still stands. The lease is the one in
    // the record, not the claimant's own.
    auto [seen, fresh] = seen_.try_emplace(table, revision, now);
    if (!fresh && seen->second.first != revision) seen->second = {revision, now};
    free = now - seen->second.second >= record->Lease;
  }
  if (!free) return std::nullopt;
  Ownership ownership{table, revision};
  // Names the revision just read, so if the owner renewed in the meantime the bucket refuses the
  // claim.
  if (Update(ownership, {owner, lease, record->Snapshot}) != WriteResult::Written) return std::nullopt;
  // Forgotten so that a later claim of this table times the next owner's lease from a new first
  // sight.
  seen_.erase(table);
  snapshot = record->Snapshot;
  return ownership;
}

// Suppose the owner holds revision 7 and the write gets no good answer. If the record now reads 7,
// the result is Unavailable and the caller may try again; if it reads 12 with these same contents,
// the write did land and 12 becomes the held revision; if it reads 12 with other contents, the
// table is Lost. Revisions are compared by order, not as 7 + 1, because all keys of a bucket share
// one sequence.
WriteResult TableStore::Update(Ownership& ownership, const TableRecord& record) {
  const std::string bytes = EncodeRecord(record);
  std::uint64_t revision = 0;
  const natsStatus s = kvStore_Update(&revision, handles_->Bucket, ownership.Table.c_str(), bytes.data(),
                                      static_cast<int>(bytes.size()), ownership.Revision);
  if (s == NATS_OK) {
    ownership.Revision = revision;
    return WriteResult::Written;
  }
  // Refused or not answered: the record tells which. A write whose answer was lost (its
  // leader died) may have been kept all the same; then the record is this very one.
  const auto now = Read(ownership.Table);
  if (!now) return WriteResult::Unavailable;
  // A replica behind this owner's own last write says nothing yet.
  if (now->second <= ownership.Revision) return WriteResult::Unavailable;
  if (now->first == record) {
    ownership.Revision = now->second;
    return WriteResult::Written;
  }
  return WriteResult::Lost;
}

WriteResult TableStore::Write(Ownership& ownership, const std::string& owner,
                              std::chrono::milliseconds lease, const std::string& snapshot) {
  return Update(ownership, {owner, lease, snapshot});
}

// An empty owner is what Claim takes as free. The revision is still checked, so a server that has
// lost the table cannot release it from under the new owner.
WriteResult TableStore::Release(Ownership& ownership, const std::string& snapshot) {
  return Update(ownership, {"", std::chrono::milliseconds(0), snapshot});
}

}  // namespace vuzla::fleet
