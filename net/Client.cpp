/*
 * Makes blocking calls out of asynchronous operations: each call starts one whose handler sets a
 * flag, then runs the io_context until the flag is set or the time limit passes. Connect comes
 * first, then Greet, then Send and Receive; open_ is set at the end of Connect and makes the later
 * calls fail once the connection is gone. The io_context runs only inside these calls, so pings
 * and idle timeouts make progress only there too.
 */
#include "net/Client.h"

#include <charconv>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include "net/Protocol.h"

namespace vuzla::net {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

// The stream is built from tls_ and io_, so both must stay declared before ws_ in the class.
Client::Client(std::chrono::milliseconds limit, std::chrono::milliseconds idle, TlsContext tls)
    : limit_(limit), idle_(idle), tls_(std::move(tls)), ws_(io_, tls_.get()) {
  ws_.read_message_max(4 * MaxServerMessageBytes);
}

// Cuts the connection without a close frame; Close is the orderly way and has to be called before.
Client::~Client() {
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().close(ignored);
}

// Takes done by reference because the caller's handler changes it while the loop here runs.
bool Client::RunUntil(const bool& done) {
  // An io_context that ran out of work stays stopped, and without the restart the next call would
  // return at once.
  io_.restart();
  const auto deadline = std::chrono::steady_clock::now() + limit_;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    // Zero handlers run means either the deadline or no work left; only the latter leaves the
    // context stopped.
    if (io_.run_one_until(deadline) == 0 && io_.stopped()) break;
  }
  if (done) return true;
  error_ = "no answer within " + std::to_string(limit_.count()) + " ms";
  Drop();
  return false;
}

void Client::Drop() {
  open_ = false;
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().close(ignored);
  io_.restart();
  // They write to the done and error variables of the call that started them, so they must run
  // now, while that call is still on the stack. Left queued, they would run in a later call and
  // write to variables that no longer exist.
  io_.poll();  // the cancelled operations' handlers
}

// Each step waits in a RunUntil of its own, so the limit counts afresh for the lookup, each
// address and each handshake. An address that refuses leads on to the next, but one that uses up
// the limit ends the whole attempt.
bool Client::Connect(const std::string& host, unsigned short port, const std::string& bindAddress) {
  beast::error_code error;
  const std::string where = host + ":" + std::to_string(port);
  bool done = false;
  std::vector<tcp::endpoint> endpoints;
  // An address needs no lookup. For a name, the parse error left here is overwritten by the
  // resolver's result.
  if (const auto address = boost::asio::ip::make_address(host, error); !error) {
    endpoints.emplace_back(address, port);
  } else {
    tcp::resolver resolver(io_);
    resolver.async_resolve(host, std::to_string(port), [&](beast::error_code e, tcp::resolver::results_type found) {
      error = e;
      for (const auto& each : found) endpoints.push_back(each.endpoint());
      done = true;
    });
    if (!RunUntil(done)) return false;
    if (error || endpoints.empty()) {
      error_ = "cannot find " + host + (error ? ": " + error.message() : "");
      return false;
    }
  }
  // Each address the name has, in turn, until one answers.
  tcp::socket& socket = beast::get_lowest_layer(ws_).socket();
  for (const tcp::endpoint& endpoint : endpoints) {
    // A refused attempt leaves the socket open, and the next address may be of the other IP
    // version, so it is opened anew.
    if (socket.is_open()) socket.close(error);
    socket.open(endpoint.protocol(), error);
    if (!error && !bindAddress.empty()) {
      socket.bind(tcp::endpoint(boost::asio::ip::make_address(bindAddress, error), 0), error);
    }
    if (error) {
      error_ = "cannot open a socket: " + error.message();
      return false;
    }
    done = false;
    socket.async_connect(endpoint, [&](beast::error_code e) {
      error = e;
      done = true;
    });
    if (!RunUntil(done)) return false;
    if (!error) break;
  }
  // Holds the failure of the last address tried, since the loop stops early only on success.
  if (error) {
    error_ = "cannot connect to " + where + ": " + error.message();
    return false;
  }
  // TLS must stand before the WebSocket handshake, whose request already travels through it.
  if (ws_.next_layer().Secure() && !Secure(host, port)) return false;
  done = false;
  ws_.async_handshake(host, "/", [&](beast::error_code e) {
    error = e;
    done = true;
  });
  if (!RunUntil(done)) return false;
  if (error) {
    error_ = "no WebSocket at " + where + ": " + error.message();
    return false;
  }
  beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), error);
  // An idle of zero, the default, sets no idle limit here.
  if (idle_.count() > 0) {
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeout.idle_timeout = idle_;
    timeout.keep_alive_pings = true;
    ws_.set_option(timeout);
  }
  ws_.text(true);
  // Set last, so Send and Receive do nothing on a connection that is only half made.
  open_ = true;
  return true;
}

