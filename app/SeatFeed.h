#pragma once
// A seat at a table server as the game's table takes it: the messages the seat's
// connection receives, put together into whole steps of the seat's events for a table
// fed from outside (Game::FeedFromOutside), the seats' names and who is connected, and
// the local seat's moves as the messages to send.
//
//   SeatFeed feed;
//   feed.Take(message);                    // every message from the server, in order
//   if (feed.Joined()) ... a game from SettingsOf(*feed.Joined(), settings), fed from outside
//   feed.Feed(game);                       // once a frame: the steps received, a refusal
//   if (const auto move = feed.MoveOf(game)) client.Send(net::EncodeClient(*move));

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/Game.h"
#include "net/Protocol.h"
#include "rules/Settings.h"

namespace vuzla {

class SeatFeed {
 public:
  // One message from the server. The events of the rules are kept until the event
  // that closes their step (a deal, a play) or a view comes.
  void Take(const net::ServerMessage& message);

  // The seat taken, once the server has said so.
  const std::optional<net::JoinedMessage>& Joined() const { return joined_; }
  // Who sits at each seat, as last told.
  const std::vector<net::SeatInfo>& Seats() const { return seats_; }
  // The table's version of the last message received.
  std::uint64_t Version() const { return version_; }
  // The table has played its matches and closes.
  bool Over() const { return over_; }
  // The last error the server sent (a refused move among them); Code is cleared by
  // TakeError.
  std::optional<net::ErrorMessage> TakeError();

  // Hands game the steps received whole, and the refusal of its move.
  void Feed(Game& game);
  // The local seat's move, when it chose a card: sent with the table's version. A
  // move refused as made on an old view goes again once, with the new version.
  std::optional<net::MoveMessage> MoveOf(Game& game);

 private:
  std::optional<net::JoinedMessage> joined_;
  std::vector<net::SeatInfo> seats_;
  std::uint64_t version_ = 0;
  bool over_ = false;
  std::vector<Event> step_;                // the step being received
  std::vector<std::vector<Event>> ready_;  // whole steps, not yet handed on
  std::optional<net::ErrorMessage> error_;
  bool refused_ = false;
  std::optional<int> sentCard_;  // the move awaiting its event
  bool resend_ = false;
};

// The settings of a game at the table joined: its rule set, players, target and
// strength, the rest from base.
Settings SettingsOf(const net::JoinedMessage& joined, Settings base);

}  // namespace vuzla
