#pragma once
// The players' ratings kept in a JetStream key-value bucket, one key a player, rule
// set and player count, and a list of the best hundred for each rule set and player
// count. Every write names the revision it replaces (compare-and-swap): a server whose
// write was refused because another server updated the same player meanwhile reads the
// player again and applies its match to what is there, so that of two updates at once
// neither is lost.
//
// Which matches are rated: those in which a person, known by their key, held every
// seat when the match began. A match that began with a computer player in a seat (one
// filled from the queue) is not rated, and people are told so before it starts. A
// seat a computer player takes over after its person left still counts as that
// person's, so leaving never spares anyone a loss.
//
//   auto store = RatingStore::Open("nats://127.0.0.1:4222", "vuzla-ratings", 3, error);
//   store->RecordMatch(RuleSet::Vuzla, {{{"3f0c…", "Ana"}, {"9a1b…", "Ben"}}, {{…}, {…}}}, true);
//   for (const PlayerRating& each : store->Top(RuleSet::Vuzla, 4)) ...

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/Rating.h"
#include "rules/RuleSet.h"

namespace vuzla::lobby {

// The longest list kept of the best players of a rule set and player count.
inline constexpr std::size_t TopPlayers = 100;

struct PlayerRating {
  std::string Player;  // the fingerprint of the player's key
  std::string Name;    // as the player was last called
  Rating Now;
  int Matches = 0;     // rated matches played
  bool operator==(const PlayerRating&) const = default;
};

// A person at a rated match.
struct RatedSeat {
  std::string Player;
  std::string Name;
};

// The record's bytes (JSON) and back; nothing for bytes that are not a record.
std::string EncodeRating(const PlayerRating& rating);
std::optional<PlayerRating> DecodeRating(std::string_view bytes);

// The key of a player's rating: "rating.RULES.PLAYERS.PLAYER".
std::string RatingKey(RuleSet rules, int players, std::string_view player);

class RatingStore {
 public:
  ~RatingStore();
  RatingStore(const RatingStore&) = delete;
  RatingStore& operator=(const RatingStore&) = delete;

  // Connects to any of the NATS servers (URLs separated by commas) and binds to the
  // bucket, made with the given replicas if it does not exist; nullptr and the reason
  // in error when that fails.
  static std::unique_ptr<RatingStore> Open(const std::string& urls, const std::string& bucket, int replicas,
                                           std::string& error);

  // The player's rating; a new player's when none is kept yet, nothing when the bucket
  // cannot be read.
  std::optional<PlayerRating> Get(RuleSet rules, int players, const std::string& player);

  // Rates a match of sides[0] against sides[1] (one person a side for two players, two
  // for four): each person's rating after the match as a Glicko-2 period of its own,
  // against the opponents' ratings from before it; then the best-players list. False
  // when the bucket could not be reached, or a player could not be written after
  // several tries (what was written stays).
  bool RecordMatch(RuleSet rules, const std::array<std::vector<RatedSeat>, 2>& sides, bool sideZeroWon);

  // The best players of the rule set and player count, best rating first, at most
  // TopPlayers of them. The list is kept by every update: a player pushed off it by
  // others comes back with the next match that puts them among the hundred.
  std::vector<PlayerRating> Top(RuleSet rules, int players);

 private:
  struct Handles;
  explicit RatingStore(std::unique_ptr<Handles> handles);
  // The record at key and its revision (0 when there is none); false when unreadable.
  bool Read(const std::string& key, std::string& bytes, std::uint64_t& revision);
  // Writes bytes at key over revision (0: only when there is none); false when refused.
  bool Swap(const std::string& key, const std::string& bytes, std::uint64_t revision, bool& refused);
  bool PutOnTop(RuleSet rules, int players, const PlayerRating& rating);

  std::unique_ptr<Handles> handles_;
};

}  // namespace vuzla::lobby
