/*
 * Keeps ratings and best-player lists as JSON in a NATS key-value bucket. Open connects and binds
 * the bucket, and everything after that goes through Read and Swap, which pair a value with its
 * revision. RecordMatch reads the ratings from before the match, then rates and writes one player
 * at a time, passing each written record to PutOnTop. Both repeat the read, the change and the
 * write when Swap is refused, so no lock is held between servers.
 */
#include "lobby/RatingStore.h"

#include <algorithm>
#include <cmath>

#include <nats/nats.h>
#include <nlohmann/json.hpp>

#include "fleet/Connect.h"

namespace vuzla::lobby {

namespace {

using Json = nlohmann::json;

// Indexed by the RuleSet value, so the order must follow the enum. The words are part of the
// stored keys: changing one leaves the records under the old word unfound.
constexpr std::array<const char*, RuleSetCount> Words{"vuzla", "pishti", "zing"};
// Writes refused because another server wrote first are tried again this often; each
// try reads what is there now.
constexpr int Tries = 20;

std::string TopKey(RuleSet rules, int players) {
  return std::string("top.") + Words[static_cast<std::size_t>(rules)] + "." + std::to_string(players);
}

Json ToJson(const PlayerRating& r) {
  return Json{{"player", r.Player},           {"name", r.Name},
              {"rating", r.Now.Value},         {"deviation", r.Now.Deviation},
              {"volatility", r.Now.Volatility}, {"matches", r.Matches}};
}

// Takes a record only when each field is there with the right type and the numbers are finite.
// Deviation and volatility must also be above zero, because the rating formulas divide by values
// built from them and take the volatility's logarithm.
std::optional<PlayerRating> FromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto number = [&](const char* key, double& out) {
    const auto found = j.find(key);
    if (found == j.end() || !found->is_number() || !std::isfinite(found->get<double>())) return false;
    out = found->get<double>();
    return true;
  };
  PlayerRating r;
  const auto player = j.find("player"), name = j.find("name"), matches = j.find("matches");
  if (player == j.end() || !player->is_string() || name == j.end() || !name->is_string() || matches == j.end() ||
      !matches->is_number_unsigned()) {
    return std::nullopt;
  }
  r.Player = player->get<std::string>();
  r.Name = name->get<std::string>();
  // Capped at 2^30 while still 64 bits wide, so that a huge stored count cannot overflow the int,
  // even when one more match is added.
  r.Matches = static_cast<int>(std::min<std::uint64_t>(matches->get<std::uint64_t>(), 1u << 30));
  if (!number("rating", r.Now.Value) || !number("deviation", r.Now.Deviation) ||
      !number("volatility", r.Now.Volatility) || r.Now.Deviation <= 0 || r.Now.Volatility <= 0) {
    return std::nullopt;
  }
  return r;
}

// Best first; one player's place never depends on the order they were written in.
bool Better(const PlayerRating& a, const PlayerRating& b) {
  if (a.Now.Value != b.Now.Value) return a.Now.Value > b.Now.Value;
  return a.Player < b.Player;
}

}  // namespace

std::string EncodeRating(const PlayerRating& rating) { return ToJson(rating).dump(); }

