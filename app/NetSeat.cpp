/*
 * Runs one WebSocket connection to a table server on its own thread, while the frame's thread
 * reaches it through a locked inbox and posted sends. Once connected, the client sends its hello;
 * the server's hello brings a challenge, which is answered with a signature and then the request
 * to join. Pings are answered on the spot, and other messages wait in the inbox until Collect
 * takes them. The first failure is recorded and closes the socket, which leaves the thread without
 * work, so it ends.
 */
#include "app/NetSeat.h"

#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "net/Client.h"

namespace vuzla {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

// Must be owned by a shared_ptr before Start runs: each pending operation's handler holds a
// reference, so the stream and its buffers outlive the operations that use them.
struct NetSeat::Link : std::enable_shared_from_this<NetSeat::Link> {
  explicit Link(SeatAddress to)
      : address(std::move(to)), key(address.Key ? *address.Key : net::Identity::Make()), ws(io) {}

  void Start() {
    beast::error_code bad;
    const auto host = boost::asio::ip::make_address(address.Host, bad);
    if (bad) return Fail("not an address: " + address.Host);
    // This one limit of ten seconds covers both the TCP connect and the WebSocket handshake.
    beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(10));
    beast::get_lowest_layer(ws).async_connect(tcp::endpoint(host, address.Port), [self = shared_from_this()](beast::error_code e) {
      if (e) return self->Fail("cannot connect to " + self->address.Host + ":" + std::to_string(self->address.Port) + ": " + e.message());
      self->ws.async_handshake(self->address.Host, "/", [self](beast::error_code e2) {
        if (e2) return self->Fail("no table server there: " + e2.message());
        // The stream's own timeouts take over here, so the socket's deadline has to go, or it
        // would cut a healthy connection ten seconds after the start.
        beast::get_lowest_layer(self->ws).expires_never();
        websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeout.idle_timeout = std::chrono::seconds(20);
        timeout.keep_alive_pings = true;
        self->ws.set_option(timeout);
        self->ws.text(true);
        self->ws.read_message_max(4 * net::MaxServerMessageBytes);
        self->Write(net::EncodeClient(net::HelloMessage{net::ProtocolVersion, self->address.Name, self->key.PublicKey()}));
        self->Read();
      });
    });
  }

  void Read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code e, std::size_t) {
      if (e) {
        if (e == websocket::error::closed) {
          const std::string reason(self->ws.reason().reason.c_str());
          return self->Fail(reason.empty() ? "the table server closed the connection" : reason);
        }
        return self->Fail("the connection failed: " + e.message());
      }
      const std::string text = beast::buffers_to_string(self->buffer.data());
      self->buffer.consume(self->buffer.size());
      self->Received(text);
      // Also reached after Received has failed the link: the read then ends in an error on the
      // closed socket, and Fail keeps the earlier reason.
      self->Read();
    });
  }

  void Received(const std::string& text) {
    const auto decoded = net::DecodeServer(text);
    if (!decoded.Message) return Fail("the table server sent what is not a message: " + decoded.Error);
    if (const auto* hello = std::get_if<net::HelloMessage>(&*decoded.Message)) {
      if (hello->Version != net::ProtocolVersion) return Fail(net::VersionMismatchText(net::ProtocolVersion, hello->Version));
      Write(net::EncodeClient(net::ProveMessage{key.Sign(hello->Challenge)}));
      net::JoinMessage join;
      join.Code = address.Code;
      join.Token = address.Token;
      Write(net::EncodeClient(join));
      return;
    }
    if (const auto* ping = std::get_if<net::PingMessage>(&*decoded.Message)) {
      Write(net::EncodeClient(net::PongMessage{ping->Id}));
      return;
    }
    const std::lock_guard lock(mutex);
    inbox.push_back(*decoded.Message);
  }

  // On the connection's thread only.
  void Write(std::string text) {
    // A stream takes one write at a time, so a text found alone in the queue starts the writing
    // and later ones wait for WriteNext's handler. The front stays queued until it is sent,
    // because the write reads from its bytes; adding to a deque's end leaves them in place.
    outbox.push_back(std::move(text));
    if (outbox.size() == 1) WriteNext();
  }
  void WriteNext() {
    ws.async_write(boost::asio::buffer(outbox.front()), [self = shared_from_this()](beast::error_code e, std::size_t) {
      if (e) return self->Fail("cannot send: " + e.message());
      self->outbox.pop_front();
      if (!self->outbox.empty()) self->WriteNext();
    });
  }

  void Fail(const std::string& why) {
    {
      const std::lock_guard lock(mutex);
      // The first reason wins. Closing the socket makes the outstanding read and write fail too,
      // and their handlers come back here.
      if (closed) return;
      closed = true;
      error = why;
    }
    beast::error_code ignored;
    beast::get_lowest_layer(ws).socket().close(ignored);
  }

  // Members are initialised in this order, which the constructor relies on: key reads address, and
  // ws is built on io.
  SeatAddress address;
  net::Identity key;
  boost::asio::io_context io;
  websocket::stream<beast::tcp_stream> ws;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;  // the connection thread's alone
  mutable std::mutex mutex;         // guards what follows
  std::vector<net::ServerMessage> inbox;
  bool closed = false;
  std::string error;
};

std::optional<SeatAddress> SeatAddressOf(std::string_view text) {
  SeatAddress address;
  if (!net::SplitHostPort(text, address.Host, address.Port)) return std::nullopt;
  return address;
}

NetSeat::NetSeat(SeatAddress address) : link_(std::make_shared<Link>(std::move(address))) {
  // Started before the thread, because run() returns at once when no operation is pending.
  link_->Start();
  thread_ = std::thread([link = link_] { link->io.run(); });
}

NetSeat::~NetSeat() {
  boost::asio::post(link_->io, [link = link_] {
    // A server that does not answer the close within two seconds: the connection is dropped.
    auto timer = std::make_shared<boost::asio::steady_timer>(link->io, std::chrono::seconds(2));
    timer->async_wait([link, timer](beast::error_code) {
      beast::error_code ignored;
      beast::get_lowest_layer(link->ws).socket().close(ignored);
    });
    if (!link->ws.is_open()) {
      // Cancelling runs the timer's handler early, and it closes the socket whatever its error
      // code. A connect or handshake still under way is thereby broken off and run() can return.
      timer->cancel();
      return;
    }
    link->ws.async_close(websocket::close_code::normal, [link, timer](beast::error_code) { timer->cancel(); });
  });
  thread_.join();
}

void NetSeat::Collect(SeatFeed& feed) {
  std::vector<net::ServerMessage> received;
  {
    const std::lock_guard lock(link_->mutex);
    // Swapping keeps the lock short: the feed works through the messages without holding up the
    // connection's thread.
    received.swap(link_->inbox);
  }
  for (const net::ServerMessage& message : received) feed.Take(message);
}

void NetSeat::Send(const net::MoveMessage& move) {
  boost::asio::post(link_->io, [link = link_, text = net::EncodeClient(move)]() mutable {
    // Read without the lock because, once the thread runs, closed is written on that thread alone.
    if (!link->closed) link->Write(std::move(text));
  });
}

bool NetSeat::Closed() const {
  const std::lock_guard lock(link_->mutex);
  return link_->closed;
}

std::string NetSeat::Error() const {
  const std::lock_guard lock(link_->mutex);
  return link_->error;
}

}  // namespace vuzla
