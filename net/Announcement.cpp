/*
 * Turns a table's announcement into the text of one datagram and back again. Decoding goes from
 * the cheapest check to the finest: the size, the shape, the set of keys, then the type and range
 * of each value. The first check that fails sets the error and gives nothing, and the result is
 * filled in only once all have passed, so a caller never gets a half-read table.
 */
#include "net/Announcement.h"

#include <set>

#include <nlohmann/json.hpp>

namespace vuzla::net {

using Json = nlohmann::json;

namespace {

constexpr std::string_view AnnouncementKind = "table";

// The object's field key as a whole number in [min, max], or nothing.
std::optional<long long> Whole(const Json& object, const char* key, long long min, long long max) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  // An integer above the signed range turns negative here; every min passed in this file is 0 or
  // more, so it is still refused below.
  const auto value = found->get<long long>();
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<std::string> Text(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::string EncodeAnnouncement(const TableAnnouncement& t) {
  const Json json{{"kind", AnnouncementKind}, {"version", t.Version},     {"host", t.Host},
                  {"rules", RuleSetWord(t.Rules)}, {"players", t.Players}, {"target", t.Target},
                  {"free", t.FreeSeats},   {"port", t.Port}};
  // The replace handler puts a substitute character where the host's name is not valid UTF-8; the
  // default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<TableAnnouncement> DecodeAnnouncement(std::string_view datagram, std::string& error) {
  if (datagram.size() > MaxAnnouncementBytes) {
    error = "the announcement is longer than " + std::to_string(MaxAnnouncementBytes) + " bytes";
    return std::nullopt;
  }
  // One flat object: nothing nests, no key comes twice.
  std::set<std::string> keys;
  bool nested = false, repeated = false;
  // Keys are gathered while parsing because the finished object holds each key once, so a repeat
  // could no longer be seen in it. The outer object starts at depth 0; in {"a":{}} the inner one
  // starts at depth 1 and counts as nested.
  const auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) && depth > 0)
      nested = true;
    if (event == Json::parse_event_t::key && !keys.insert(parsed.get<std::string>()).second) repeated = true;
    return !nested;
  };
  const Json json = Json::parse(datagram.begin(), datagram.end(), watch, /*allow_exceptions=*/false);
  if (nested || json.is_discarded() || !json.is_object()) {
    error = "the announcement is not one flat JSON object";
    return std::nullopt;
  }
  if (repeated) {
    error = "the announcement repeats a field";
    return std::nullopt;
  }
  static const std::set<std::string> Fields{"kind", "version", "host", "rules", "players", "target", "free", "port"};
  // Compared as whole sets, so an extra key is refused as well as a missing one.
  if (keys != Fields) {
    error = "the announcement does not have exactly its fields";
    return std::nullopt;
  }
  const auto kind = Text(json, "kind");
  const auto version = Whole(json, "version", 0, 1000000);
  const auto host = Text(json, "host");
  const auto rulesWord = Text(json, "rules");
  const auto rules = rulesWord ? RuleSetOfWord(*rulesWord) : std::nullopt;
  const auto players = Whole(json, "players", 2, 4);
  const auto target = Whole(json, "target", 1, 30000);
  const auto free = Whole(json, "free", 0, 4);
  const auto port = Whole(json, "port", 1, 65535);
  // An empty kind differs from any word, so it needs no test of its own. The values are
  // dereferenced only after the tests for presence to their left. With 3 left out, the players are
  // 2 or 4; 3 free seats at a table for 2 are refused.
  if (kind != AnnouncementKind || !version || !host || !IsPlayerName(*host) || !rules || !players ||
      *players == 3 || !target || !free || *free > *players || !port) {
    error = "a field of the announcement is missing, of the wrong type or out of range";
    return std::nullopt;
  }
  TableAnnouncement table;
  // The ranges checked above fit these narrower types: a port is at most 65535.
  table.Version = static_cast<int>(*version);
  table.Host = *host;
  table.Rules = *rules;
  table.Players = static_cast<int>(*players);
  table.Target = static_cast<int>(*target);
  table.FreeSeats = static_cast<int>(*free);
  table.Port = static_cast<unsigned short>(*port);
  return table;
}

}  // namespace vuzla::net
