#pragma once
// The tables of the local network: a game that hosts says so a few times a second in
// a UDP datagram to every network it is on, and a game that looks for a table
// gathers what it hears. A datagram is outside input like any message: it is
// decoded strictly within its size limit, and one that does not decode is dropped.
//
// The announcement names the host, the rule set, the seats and the port, never the
// table's code: anyone on the same network hears it (a café's or a hall's network
// too), and the code, told from person to person, stays what lets one sit down.
//
//   BeaconSender sender(io, [&] { return Announcement(); });   // on the host's io_context
//   BeaconListener listener;                                   // in the game that joins
//   listener.Poll(now);                                        // now and then
//   for (const HeardTable& table : listener.Heard(now)) ...

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "net/Announcement.h"

namespace vuzla::net {

// Where the announcements go.
inline constexpr unsigned short BeaconPort = 47149;

// The IPv4 addresses of this machine's networks that are up, loopback left out, and
// their broadcast addresses (where a network has one).
struct LocalNetwork {
  std::string Address;
  std::string Broadcast;
};
std::vector<LocalNetwork> LocalNetworks();

// Sends what() to the addresses to, or, when to is empty, to every local network's
// broadcast address (which reaches the games on this machine too), or to this
// machine alone when it is on no network; every period, on the io_context's thread,
// until Stop; nothing while what() gives nothing.
class BeaconSender {
 public:
  using What = std::function<std::optional<TableAnnouncement>()>;
  BeaconSender(boost::asio::io_context& io, What what, unsigned short port = BeaconPort,
               std::chrono::milliseconds period = std::chrono::milliseconds(300), std::vector<std::string> to = {});
  void Stop();

 private:
  void SendNow();

  What what_;
  unsigned short port_;
  std::vector<std::string> to_;
  std::chrono::milliseconds period_;
  boost::asio::ip::udp::socket socket_;
  boost::asio::steady_timer timer_;
  bool stopped_ = false;
};

// A table heard, at the address it was heard from.
struct HeardTable {
  std::string Address;
  TableAnnouncement Table;
  std::chrono::steady_clock::time_point Last{};
};

// Gathers the announcements of tables of this game's protocol version; a table not
// heard for Expiry is forgotten. Reads only when polled, so it needs no thread.
class BeaconListener {
 public:
  static constexpr std::chrono::seconds Expiry{4};
  static constexpr std::size_t MaxTables = 64;  // a flood of senders fills no more

  explicit BeaconListener(unsigned short port = BeaconPort);
  // Whether it listens; when not, Error says why (the port may be another
  // program's), and Heard stays empty.
  bool Listening() const { return socket_.is_open(); }
  const std::string& Error() const { return error_; }
  unsigned short Port() const { return port_; }

  // Reads every datagram waiting.
  void Poll(std::chrono::steady_clock::time_point now);
  // The tables heard within Expiry of now, by address and port.
  std::vector<HeardTable> Heard(std::chrono::steady_clock::time_point now) const;

 private:
  boost::asio::io_context io_;
  boost::asio::ip::udp::socket socket_;
  unsigned short port_ = 0;
  std::string error_;
  std::map<std::pair<std::string, unsigned short>, HeardTable> heard_;
};

}  // namespace vuzla::net
