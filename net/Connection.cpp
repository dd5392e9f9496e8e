#include "net/Connection.h"

#include <algorithm>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/websocket.hpp>

namespace vuzla::net {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

Connection::Connection(Socket&& socket, const ConnectionLimits& limits, boost::asio::ssl::context* tls)
    : ws_(std::move(socket), tls), limits_(limits) {
  boost::system::error_code ignored;
  address_ = beast::get_lowest_layer(ws_).socket().remote_endpoint(ignored).address();
  // What a turn of the loop sends is gathered into one write, which goes at once.
  beast::get_lowest_layer(ws_).socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
}

void Connection::Start() {
  boost::asio::dispatch(ws_.get_executor(), [self = shared_from_this()] {
    self->ws_.next_layer().KeepAlive(self->weak_from_this());
    Transport& transport = self->ws_.next_layer().next_layer();
    if (!transport.Secure()) return self->Accept();
    // The stream's own time limit covers the TLS handshake; the WebSocket's after it.
    beast::get_lowest_layer(self->ws_).expires_after(
        websocket::stream_base::timeout::suggested(beast::role_type::server).handshake_timeout);
    transport.Secured().async_handshake(boost::asio::ssl::stream_base::server, [self](beast::error_code error) {
      beast::get_lowest_layer(self->ws_).expires_never();
      if (error) return self->Ended();
      self->Accept();
    });
  });
}

void Connection::Accept() {
  auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
  timeout.idle_timeout = limits_.Idle;
  timeout.keep_alive_pings = true;
  ws_.set_option(timeout);
  ws_.read_message_max(limits_.MaxMessageBytes);
  ws_.async_accept([self = shared_from_this()](beast::error_code error) { self->OnAccept(error); });
}

void Connection::OnAccept(beast::error_code error) {
  if (error) return Ended();
  open_ = true;
  allowance_ = limits_.Burst;
  refilled_ = std::chrono::steady_clock::now();
  for (const auto& text : early_) ws_.next_layer().AppendText(*text);
  early_.clear();
  if (closing_) {
    ws_.async_close(closeReason_, [self = shared_from_this()](beast::error_code) { self->Ended(); });
    return;
  }
  ReadNext();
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
  {
    const std::lock_guard<std::mutex> lock(inboxLock_);
    inbox_.push_back(std::move(text));
    if (inbox_.size() > 1) return;  // they are taken together, after the first
  }
  // Posted, never run at once: the messages a table sends together are all appended
  // before the stream writes what waits.
  boost::asio::post(ws_.get_executor(), [self = shared_from_this()] { self->TakeInbox(); });
}

void Connection::TakeInbox() {
  std::vector<std::shared_ptr<const std::string>> texts;
  {
    const std::lock_guard<std::mutex> lock(inboxLock_);
    texts.swap(inbox_);
  }
  auto& out = ws_.next_layer();
  for (auto& text : texts) {
    if (ended_ || closing_) return;
    if (out.MessagesWaiting() + early_.size() >= limits_.MaxQueued) {
      // A peer that does not read: what it has not read is dropped with it.
      out.DropWaiting();
      early_.clear();
      CloseWith(websocket::close_code::policy_error, "the messages were not read");
      return;
    }
    if (!open_) {
      early_.push_back(std::move(text));
    } else {
      out.AppendText(*text);
    }
  }
}

void Connection::Refund() {
  boost::asio::dispatch(ws_.get_executor(), [self = shared_from_this()] {
    self->allowance_ = std::min(self->limits_.Burst, self->allowance_ + 1);
  });
}

void Connection::Close(const ErrorMessage& why) {
  boost::asio::dispatch(ws_.get_executor(), [self = shared_from_this(), why] {
    self->TakeInbox();  // what was sent before the close goes before it
    if (self->ended_ || self->closing_) return;
    auto text = std::make_shared<const std::string>(EncodeServer(why));
    if (self->open_) {
      self->ws_.next_layer().AppendText(*text);
    } else {
      self->early_.push_back(std::move(text));
    }
    const bool policy = why.Code == ErrorCode::TooFast || why.Code == ErrorCode::TooManyTries;
    self->CloseWith(policy ? websocket::close_code::policy_error : websocket::close_code::normal, why.Message);
  });
}

void Connection::CloseWith(websocket::close_code code, std::string reason) {
  if (reason.size() > 120) reason.resize(120);  // a close frame carries 123 bytes of reason
  closing_ = true;
  closeReason_ = websocket::close_reason(code, reason);
  // Before the handshake is done there is nothing to close in good order.
  if (!open_) return;
  // The close frame follows the messages appended before it.
  ws_.async_close(closeReason_, [self = shared_from_this()](beast::error_code) { self->Ended(); });
}

void Connection::Ended() {
  if (ended_) return;
  ended_ = true;
  open_ = false;
  early_.clear();
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().shutdown(Socket::shutdown_both, ignored);
  beast::get_lowest_layer(ws_).socket().close(ignored);
  const auto closed = std::move(OnClosed);
  OnText = nullptr;
  OnClosed = nullptr;
  if (closed) closed();
}

}  // namespace vuzla::net
