#pragma once
// One WebSocket connection accepted by a server, with the limits every connection
// lives under: a message longer than the limit ends it, so does a flood of messages
// (more than the burst, refilled at the rate, less the messages refunded as
// useful), and so does a peer that reads so
// slowly that its queue of messages grows past its bound. Every text message that
// passes reaches OnText, in order; OnClosed is called once, whatever ended it. The
// messages sent in one turn of the loop go out in one write (net/GatheringStream.h).
//
//   auto connection = std::make_shared<Connection>(std::move(socket), ConnectionLimits{});
//   connection->OnText = [](std::string_view text) { ... };
//   connection->OnClosed = [] { ... };
//   connection->Start();
//   connection->Send(text);  // from any thread: the connection's strand sends it

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "net/GatheringStream.h"
#include "net/Protocol.h"
#include "net/Transport.h"

namespace vuzla::net {

struct ConnectionLimits {
  std::size_t MaxMessageBytes = MaxClientMessageBytes;
  double Burst = 40;              // messages that may come at once
  double MessagesPerSecond = 20;  // ... and how fast the allowance refills
  std::size_t MaxQueued = 1024;   // messages waiting to be sent
  // A connection quiet half this long is pinged; one from which nothing at all has
  // come for this long has lost its link and ends.
  std::chrono::milliseconds Idle{60000};
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using Socket = boost::asio::ip::tcp::socket;
  // tls, when given, outlives the connection: the connection is TLS first (its
  // handshake within the WebSocket handshake's time), then the WebSocket over it.
  Connection(Socket&& socket, const ConnectionLimits& limits, boost::asio::ssl::context* tls = nullptr);

  std::function<void(std::string_view text)> OnText;
  std::function<void()> OnClosed;

  // The WebSocket handshake, then the reading.
  void Start();
  void Send(std::shared_ptr<const std::string> text);
  void Send(std::string text) { Send(std::make_shared<const std::string>(std::move(text))); }
  // Sends why as an error message, then closes with reason after what is queued.
  void Close(const ErrorMessage& why);
  // Gives back the allowance of one message that did what the protocol asks (a move
  // played), so that a player who answers fast is never taken for a flood.
  void Refund();

  // The peer's address, as the connection was accepted.
  const boost::asio::ip::address& PeerAddress() const { return address_; }

 private:
  void Accept();
  void OnAccept(boost::beast::error_code error);
  void ReadNext();
  void OnRead(boost::beast::error_code error, std::size_t bytes);
  // Appends the messages sent since the last time, on the connection's strand.
  void TakeInbox();
  bool Allowance();
  void CloseWith(boost::beast::websocket::close_code code, std::string reason);
  void Ended();

  boost::beast::websocket::stream<GatheringStream<Transport>> ws_;
  boost::beast::flat_buffer buffer_;
  ConnectionLimits limits_;
  boost::asio::ip::address address_;
  std::mutex inboxLock_;  // Send may be called from any thread
  std::vector<std::shared_ptr<const std::string>> inbox_;
  std::deque<std::shared_ptr<const std::string>> early_;  // sent before the handshake was done
  bool open_ = false;      // handshake done, not closing yet
  bool closing_ = false;   // a close is queued after the messages
  bool ended_ = false;
  boost::beast::websocket::close_reason closeReason_;
  double allowance_ = 0;
  std::chrono::steady_clock::time_point refilled_{};
};

}  // namespace vuzla::net
