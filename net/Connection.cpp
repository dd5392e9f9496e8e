#include "net/Connection.h"

#include <algorithm>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/websocket.hpp>

namespace vuzla::net {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

Connection::Connection(Socket&& socket, const ConnectionLimits& limits)
    : ws_(std::move(socket)), limits_(limits) {
  boost::system::error_code ignored;
  address_ = beast::get_lowest_layer(ws_).socket().remote_endpoint(ignored).address();
  // Each message is small and answers a player: sent at once, not gathered.
  beast::get_lowest_layer(ws_).socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
}

void Connection::Start() {
  boost::asio::dispatch(ws_.get_executor(), [self = shared_from_this()] {
    auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
    timeout.idle_timeout = self->limits_.Idle;
    timeout.keep_alive_pings = true;
    self->ws_.set_option(timeout);
    self->ws_.read_message_max(self->limits_.MaxMessageBytes);
    self->ws_.async_accept([self](beast::error_code error) { self->OnAccept(error); });
  });
}

void Connection::OnAccept(beast::error_code error) {
  if (error) return Ended();
  open_ = true;
  allowance_ = limits_.Burst;
  refilled_ = std::chrono::steady_clock::now();
  ReadNext();
  WriteNext();
}

void Connection::ReadNext() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
    self->OnRead(error, bytes);
  });
}

void Connection::OnRead(beast::error_code error, std::size_t) {
  // A message over the limit: the stream has already closed with "message too big".
  if (error || ended_) return Ended();
  std::string text = beast::buffers_to_string(buffer_.data());
  buffer_.consume(buffer_.size());
  if (!Allowance()) {
    Close({ErrorCode::TooFast, "too many messages in a short time"});
    return;  // the close reads what the peer still sends
  }
  if (!ws_.got_text()) {
    Send(EncodeServer(ErrorMessage{ErrorCode::BadMessage, "the protocol has text messages only"}));
  } else if (OnText) {
    const auto handler = OnText;  // the handler may drop it
    handler(text);
  }
  if (!closing_ && !ended_) ReadNext();
}

bool Connection::Allowance() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - refilled_).count();
  refilled_ = now;
  allowance_ = std::min(limits_.Burst, allowance_ + seconds * limits_.MessagesPerSecond);
  if (allowance_ < 1) return false;
  allowance_ -= 1;
  return true;
}

void Connection::Send(std::shared_ptr<const std::string> text) {
  boost::asio::dispatch(ws_.get_executor(), [self = shared_from_this(), text = std::move(text)] {
    if (self->ended_ || self->closing_) return;
    if (self->queue_.size() >= self->limits_.MaxQueued) {
      // A peer that does not read: what it has not read is dropped with it.
      self->queue_.clear();
      self->CloseWith(websocket::close_code::policy_error, "the messages were not read");
      return;
    }
    self->queue_.push_back(text);
    // The messages a table sends at once are queued before the first is written, then
    // go out corked: one transmission to the peer, not one a message.
    if (self->writing_ || self->flushPosted_) return;
    self->flushPosted_ = true;
    boost::asio::post(self->ws_.get_executor(), [self] {
      self->flushPosted_ = false;
      self->WriteNext();
    });
  });
}

void Connection::Cork(bool on) {
  if (corked_ == on) return;
  corked_ = on;
  const int value = on ? 1 : 0;
  auto& socket = beast::get_lowest_layer(ws_).socket();
  if (::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_CORK, &value, sizeof value) != 0) corked_ = false;
}

void Connection::Refund() {
  boost::asio::dispatch(ws_.get_executor(), [self = shared_from_this()] {
    self->allowance_ = std::min(self->limits_.Burst, self->allowance_ + 1);
  });
}

void Connection::Close(const ErrorMessage& why) {
  boost::asio::dispatch(ws_.get_executor(), [self = shared_from_this(), why] {
    if (self->ended_ || self->closing_) return;
    self->queue_.push_back(std::make_shared<const std::string>(EncodeServer(why)));
    const bool policy = why.Code == ErrorCode::TooFast || why.Code == ErrorCode::TooManyTries;
    self->CloseWith(policy ? websocket::close_code::policy_error : websocket::close_code::normal, why.Message);
  });
}

void Connection::CloseWith(websocket::close_code code, std::string reason) {
  if (reason.size() > 120) reason.resize(120);  // a close frame carries 123 bytes of reason
  closing_ = true;
  closeReason_ = websocket::close_reason(code, reason);
  WriteNext();
}

void Connection::WriteNext() {
  if (writing_ || ended_ || !open_) return;
  if (queue_.empty()) Cork(false);  // what was written goes out now
  if (queue_.size() > 1) Cork(true);
  if (queue_.empty()) {
    if (!closing_) return;
    writing_ = true;
    ws_.async_close(closeReason_, [self = shared_from_this()](beast::error_code) { self->Ended(); });
    return;
  }
  writing_ = true;
  ws_.text(true);
  ws_.async_write(boost::asio::buffer(*queue_.front()),
                  [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                    self->OnWrite(error, bytes);
                  });
}

void Connection::OnWrite(beast::error_code error, std::size_t) {
  writing_ = false;
  if (error) return Ended();
  queue_.pop_front();
  WriteNext();
}

void Connection::Ended() {
  if (ended_) return;
  ended_ = true;
  open_ = false;
  queue_.clear();
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().shutdown(Socket::shutdown_both, ignored);
  beast::get_lowest_layer(ws_).socket().close(ignored);
  const auto closed = std::move(OnClosed);
  OnText = nullptr;
  OnClosed = nullptr;
  if (closed) closed();
}

}  // namespace vuzla::net
