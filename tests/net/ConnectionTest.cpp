// A server's connection as a plain WebSocket client meets it: the messages sent in one
// burst arrive whole and in order whatever their length, with the WebSocket's own
// pongs among them; a close follows what was sent before it; a peer that does not
// read is let go with its reason.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>

#include "net/Connection.h"

namespace vuzla::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

// One connection accepted on a thread of its own; the test's client is a plain,
// blocking Beast WebSocket stream.
class Accepted {
 public:
  explicit Accepted(const ConnectionLimits& limits, int sendBuffer = 0) : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    acceptor_.async_accept(asio::make_strand(io_), [this, limits, sendBuffer](beast::error_code error, tcp::socket socket) {
      if (error) return;
      if (sendBuffer > 0) socket.set_option(asio::socket_base::send_buffer_size(sendBuffer));
      connection_ = std::make_shared<Connection>(std::move(socket), limits);
      connection_->OnClosed = [this] { closed_ = true; };
      connection_->Start();
      accepted_ = true;
    });
    thread_ = std::thread([this] { io_.run(); });
  }
  ~Accepted() {
    work_.reset();
    asio::post(io_, [this] {
      if (connection_) connection_->Close({ErrorCode::Closing, "the test is over"});
      acceptor_.close();
    });
    thread_.join();
  }

  // The client, connected and through the handshake; receiveBuffer > 0 makes its
  // socket's buffer that small.
  std::unique_ptr<websocket::stream<tcp::socket>> Client(int receiveBuffer = 0) {
    auto ws = std::make_unique<websocket::stream<tcp::socket>>(client_io_);
    ws->next_layer().open(tcp::v4());
    if (receiveBuffer > 0) ws->next_layer().set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
    ws->next_layer().connect(acceptor_.local_endpoint());
    ws->handshake("127.0.0.1", "/");
    ws->read_message_max(1 << 20);
    while (!accepted_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ws;
  }

  // Sends texts from the server's side, all in one turn of its loop.
  void Send(const std::vector<std::string>& texts) {
    asio::post(io_, [this, texts] {
      for (const std::string& text : texts) connection_->Send(text);
    });
  }
  void SendThenClose(const std::vector<std::string>& texts, const ErrorMessage& why) {
    asio::post(io_, [this, texts, why] {
      for (const std::string& text : texts) connection_->Send(text);
      connection_->Close(why);
    });
  }
  bool Closed() const { return closed_; }

 private:
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
  tcp::acceptor acceptor_;
  std::shared_ptr<Connection> connection_;
  std::atomic<bool> accepted_{false};
  std::atomic<bool> closed_{false};
  std::thread thread_;
  asio::io_context client_io_;
};

std::string Read(websocket::stream<tcp::socket>& ws) {
  beast::flat_buffer buffer;
  ws.read(buffer);
  EXPECT_TRUE(ws.got_text());
  return beast::buffers_to_string(buffer.data());
}

// Texts of every length a frame's header writes differently, each told apart by its
// content.
std::string Text(std::size_t size, char fill) {
  std::string text = "{\"n\":\"";
  text.resize(size - 2, fill);
  return text + "\"}";
}

TEST(Connection, ABurstArrivesWholeAndInOrderWithThePongsAmongIt) {
  Accepted server(ConnectionLimits{});
  const auto ws = server.Client();
  int pongs = 0;
  ws->control_callback([&pongs](websocket::frame_type kind, beast::string_view) {
    if (kind == websocket::frame_type::pong) ++pongs;
  });
  const std::vector<std::string> burst = {Text(10, 'a'),    Text(125, 'b'),   Text(126, 'c'),  Text(127, 'd'),
                                          Text(65535, 'e'), Text(65536, 'f'), Text(70000, 'g'), Text(20, 'h')};
  for (int round = 0; round < 3; ++round) {
    ws->ping("are you there");
    server.Send(burst);
    for (const std::string& sent : burst) EXPECT_EQ(Read(*ws), sent) << "round " << round;
  }
  server.Send({Text(30, 'z')});
  EXPECT_EQ(Read(*ws), Text(30, 'z'));
  EXPECT_EQ(pongs, 3);
  ws->close(websocket::close_code::normal);
}

TEST(Connection, ACloseComesAfterWhatWasSentBeforeIt) {
  Accepted server(ConnectionLimits{});
  const auto ws = server.Client();
  server.SendThenClose({Text(40, 'a'), Text(300, 'b')}, {ErrorCode::TakenOver, "your seat was taken up"});
  EXPECT_EQ(Read(*ws), Text(40, 'a'));
  EXPECT_EQ(Read(*ws), Text(300, 'b'));
  EXPECT_EQ(Read(*ws), EncodeServer(ErrorMessage{ErrorCode::TakenOver, "your seat was taken up"}));
  beast::flat_buffer buffer;
  beast::error_code error;
  ws->read(buffer, error);
  EXPECT_EQ(error, websocket::error::closed);
  EXPECT_EQ(ws->reason().code, websocket::close_code::normal);
  EXPECT_EQ(std::string(ws->reason().reason.c_str()), "your seat was taken up");
}

TEST(Connection, APeerThatDoesNotReadIsLetGoWithItsReason) {
  ConnectionLimits limits;
  limits.MaxQueued = 16;
  Accepted server(limits, 4096);
  const auto ws = server.Client(4096);
  // Far more than the two sockets' buffers hold, in bursts the loop writes as one.
  for (int burst = 0; burst < 64 && !server.Closed(); ++burst) {
    server.Send(std::vector<std::string>(8, Text(16000, 'x')));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  beast::flat_buffer buffer;
  beast::error_code error;
  while (!error) {
    buffer.clear();
    ws->read(buffer, error);
  }
  EXPECT_EQ(error, websocket::error::closed);
  EXPECT_EQ(ws->reason().code, websocket::close_code::policy_error);
  EXPECT_EQ(std::string(ws->reason().reason.c_str()), "the messages were not read");
}

}  // namespace
}  // namespace vuzla::net