// The TLS handshake, checking the certificate for host: a name, or an address.
bool Client::Secure(const std::string& host, unsigned short port) {
  const std::string where = host + ":" + std::to_string(port);
  SSL* ssl = ws_.next_layer().Secured().native_handle();
  beast::error_code error;
  // Parsed only to tell the two kinds of host apart: an error means it is a name. The kind decides
  // whether the certificate is matched against its names or its IP addresses.
  boost::asio::ip::make_address(host, error);
  const bool named = static_cast<bool>(error);
  // A name goes to the server too (SNI), for a server that serves several.
  const bool checked = named ? SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1
                             : X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
  // Both settings have to be in place before the handshake, which checks the certificate; going on
  // without them would leave no host to compare it with.
  if (!checked) {
    error_ = "cannot check a certificate for " + host;
    return false;
  }
  bool done = false;
  ws_.next_layer().Secured().async_handshake(boost::asio::ssl::stream_base::client, [&](beast::error_code e) {
    error = e;
    done = true;
  });
  if (!RunUntil(done)) return false;
  if (!error) return true;
  // Asked because the handshake's own error does not tell why a certificate was refused. A result
  // of X509_V_OK means that the failure lay elsewhere, as with a server that speaks no TLS.
  const long verified = SSL_get_verify_result(ssl);
  if (verified != X509_V_OK) {
    error_ = "refused the server at " + where + ": " + CertificateRefusal(verified, host);
  } else {
    error_ = "no TLS at " + where + ": " + error.message();
  }
  Drop();
  return false;
}

// Sends its own hello first, then reads until the server's hello comes, answering pings on the
// way. True says only that the proof was sent; a server that refuses it is noticed in a later
// Receive.
bool Client::Greet(const std::string& name, const Identity& identity) {
  if (!Send(EncodeClient(HelloMessage{ProtocolVersion, name, identity.PublicKey()}))) return false;
  while (const auto text = Receive()) {
    const DecodeResult<ServerMessage> in = DecodeServer(*text);
    if (!in.Message) {
      error_ = "the server sent what is not a message: " + in.Error;
      return false;
    }
    if (const auto* ping = std::get_if<PingMessage>(&*in.Message)) {
      if (!Send(EncodeClient(PongMessage{ping->Id}))) return false;
      continue;
    }
    if (const auto* failure = std::get_if<ErrorMessage>(&*in.Message)) {
      error_ = std::string(ErrorCodeWord(failure->Code)) + ": " + failure->Message;
      return false;
    }
    const auto* hello = std::get_if<HelloMessage>(&*in.Message);
    if (hello == nullptr) {
      error_ = "the server did not begin with its hello";
      return false;
    }
    // Checked before the challenge is signed, so no proof goes to a server of another version.
    if (hello->Version != ProtocolVersion) {
      error_ = VersionMismatchText(ProtocolVersion, hello->Version);
      return false;
    }
    return Send(EncodeClient(ProveMessage{identity.Sign(hello->Challenge)}));
  }
  // Receive gave nothing, and error_ stays as it left it.
  return false;
}

bool Client::Send(std::string_view text) {
  if (!open_) return false;
  bool done = false;
  beast::error_code error;
  // The buffer only points at text, which is enough because this call returns only after the write
  // has finished or Drop has cancelled it.
  ws_.async_write(boost::asio::buffer(text.data(), text.size()), [&](beast::error_code e, std::size_t) {
    error = e;
    done = true;
  });
  if (!RunUntil(done)) return false;
  if (error) {
    error_ = "cannot send: " + error.message();
    open_ = false;
    return false;
  }
  return true;
}

// Running out of time drops the connection as well, so this can't be used to look briefly whether
// a message is there.
std::optional<std::string> Client::Receive() {
  if (!open_) return std::nullopt;
  bool done = false;
  beast::error_code error;
  ws_.async_read(buffer_, [&](beast::error_code e, std::size_t) {
    error = e;
    done = true;
  });
  if (!RunUntil(done)) return std::nullopt;
  if (error) {
    open_ = false;
    // Only an orderly close carries a code and a reason; after any other failure the two fields
    // keep their earlier values.
    if (error == websocket::error::closed) {
      closeCode_ = ws_.reason().code;
      closeReason_ = std::string(ws_.reason().reason.c_str());
      error_ = "the server closed the connection";
    } else {
      error_ = "the connection failed: " + error.message();
    }
    return std::nullopt;
  }
  std::string text = beast::buffers_to_string(buffer_.data());
  // Without this the next message would be added behind the bytes of this one.
  buffer_.consume(buffer_.size());
  return text;
}

void Client::Close() {
  if (!open_) return;
  bool done = false;
  ws_.async_close(websocket::close_code::normal, [&](beast::error_code) { done = true; });
  // The result is not needed, as the connection counts as closed either way; a server that does
  // not answer in time still leaves its message in error_.
  RunUntil(done);
  open_ = false;
}

// Splits at the last colon, so "[::1]:4000" gives "::1" and 4000. The outputs are written only
// once the whole text has passed.
bool SplitHostPort(std::string_view text, std::string& host, unsigned short& port) {
  std::size_t colon = text.rfind(':');
  // A colon in first place would leave an empty name, and front() below needs at least one
  // character.
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view name = text.substr(0, colon);
  if (name.front() == '[') {
    if (name.size() < 3 || name.back() != ']') return false;
    name = name.substr(1, name.size() - 2);
  }
  const std::string_view digits = text.substr(colon + 1);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must reach the end of the text: "80x" stops at the x and is refused, as are an
  // empty port, 0 and 70000.
  if (error != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535) return false;
  host = std::string(name);
  // Connect then takes it as an address: no lookup, and under TLS the certificate is checked for
  // the address rather than the name.
  if (host == "localhost") host = "127.0.0.1";
  port = static_cast<unsigned short>(value);
  return true;
}

}  // namespace vuzla::net
