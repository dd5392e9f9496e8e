#pragma once
// A client's WebSocket connection to a table server, one call at a time: every call
// waits at most the connection's time limit, so a program built on it never hangs on
// a server that stops answering.
//
//   Client client(std::chrono::seconds(10));
//   if (!client.Connect("127.0.0.1", port)) Fail(client.Error());
//   if (!client.Greet("Ana", identity)) Fail(client.Error());  // the hellos and the key's proof
//   client.Send(EncodeClient(JoinMessage{code, "", std::nullopt}));
//   while (const auto text = client.Receive()) { ... }   // nothing once it closes
//
// Given a TLS context (net/Tls.h), the client speaks TLS under the WebSocket and
// refuses a server whose certificate does not check out for the host it was asked
// to reach, saying why.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "net/Identity.h"
#include "net/Tls.h"
#include "net/Transport.h"

namespace vuzla::net {

class Client {
 public:
  // With idle, the connection is pinged once it has been quiet half that long and
  // fails once nothing at all has come for that long: a cut link is noticed.
  explicit Client(std::chrono::milliseconds limit, std::chrono::milliseconds idle = {}, TlsContext tls = {});
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Connects to host:port (an address, or a name to look up) and opens the
  // WebSocket, over TLS when the client has a context; from bindAddress when one is
  // given (a test's hostile client comes from its own loopback address).
  bool Connect(const std::string& host, unsigned short port, const std::string& bindAddress = "");
  // Says hello as name with identity's key, waits for the server's hello and answers
  // its challenge; true once the answer is sent (a join may follow at once). False,
  // with Error set, when the server speaks another version (VersionMismatchText) or
  // answers with anything but its hello.
  bool Greet(const std::string& name, const Identity& identity);
  // Sends one text message of any length.
  bool Send(std::string_view text);
  // The next text message, or nothing when the connection closed, failed or the time
  // limit passed (Error says which).
  std::optional<std::string> Receive();
  // Closes the connection, waiting at most the time limit for the server's answer.
  void Close();

  // The longest any one call waits from now on.
  void SetLimit(std::chrono::milliseconds limit) { limit_ = limit; }

  const std::string& Error() const { return error_; }
  // The close frame's code and reason when the server closed the connection.
  int CloseCode() const { return closeCode_; }
  const std::string& CloseReason() const { return closeReason_; }
  bool IsOpen() const { return open_; }

 private:
  // Runs the io_context until done is set or the limit passes; false on the limit,
  // with the operation cancelled and the connection dropped.
  bool RunUntil(const bool& done);
  bool Secure(const std::string& host, unsigned short port);
  void Drop();

  std::chrono::milliseconds limit_;
  std::chrono::milliseconds idle_;
  boost::asio::io_context io_;
  TlsContext tls_;
  boost::beast::websocket::stream<Transport> ws_;
  boost::beast::flat_buffer buffer_;
  bool open_ = false;
  std::string error_;
  int closeCode_ = 0;
  std::string closeReason_;
};

// Splits "HOST:PORT" (or "[V6]:PORT"); false when it is not of that form.
bool SplitHostPort(std::string_view text, std::string& host, unsigned short& port);

}  // namespace vuzla::net
