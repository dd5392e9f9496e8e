#pragma once
// A seat at a table server, reached over the network for the game's table: one
// WebSocket connection on a thread of its own that says hello, proves the player's
// key, takes the seat and
// keeps every message it receives, in order, for the frame to collect; the frame's
// moves go out on the same thread. Nothing here waits on the network: a frame only
// takes what has come.
//
//   NetSeat seat({"192.168.1.20", 47150, "K7QM2X", "", "Ana"});
//   every frame: seat.Collect(feed); feed.Feed(game); ...
//                if (const auto move = feed.MoveOf(game)) seat.Send(*move);
//   if (seat.Closed()) Show(seat.Error());

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/SeatFeed.h"
#include "net/Identity.h"
#include "net/Protocol.h"

namespace vuzla {

struct SeatAddress {
  std::string Host;  // a numeric address
  unsigned short Port = 0;
  std::string Code;
  std::string Token;  // the seat held before, to take it again; "" for a new seat
  std::string Name;
  // The player's key, which the hello names and the proof shows held; a key made for
  // this connection alone when none is given.
  std::optional<net::Identity> Key;
};

// The address of "HOST:PORT" (or "[V6]:PORT"), or nothing when text is not of that form.
std::optional<SeatAddress> SeatAddressOf(std::string_view text);

class NetSeat {
 public:
  explicit NetSeat(SeatAddress address);
  // Closes the connection and joins its thread.
  ~NetSeat();
  NetSeat(const NetSeat&) = delete;
  NetSeat& operator=(const NetSeat&) = delete;

  // Hands feed every message received since the last call, in order.
  void Collect(SeatFeed& feed);
  // Sends the seat's move.
  void Send(const net::MoveMessage& move);
  // The connection has ended (failed, refused or closed by the server), and why.
  bool Closed() const;
  std::string Error() const;

 private:
  struct Link;
  std::shared_ptr<Link> link_;
  std::thread thread_;
};

}  // namespace vuzla