std::optional<PlayerRating> DecodeRating(std::string_view bytes) {
  // The false turns exceptions off: malformed bytes give a discarded value instead.
  const Json j = Json::parse(bytes, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return FromJson(j);
}

std::string RatingKey(RuleSet rules, int players, std::string_view player) {
  return std::string("rating.") + Words[static_cast<std::size_t>(rules)] + "." + std::to_string(players) + "." +
         std::string(player);
}

// Owns the NATS handles and releases them in the reverse order of their making, since the bucket
// and the JetStream context rest on the connection. Null ones are skipped, so Open can return
// halfway and still release what it had made.
struct RatingStore::Handles {
  natsConnection* Connection = nullptr;
  jsCtx* JetStream = nullptr;
  kvStore* Bucket = nullptr;
  ~Handles() {
    if (Bucket) kvStore_Destroy(Bucket);
    if (JetStream) jsCtx_Destroy(JetStream);
    if (Connection) natsConnection_Destroy(Connection);
  }
};

RatingStore::RatingStore(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
// Defined here because the unique_ptr can only delete Handles where that type is complete.
RatingStore::~RatingStore() = default;

std::unique_ptr<RatingStore> RatingStore::Open(const std::string& urls, const std::string& bucket, int replicas,
                                               std::string& error) {
  auto handles = std::make_unique<Handles>();
  const auto failed = [&](const char* what, natsStatus status) {
    error = std::string(what) + ": " + natsStatus_GetText(status);
    return nullptr;
  };
  if (const natsStatus s = fleet::ConnectToAny(urls, &handles->Connection); s != NATS_OK) {
    return failed("connecting to NATS", s);
  }
  jsOptions options;
  jsOptions_Init(&options);
  // In milliseconds: a JetStream request gives up after two seconds.
  options.Wait = 2000;
  if (const natsStatus s = natsConnection_JetStream(&handles->JetStream, handles->Connection, &options); s != NATS_OK) {
    return failed("JetStream", s);
  }
  // Binding is tried first, so the settings below, replicas included, apply only when this call
  // makes the bucket; an existing one keeps its own.
  if (js_KeyValue(&handles->Bucket, handles->JetStream, bucket.c_str()) != NATS_OK) {
    kvConfig config;
    kvConfig_Init(&config);
    config.Bucket = bucket.c_str();
    config.History = 1;
    config.Replicas = replicas;
    config.StorageType = js_FileStorage;
    if (const natsStatus s = js_CreateKeyValue(&handles->Bucket, handles->JetStream, &config); s != NATS_OK) {
      // Made by another server at the same moment: bind to it.
      if (js_KeyValue(&handles->Bucket, handles->JetStream, bucket.c_str()) != NATS_OK) {
        return failed("making the bucket", s);
      }
    }
  }
  return std::unique_ptr<RatingStore>(new RatingStore(std::move(handles)));
}

// A missing key is a success with revision 0, which Swap then takes as "create". False is kept for
// a bucket that did not answer properly, so callers never mistake an outage for a new player.
bool RatingStore::Read(const std::string& key, std::string& bytes, std::uint64_t& revision) {
  kvEntry* entry = nullptr;
  const natsStatus s = kvStore_Get(&entry, handles_->Bucket, key.c_str());
  if (s == NATS_NOT_FOUND) {
    bytes.clear();
    revision = 0;
    return true;
  }
  if (s != NATS_OK) return false;
  const auto* value = static_cast<const char*>(kvEntry_Value(entry));
  // Copied by length before the entry, which owns the bytes, is destroyed.
  bytes.assign(value ? value : "", static_cast<std::size_t>(kvEntry_ValueLen(entry)));
  revision = kvEntry_Revision(entry);
  kvEntry_Destroy(entry);
  return true;
}

// Create succeeds only while the key holds no value, and Update only while the given revision is
// still the latest. After a false return, refused tells the caller whether to read again and retry
// or to give up.
bool RatingStore::Swap(const std::string& key, const std::string& bytes, std::uint64_t revision, bool& refused) {
  std::uint64_t written = 0;
  const int size = static_cast<int>(bytes.size());
  const natsStatus s = revision == 0 ? kvStore_Create(&written, handles_->Bucket, key.c_str(), bytes.data(), size)
                                     : kvStore_Update(&written, handles_->Bucket, key.c_str(), bytes.data(), size,
                                                      revision);
  // Refused by the bucket: another write came first. Anything else: not reached.
  refused = s == NATS_ERR || s == NATS_NOT_FOUND;
  return s == NATS_OK;
}

std::optional<PlayerRating> RatingStore::Get(RuleSet rules, int players, const std::string& player) {
  std::string bytes;
  std::uint64_t revision = 0;
  if (!Read(RatingKey(rules, players, player), bytes, revision)) return std::nullopt;
  if (revision == 0) return PlayerRating{player, "", Rating{}, 0};
  auto kept = DecodeRating(bytes);
  if (!kept) return PlayerRating{player, "", Rating{}, 0};  // unreadable: rated afresh
  return kept;
}

// All ratings are read before any is written; otherwise side 1 would be rated against side 0's new
// values. The player count, which is part of the keys, comes from the sizes of both sides.
bool RatingStore::RecordMatch(RuleSet rules, const std::array<std::vector<RatedSeat>, 2>& sides, bool sideZeroWon) {
  const int players = static_cast<int>(sides[0].size() + sides[1].size());
  // The opponents' ratings from before the match.
  std::array<std::vector<Rating>, 2> before;
  for (int side = 0; side < 2; ++side) {
    for (const RatedSeat& seat : sides[side]) {
      const auto rating = Get(rules, players, seat.Player);
      if (!rating) return false;
      before[side].push_back(rating->Now);
    }
  }
  bool all = true;
  for (int side = 0; side < 2; ++side) {
    const double score = (side == 0) == sideZeroWon ? 1.0 : 0.0;
    std::vector<Result> results;
    for (const Rating& opponent : before[1 - side]) results.push_back({opponent, score});
    for (const RatedSeat& seat : sides[side]) {
      const std::string key = RatingKey(rules, players, seat.Player);
      std::optional<PlayerRating> written;
      // Ends on a successful write or after Tries refusals; any other failure leaves the method at
      // once.
      for (int attempt = 0; attempt < Tries && !written; ++attempt) {
        std::string bytes;
        std::uint64_t revision = 0;
        if (!Read(key, bytes, revision)) return false;
        PlayerRating now{seat.Player, seat.Name, Rating{}, 0};
        if (revision != 0) {
          // An unreadable record counts as a new player's, but its revision is kept, so the write
          // replaces it.
          if (const auto kept = DecodeRating(bytes)) now.Now = kept->Now, now.Matches = kept->Matches;
        }
        // This match applied to what is kept now, whatever another server wrote meanwhile.
        now.Now = AfterPeriod(now.Now, results);
        ++now.Matches;
        bool refused = false;
        if (Swap(key, EncodeRating(now), revision, refused)) {
          written = now;
        } else if (!refused) {
          return false;
        }
      }
      if (!written) {
        // The remaining players are still rated; only the return value tells of the one left out.
        all = false;
        continue;
      }
      if (!PutOnTop(rules, players, *written)) all = false;
    }
  }
  return all;
}

// The whole list is one value under one key, so any two matches of the same kind compete for it,
// even with different players. Hence the same retry on refusal as for a single rating.
bool RatingStore::PutOnTop(RuleSet rules, int players, const PlayerRating& rating) {
  const std::string key = TopKey(rules, players);
  for (int attempt = 0; attempt < Tries; ++attempt) {
    std::string bytes;
    std::uint64_t revision = 0;
    if (!Read(key, bytes, revision)) return false;
    std::vector<PlayerRating> list;
    if (revision != 0) {
      const Json kept = Json::parse(bytes, nullptr, false);
      if (kept.is_array()) {
        for (const Json& item : kept) {
          // Leaves out the player's old entry, so that nobody is listed twice, and drops items
          // that cannot be read.
          if (auto each = FromJson(item); each && each->Player != rating.Player) list.push_back(std::move(*each));
        }
      }
    }
    list.push_back(rating);
    std::sort(list.begin(), list.end(), Better);
    // A player already on a full list was taken out above, so the list is back at 100 here and
    // gets written even if they fall to last place. Only a newcomer makes it 101.
    if (list.size() > TopPlayers) {
      // Not among the best: nothing to write when the list would stay as it is.
      if (list.back().Player == rating.Player) return true;
      list.resize(TopPlayers);
    }
    Json out = Json::array();
    for (const PlayerRating& each : list) out.push_back(ToJson(each));
    bool refused = false;
    if (Swap(key, out.dump(), revision, refused)) return true;
    if (!refused) return false;
  }
  return false;
}

std::vector<PlayerRating> RatingStore::Top(RuleSet rules, int players) {
  std::string bytes;
  std::uint64_t revision = 0;
  std::vector<PlayerRating> list;
  // An unreachable bucket and a list not yet written both come back as an empty list.
  if (!Read(TopKey(rules, players), bytes, revision) || revision == 0) return list;
  const Json kept = Json::parse(bytes, nullptr, false);
  if (!kept.is_array()) return list;
  for (const Json& item : kept) {
    if (auto each = FromJson(item)) list.push_back(std::move(*each));
  }
  // Sorted and cut again, so the result does not rely on how the stored list was ordered.
  std::sort(list.begin(), list.end(), Better);
  if (list.size() > TopPlayers) list.resize(TopPlayers);
  return list;
}

}  // namespace vuzla::lobby
