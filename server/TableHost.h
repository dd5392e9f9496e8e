#pragma once
// A table served from inside the game: the table server with one table, and its
// announcement on the local network, on a thread of their own, from the moment a
// player hosts until Stop (or the end of the object), which closes every connection
// and joins the thread.
//
// The port: DefaultPort when it is free, else the next of PortsTried ports that is,
// else one the system picks; so a second game on the same machine hosts too, and
// most hosts are found at the port a player would open in a firewall.
//
//   TableHost host(options);            // throws boost::system::system_error when it cannot listen
//   Show(host.Code(), host.Port());
//   ...
//   host.Stop();

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>

#include "net/Beacon.h"
#include "server/Server.h"

namespace vuzla::server {

inline constexpr unsigned short DefaultPort = 47150;

struct HostOptions {
  TableOptions Table{};
  std::string Code;      // "" for a new random code
  std::string HostName;  // announced as the host's
  std::string Address = "0.0.0.0";  // every network of the machine
  unsigned short FirstPort = DefaultPort;
  int PortsTried = 10;   // FirstPort and the next ones, before the system's choice
  bool Announce = true;
  unsigned short BeaconPort = net::BeaconPort;
  std::vector<std::string> BeaconTo;  // where the announcements go; none: every network
  std::chrono::milliseconds BeaconEvery{300};
};

class TableHost {
 public:
  explicit TableHost(const HostOptions& options);
  ~TableHost();
  TableHost(const TableHost&) = delete;
  TableHost& operator=(const TableHost&) = delete;

  const std::string& Code() const { return code_; }
  unsigned short Port() const { return server_->Port(); }
  // The seats no person has taken, as last looked at (a few times a second).
  int FreeSeats() const { return freeSeats_.load(); }
  // Closes the table and its connections and joins the thread; waits at most a
  // couple of seconds for the connections to close in good order.
  void Stop();
  bool Running() const { return thread_.joinable(); }

 private:
  static std::unique_ptr<Server> Listen(boost::asio::io_context& io, const HostOptions& options);

  HostOptions options_;
  boost::asio::io_context io_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<net::BeaconSender> beacon_;
  std::string code_;
  std::atomic<int> freeSeats_{0};
  std::thread thread_;
};

}  // namespace vuzla::server
