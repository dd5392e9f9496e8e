#pragma once
// The stream under a server's WebSocket, which gathers what is written to it and
// sends it in one write: a table's play reaches each seat as several messages, and
// each write is a system call and a packet of its own. Whatever is written (the
// WebSocket's own handshake answer, pongs, pings and close frame, and the messages
// the connection frames itself with AppendText) joins the bytes waiting, in order,
// and the write completes at once; the bytes go out together once the handlers
// already queued have run, one write at a time. A failed write closes the socket,
// so the reading fails too, and every later write fails with the same error.
//
//   boost::beast::websocket::stream<GatheringStream<boost::beast::tcp_stream>> ws(std::move(socket));
//   ws.next_layer().KeepAlive(weak_from_this());   // what the posted writes hold on to
//   ws.next_layer().AppendText(text);              // a whole text message, framed

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/teardown.hpp>

namespace vuzla::net {

template <typename Next>
class GatheringStream {
 public:
  using executor_type = typename Next::executor_type;

  template <typename... Args>
  explicit GatheringStream(Args&&... args) : next_(std::forward<Args>(args)...) {}

  Next& next_layer() { return next_; }
  const Next& next_layer() const { return next_; }
  executor_type get_executor() { return next_.get_executor(); }

  // The owner the posted writes keep alive while they wait.
  void KeepAlive(std::weak_ptr<void> owner) { owner_ = std::move(owner); }

  // One unfragmented, unmasked text frame (a server's) holding text.
  void AppendText(std::string_view text) {
    unsigned char head[10];
    std::size_t size = 2;
    head[0] = 0x81;  // the last frame of its message, text
    if (text.size() < 126) {
      head[1] = static_cast<unsigned char>(text.size());
    } else if (text.size() <= 0xFFFF) {
      head[1] = 126;
      head[2] = static_cast<unsigned char>(text.size() >> 8);
      head[3] = static_cast<unsigned char>(text.size());
      size = 4;
    } else {
      head[1] = 127;
      const auto length = static_cast<std::uint64_t>(text.size());
      for (int i = 0; i < 8; ++i) head[2 + i] = static_cast<unsigned char>(length >> (56 - 8 * i));
      size = 10;
    }
    waiting_.append(reinterpret_cast<const char*>(head), size);
    waiting_ += text;
    ++waitingMessages_;
    Flush();
  }

  // The messages appended and not yet taken by the system, and dropping those not
  // yet begun (for a peer that does not read).
  std::size_t MessagesWaiting() const { return waitingMessages_ + sendingMessages_; }
  void DropWaiting() {
    waiting_.clear();
    waitingMessages_ = 0;
  }

  template <typename Buffers, typename Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return next_.async_read_some(buffers, std::forward<Token>(token));
  }

  template <typename Buffers, typename Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
        [this](auto handler, const Buffers& written) {
          std::size_t size = 0;
          if (!failed_) {
            for (auto at = boost::asio::buffer_sequence_begin(written); at != boost::asio::buffer_sequence_end(written);
                 ++at) {
              const boost::asio::const_buffer piece = *at;
              waiting_.append(static_cast<const char*>(piece.data()), piece.size());
              size += piece.size();
            }
            Flush();
          }
          const auto executor = boost::asio::get_associated_executor(handler, get_executor());
          boost::asio::post(executor, boost::beast::bind_front_handler(std::move(handler), failed_, size));
        },
        token, buffers);
  }

  template <typename Handler>
  friend void async_teardown(boost::beast::role_type role, GatheringStream& stream, Handler&& handler) {
    using boost::beast::websocket::async_teardown;
    async_teardown(role, stream.next_, std::forward<Handler>(handler));
  }
  friend void teardown(boost::beast::role_type role, GatheringStream& stream, boost::system::error_code& error) {
    using boost::beast::websocket::teardown;
    teardown(role, stream.next_, error);
  }

 private:
  // Writes what waits once the handlers queued before have run, so that everything a
  // turn of the loop appends goes in one write.
  void Flush() {
    if (writing_ || posted_ || failed_ || waiting_.empty()) return;
    posted_ = true;
    boost::asio::post(next_.get_executor(), [this, keep = owner_.lock()] {
      posted_ = false;
      WriteOut(keep);
    });
  }

  void WriteOut(const std::shared_ptr<void>& keep) {
    if (writing_ || failed_ || waiting_.empty()) return;
    // What the system takes at once needs no operation of its own.
    if (const std::size_t taken = WriteNow(); taken > 0) {
      waiting_.erase(0, taken);
      if (waiting_.empty()) {
        waitingMessages_ = 0;
        return;
      }
    }
    if (failed_) return;
    writing_ = true;
    sending_.swap(waiting_);
    sendingMessages_ = waitingMessages_;
    waitingMessages_ = 0;
    boost::asio::async_write(next_, boost::asio::buffer(sending_),
                             [this, keep](boost::system::error_code error, std::size_t) {
                               writing_ = false;
                               sending_.clear();
                               sendingMessages_ = 0;
                               if (error) return Fail(error);
                               WriteOut(keep);
                             });
  }

  // Writes what it can of waiting_ without waiting, when Next is a plain TCP stream
  // (or a stream over one that says it is not Secure, without TLS between); a failure
  // other than a full socket fails the stream.
  std::size_t WriteNow() {
    if constexpr (requires { next_.Secure(); }) {
      if (next_.Secure()) return 0;
    }
    if constexpr (std::is_same_v<Next, boost::beast::tcp_stream> || requires { next_.Secure(); }) {
      auto& socket = boost::beast::get_lowest_layer(next_).socket();
      boost::system::error_code error;
      if (!socket.non_blocking()) socket.non_blocking(true, error);
      const std::size_t taken = error ? 0 : socket.write_some(boost::asio::buffer(waiting_), error);
      if (error && error != boost::asio::error::would_block && error != boost::asio::error::try_again) Fail(error);
      return error ? 0 : taken;
    } else {
      return 0;
    }
  }

  void Fail(boost::system::error_code error) {
    failed_ = error;
    DropWaiting();
    boost::beast::close_socket(boost::beast::get_lowest_layer(next_));
  }

  Next next_;
  std::weak_ptr<void> owner_;
  std::string waiting_;  // appended, not yet begun
  std::string sending_;  // being written
  std::size_t waitingMessages_ = 0;
  std::size_t sendingMessages_ = 0;
  bool writing_ = false;
  bool posted_ = false;
  boost::system::error_code failed_;
};

}  // namespace vuzla::net
