#pragma once
// A table's announcement on the local network: one flat JSON object in one UDP
// datagram. It is outside input: decoded strictly within its size limit, with
// exactly its fields, each of its type and in its range.

#include <optional>
#include <string>
#include <string_view>

#include "net/Protocol.h"

namespace vuzla::net {

// The largest announcement a listener reads.
inline constexpr std::size_t MaxAnnouncementBytes = 512;

struct TableAnnouncement {
  int Version = ProtocolVersion;  // of the table protocol the host speaks
  std::string Host;               // the host's name
  RuleSet Rules = RuleSet::Vuzla;
  int Players = 4;
  int Target = 0;
  int FreeSeats = 0;              // seats no person has taken yet
  unsigned short Port = 0;        // the table server's, at the sender's address
  bool operator==(const TableAnnouncement&) const = default;
};

std::string EncodeAnnouncement(const TableAnnouncement& table);
// The announcement in datagram, or nothing, with why in error, when it is not one.
std::optional<TableAnnouncement> DecodeAnnouncement(std::string_view datagram, std::string& error);

}  // namespace vuzla::net
