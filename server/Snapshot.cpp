// A table as bytes and back: "VZTS" and a format number, then every field in order,
// numbers least significant byte first (rules/Bytes.h).
#include "server/Table.h"

#include "rules/Bytes.h"
#include "rules/Encoding.h"

namespace vuzla::server {

namespace {

constexpr std::string_view SnapshotMark = "VZTS";
constexpr unsigned SnapshotFormat = 1;
// Restore reads nothing longer than these: MostName bounds a name or digest, MostText the match
// and each event, MostKept both EventsKept and the number of stored events.
constexpr std::size_t MostName = 256;
constexpr std::size_t MostText = 64 * 1024;
constexpr std::size_t MostKept = 4096;

void PutState(ByteWriter& out, const Random::State& state) {
  for (const std::uint64_t word : state) out.U64(word);
}

Random::State TakeState(ByteReader& in) {
  Random::State state{};
  for (std::uint64_t& word : state) word = in.U64();
  return state;
}

}  // namespace

// Restore reads the same fields in the same order, with no tags between them, so a field added,
// moved or widened here needs the same change there and a new SnapshotFormat. A decision in
// progress is not written: Advance begins it anew on the restored table.
std::string Table::Snapshot() const {
  ByteWriter out;
  for (const char c : SnapshotMark) out.U8(static_cast<unsigned char>(c));
  out.U8(SnapshotFormat);
  out.U8(static_cast<unsigned>(options_.Computers));
  out.U64(options_.Seed);
  out.I32(options_.People);
  out.I32(options_.Matches);
  out.U64(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(options_.Grace).count()));
  out.I32(static_cast<std::int32_t>(options_.EventsKept));
  out.Text(EncodeMatch(match_));
  PutState(out, engine_.Save());
  PutState(out, strengths_.Save());
  for (const Seat& seat : seats_) {
    out.Bool(seat.Person);
    out.Text(seat.Name);
    out.Text(seat.TokenDigest);
  }
  out.Bool(started_);
  out.Bool(closed_);
  out.U64(version_);
  out.I32(static_cast<std::int32_t>(events_.size()));
  for (const Kept& kept : events_) {
    out.U64(kept.Version);
    // The flag tells Restore how to read the bytes after it: true for a finished text, false for a
    // match event, which stays unmasked so that StepText can still fit it to each seat.
    out.Bool(kept.Text != nullptr);
    out.Text(kept.Text ? *kept.Text : EncodeEvent(kept.Step));
  }
  for (const int n : {matchNumber_, dealNumber_, dealTarget_, matchesPlayed_}) out.I32(n);
  return out.Bytes();
}

std::optional<Table> Table::Restore(std::string code, std::string_view snapshot, Clock::time_point now,
                                    RecordSink record) {
  ByteReader in(snapshot);
  for (const char c : SnapshotMark) {
    if (in.U8() != static_cast<unsigned char>(c)) return std::nullopt;
  }
  if (in.U8() != SnapshotFormat) return std::nullopt;
  TableOptions options;
  const unsigned computers = in.U8();
  if (computers > static_cast<unsigned>(Strength::Expert)) return std::nullopt;
  options.Computers = static_cast<Strength>(computers);
  options.Seed = in.U64();
  options.People = in.I32();
  options.Matches = in.I32();
  // Only the low 32 bits count, so the grace is at most 4294967295 ms, a little under 50 days.
  options.Grace = std::chrono::milliseconds(in.U64() & 0xffffffff);
  const std::int32_t kept = in.I32();
  const std::optional<Match> match = DecodeMatch(in.Text(MostText));
  if (!match || kept < 0 || static_cast<std::size_t>(kept) > MostKept || options.People < 0 ||
      options.People > MaxSeats || options.Matches < 0) {
    return std::nullopt;
  }
  options.EventsKept = static_cast<std::size_t>(kept);
  options.Rules = match->Rules();

  Table table(std::move(code), options, std::move(record));
  table.match_ = *match;
  table.engine_.Restore(TakeState(in));
  table.strengths_.Restore(TakeState(in));
  for (Seat& seat : table.seats_) {
    seat.Person = in.Bool();
    seat.Name = in.Text(MostName);
    seat.TokenDigest = in.Text(MostName);
    // A steady_clock reading means nothing on another machine, so no time is stored and each grace
    // period starts at now.
    seat.Connected = false;
    seat.LeftAt = now;
  }
  table.started_ = in.Bool();
  table.closed_ = in.Bool();
  table.version_ = in.U64();
  const std::int32_t events = in.I32();
  if (events < 0 || static_cast<std::size_t>(events) > MostKept) return std::nullopt;
  for (std::int32_t i = 0; i < events && !in.Failed(); ++i) {
    Kept event;
    event.Version = in.U64();
    const bool text = in.Bool();
    const std::string bytes = in.Text(MostText);
    if (text) {
      event.Text = std::make_shared<const std::string>(bytes);
    } else if (const std::optional<Event> step = DecodeEvent(bytes)) {
      event.Step = *step;
    } else {
      return std::nullopt;
    }
    // Versions must run on without a gap and not pass the table's own: after 61 only 62 will do.
    // Resync relies on it, as it compares last with the front event alone.
    if (event.Version > table.version_ || (!table.events_.empty() && event.Version != table.events_.back().Version + 1)) {
      return std::nullopt;
    }
    table.events_.push_back(std::move(event));
  }
  for (int* n : {&table.matchNumber_, &table.dealNumber_, &table.dealTarget_, &table.matchesPlayed_}) *n = in.I32();
  // Most reads above are not checked one by one; this test decides for them before the table is
  // handed out.
  if (!in.Done()) return std::nullopt;
  return table;
}

}  // namespace vuzla::server
