#pragma once
// The stream under a WebSocket: plain TCP, or TLS over TCP, chosen when it is made,
// so that one connection type serves both the local network (plain) and the internet
// (TLS). Its next layer is the TCP stream either way, so beast::get_lowest_layer
// reaches the socket whichever it is.
//
//   boost::beast::websocket::stream<Transport> ws(std::move(socket), tlsContext);  // or nullptr
//   if (ws.next_layer().Secure()) ws.next_layer().async_handshake(ssl::stream_base::server, ...);

#include <memory>
#include <optional>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>

namespace vuzla::net {

class Transport {
 public:
  using Tcp = boost::beast::tcp_stream;
  using Tls = boost::beast::ssl_stream<Tcp>;
  using executor_type = Tcp::executor_type;

  // An accepted socket; TLS when tls is given (the context outlives the stream).
  Transport(boost::asio::ip::tcp::socket&& socket, boost::asio::ssl::context* tls) {
    if (tls != nullptr) {
      tls_.emplace(std::move(socket), *tls);
    } else {
      tcp_.emplace(std::move(socket));
    }
  }
  // A socket yet to connect.
  template <typename Context>
  Transport(Context& io, boost::asio::ssl::context* tls) {
    if (tls != nullptr) {
      tls_.emplace(io, *tls);
    } else {
      tcp_.emplace(io);
    }
  }

  bool Secure() const { return tls_.has_value(); }
  // The TLS stream, only when Secure.
  Tls& Secured() { return *tls_; }

  Tcp& next_layer() { return tls_ ? tls_->next_layer() : *tcp_; }
  const Tcp& next_layer() const { return tls_ ? tls_->next_layer() : *tcp_; }
  executor_type get_executor() { return next_layer().get_executor(); }

  template <typename Buffers, typename Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) {
      tls_->async_read_some(buffers, std::forward<Handler>(handler));
    } else {
      tcp_->async_read_some(buffers, std::forward<Handler>(handler));
    }
  }
  template <typename Buffers, typename Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) {
      tls_->async_write_some(buffers, std::forward<Handler>(handler));
    } else {
      tcp_->async_write_some(buffers, std::forward<Handler>(handler));
    }
  }

  // How the WebSocket ends the stream under it: the TLS close first when there is one.
  template <typename Handler>
  friend void async_teardown(boost::beast::role_type role, Transport& stream, Handler&& handler) {
    if (stream.tls_) {
      boost::beast::async_teardown(role, *stream.tls_, std::forward<Handler>(handler));
    } else {
      boost::beast::async_teardown(role, *stream.tcp_, std::forward<Handler>(handler));
    }
  }
  friend void teardown(boost::beast::role_type role, Transport& stream, boost::system::error_code& error) {
    if (stream.tls_) {
      boost::beast::teardown(role, *stream.tls_, error);
    } else {
      boost::beast::teardown(role, *stream.tcp_, error);
    }
  }

 private:
  std::optional<Tcp> tcp_;
  std::optional<Tls> tls_;
};

}  // namespace vuzla::net
