#pragma once
// The table server: a WebSocket listener on one io_context, the tables by their
// codes, each a sequential actor on a strand of its own, and the guests between
// their hello and their seat. It never stops for anything a client sends: every
// message is decoded strictly, a bad one is answered with an error and changes
// nothing, and a connection that floods, sends too much at once or guesses codes is
// closed with its reason.
//
//   boost::asio::io_context io;
//   Server server(io, ServerOptions{});
//   const std::string code = server.OpenTable(tableOptions);
//   std::printf("table %s on port %u\n", code.c_str(), server.Port());
//   io.run();

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include "net/Connection.h"
#include "net/Tls.h"
#include "server/Table.h"

namespace vuzla::server {

// A match to rate: a person, known by their key's fingerprint, held every seat as it
// began. Seats 0 and 2 play as We.
struct RatedMatch {
  net::RuleSet Rules = net::RuleSet::Vuzla;
  int Players = 4;
  std::array<std::string, MaxSeats> Player;  // the fingerprints
  std::array<std::string, MaxSeats> Name;
  bool WeWon = false;
};

struct ServerOptions {
  std::string Address = "127.0.0.1";  // where to listen
  unsigned short Port = 0;            // 0: one the system picks
  net::ConnectionLimits Limits{};
  net::TlsContext Tls;  // every connection speaks TLS with it when given (net::ServerTls)
  std::size_t MaxConnections = 512;
  // Wrong table codes: a connection may try this many, and all connections from one
  // address this many in a window, before joins from there are refused for the window.
  int WrongCodesPerConnection = 5;
  int WrongCodesPerAddress = 20;
  std::chrono::seconds WrongCodeWindow{60};
  std::chrono::milliseconds TickEvery{250};  // how often the tables look at their seats' grace
  std::string Name = "vuzla-server";
  // Called on the table's strand as a rated match ends: hand it on, never wait in it.
  std::function<void(const RatedMatch&)> OnRatedMatch;
};

class Server {
 public:
  // Listens at once; throws boost::system::system_error when it cannot.
  Server(boost::asio::io_context& io, const ServerOptions& options);
  ~Server();

  unsigned short Port() const { return port_; }

  // Opens a table with code (a new random one when empty) and returns its code;
  // record, when given, receives the table's record lines.
  std::string OpenTable(const TableOptions& options, std::string code = "", Table::RecordSink record = {});

  // Calls look with the table of code on the table's strand; never when no table has
  // that code.
  void LookAt(const std::string& code, std::function<void(const Table&)> look);

  // Called on the io_context's thread once a table has played all its matches.
  std::function<void(const std::string& code)> OnTableClosed;

  // Stops listening and closes every connection; io.run() then returns.
  void Stop();

 private:
  struct Host;
  struct Guest;
  void Accept();
  void Welcome(boost::asio::ip::tcp::socket socket);
  void OnText(const std::shared_ptr<Guest>& guest, std::string_view text);
  void OnJoin(const std::shared_ptr<Guest>& guest, const net::JoinMessage& join);
  // On the table's strand after each call into it: tells of its closing, and lets a
  // computer player deciding over slices go on.
  void AfterTable(const std::shared_ptr<Host>& host);
  bool AddressBlocked(const boost::asio::ip::address& address);
  void CountWrongCode(const boost::asio::ip::address& address);
  void Tick();

  boost::asio::io_context& io_;
  ServerOptions options_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer ticker_;
  unsigned short port_ = 0;
  std::map<std::string, std::shared_ptr<Host>> tables_;
  std::map<std::uint64_t, std::weak_ptr<Guest>> guests_;
  std::uint64_t nextGuest_ = 1;
  struct WrongCodes {
    int Count = 0;
    Clock::time_point Since{};
  };
  std::map<boost::asio::ip::address, WrongCodes> wrongCodes_;
  bool stopped_ = false;
};

}  // namespace vuzla::server
