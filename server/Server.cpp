/*
 * Accepts connections, leads each one through hello and key proof to a seat, and passes its moves
 * on to the table. Each table has a strand; joins, moves, leaves, ticks and LookAt calls are
 * posted there, so they run one after another, and answers go back through the Guest, which is the
 * table's SeatPeer. guests_ holds weak references, while a connection's own handlers keep its
 * guest alive until OnClosed. A repeating timer drives the tables' clocks and drops lapsed
 * wrong-code counts.
 */
#include "server/Server.h"

#include <algorithm>
#include <utility>

#include <boost/asio/post.hpp>

#include "net/Identity.h"
#include "net/Secrets.h"

namespace vuzla::server {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using net::ErrorCode;
using net::ErrorMessage;

// A table and the strand its calls run on, one after the other.
struct Server::Host {
  Host(asio::io_context& io, std::string code, const TableOptions& options, Table::RecordSink record)
      : Strand(asio::make_strand(io)), Tables(std::move(code), options, std::move(record)) {}
  asio::strand<asio::io_context::executor_type> Strand;
  Table Tables;
  // Who first held each seat: the key's fingerprint and the name, for the ratings.
  std::array<std::string, MaxSeats> Players, Names;
  // AfterTable runs many times on a closed table; this lets OnTableClosed be called once.
  bool ClosedTold = false;
  // True while a Think call waits on the strand, so that a second chain is not started beside it.
  bool ThinkPosted = false;
};

// One connection, from its hello to its seat.
struct Server::Guest final : SeatPeer {
  std::uint64_t Id = 0;
  std::shared_ptr<net::Connection> Link;
  bool Greeted = false;  // the hello said and the player's key proved
  std::string Name;
  std::string Key;        // the hello's public key
  std::string Challenge;  // given with the server's hello until answered, once
  std::string Player;     // the key's fingerprint, once proved
  int WrongCodes = 0;
  std::shared_ptr<Host> At;  // the table of its seat, once seated
  int Seat = -1;

  // Link is empty once the connection has ended.
  void Deliver(std::shared_ptr<const std::string> text) override {
    if (Link) Link->Send(std::move(text));
  }
  void Dismiss(const ErrorMessage& why) override {
    if (Link) Link->Close(why);
  }
  void Tell(const ErrorMessage& error) {
    if (Link) Link->Send(net::EncodeServer(error));
  }
};

Server::Server(asio::io_context& io, const ServerOptions& options)
    : io_(io), options_(options), acceptor_(io), ticker_(io) {
  const tcp::endpoint endpoint(asio::ip::make_address(options.Address), options.Port);
  acceptor_.open(endpoint.protocol());
  // Has to come before bind to take effect.
  acceptor_.set_option(asio::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(asio::socket_base::max_listen_connections);
  // Read back from the socket because with port 0 the system chooses the number.
  port_ = acceptor_.local_endpoint().port();
  Accept();
  Tick();
}

Server::~Server() {
  boost::system::error_code ignored;
  acceptor_.close(ignored);
}

std::string Server::OpenTable(const TableOptions& options, std::string code, Table::RecordSink record) {
  if (code.empty()) {
    // Draws again until the code is not in tables_; a code given by the caller is used as it
    // stands.
    do code = net::MakeTableCode();
    while (tables_.contains(code));
  }
  const auto host = std::make_shared<Host>(io_, code, options, std::move(record));
  if (options_.OnRatedMatch) {
    // The host is captured as a plain pointer: a shared one stored inside its own Tables would
    // keep it alive for good.
    host->Tables.OnMatchOver = [this, at = host.get()](const Match& match, bool peopleBegan) {
      const int players = match.Rules().PlayerCount;
      // A match is rated only if peopleBegan is set and every seat in play has had a player with a
      // proved key. Entries past the player count are not looked at, so a two-player match needs
      // just the first two.
      if (!peopleBegan || std::any_of(at->Players.begin(), at->Players.begin() + players,
                                      [](const std::string& player) { return player.empty(); })) {
        return;
      }
      RatedMatch rated{net::RuleSetOf(match.Rules()), players, at->Players, at->Names,
                       match.Result() == MatchResult::WeWon};
      options_.OnRatedMatch(rated);
    };
  }
  tables_[code] = host;
  return code;
}

void Server::LookAt(const std::string& code, std::function<void(const Table&)> look) {
  const auto found = tables_.find(code);
  if (found == tables_.end()) return;
  // look runs later on the table's strand, so whatever it refers to must still exist then. For an
  // unknown code it is not called at all.
  asio::post(found->second->Strand, [host = found->second, look = std::move(look)] { look(host->Tables); });
}

void Server::Stop() {
  if (stopped_) return;
  // Set before the rest, so that Tick and AfterTable post no further work.
  stopped_ = true;
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  ticker_.cancel();
  for (const auto& [id, weak] : guests_) {
    if (const auto guest = weak.lock()) guest->Link->Close({ErrorCode::Closing, "the server is closing"});
  }
}

void Server::Accept() {
  // Each socket gets a strand of its own, which keeps the handlers of one connection from
  // overlapping.
  acceptor_.async_accept(asio::make_strand(io_), [this](boost::system::error_code error, tcp::socket socket) {
    if (error) {
      if (!acceptor_.is_open()) return;  // stopped
    } else {
      Welcome(std::move(socket));
    }
    // Waits for the next connection after an error too, so one failed accept does not end the
    // listening.
    Accept();
  });
}

void Server::Welcome(tcp::socket socket) {
  // Entries of guests that are gone are dropped first, so they do not count towards the limit.
  std::erase_if(guests_, [](const auto& item) { return item.second.expired(); });
  if (guests_.size() >= options_.MaxConnections) {
    boost::system::error_code ignored;
    socket.close(ignored);
    return;
  }
  auto guest = std::make_shared<Guest>();
  guest->Id = nextGuest_++;
  guest->Link = std::make_shared<net::Connection>(std::move(socket), options_.Limits, options_.Tls.get());
  // The handlers own the guest and the guest owns the Link. This cycle keeps both alive while the
  // connection lasts, and the reset of Link in OnClosed breaks it.
  guest->Link->OnText = [this, guest](std::string_view text) { OnText(guest, text); };
  guest->Link->OnClosed = [this, guest] {
    if (const auto host = guest->At) {
      // The posted call holds its own host and guest, so At and Link can be cleared below before
      // it runs. Seat is left untouched because Leave still reads it.
      asio::post(host->Strand, [this, host, guest] {
        host->Tables.Leave(guest->Seat, guest.get(), Clock::now());
        AfterTable(host);
      });
    }
    guests_.erase(guest->Id);
    guest->At.reset();
    guest->Link.reset();  // the connection held this guest through its handlers
  };
  guests_[guest->Id] = guest;
  guest->Link->Start();
}

// The order of the cases is the gate: hello, ping, pong and prove are handled before Greeted is
// asked for, everything after that needs it, and moves and resyncs need a seat as well.
void Server::OnText(const std::shared_ptr<Guest>& guest, std::string_view text) {
  const net::DecodeResult<net::ClientMessage> decoded = net::DecodeClient(text);
  if (!decoded.Message) return guest->Tell({ErrorCode::BadMessage, decoded.Error});
  const net::ClientMessage& message = *decoded.Message;

  if (const auto* hello = std::get_if<net::HelloMessage>(&message)) {
    if (hello->Version != net::ProtocolVersion) {
      guest->Link->Close({ErrorCode::Version, net::VersionMismatchText(net::ProtocolVersion, hello->Version)});
      return;
    }
    // A pending challenge also blocks a second hello, so the key cannot be exchanged between the
    // challenge and its proof.
    if (guest->Greeted || !guest->Challenge.empty()) return guest->Tell({ErrorCode::BadMessage, "hello: already said"});
    if (hello->Key.empty()) return guest->Tell({ErrorCode::BadMessage, "hello: the player's key is missing"});
    guest->Name = hello->Name;
    guest->Key = hello->Key;
    guest->Challenge = net::MakeSeatToken();
    guest->Link->Send(net::EncodeServer(net::HelloMessage{net::ProtocolVersion, options_.Name, "", guest->Challenge}));
    return;
  }
  if (const auto* ping = std::get_if<net::PingMessage>(&message)) {
    guest->Link->Send(net::EncodeServer(net::PongMessage{ping->Id}));
    return;
  }
  if (std::holds_alternative<net::PongMessage>(message)) return;
  if (const auto* prove = std::get_if<net::ProveMessage>(&message)) {
    if (guest->Challenge.empty()) return guest->Tell({ErrorCode::BadMessage, "prove: no challenge to answer"});
    // A challenge is answered once: right or wrong, it is spent.
    const std::string challenge = std::exchange(guest->Challenge, std::string());
    if (!net::Proves(guest->Key, challenge, prove->Signature)) {
      guest->Link->Close({ErrorCode::BadProof, "the signature does not prove the player's key"});
      return;
    }
    guest->Player = net::KeyFingerprint(guest->Key);
    guest->Greeted = true;
    return;
  }
  if (!guest->Greeted) {
    return guest->Tell({ErrorCode::HelloFirst, guest->Challenge.empty() ? "say hello first" : "prove the player's key first"});
  }

  if (const auto* join = std::get_if<net::JoinMessage>(&message)) return OnJoin(guest, *join);
  // A copy, so the posted work keeps its table even if OnClosed clears At in the meantime.
  const std::shared_ptr<Host> host = guest->At;
  if (!host) return guest->Tell({ErrorCode::NotSeated, "join a table first"});
  const int seat = guest->Seat;
  if (const auto* move = std::get_if<net::MoveMessage>(&message)) {
    asio::post(host->Strand, [this, host, guest, seat, move = *move] {
      if (const auto refused = host->Tables.Move(seat, move, Clock::now())) {
        guest->Tell(*refused);
      } else if (guest->Link) {
        // Link is tested first because the connection may have ended while the move waited on the
        // strand.
        guest->Link->Refund();
      }
      AfterTable(host);
    });
  } else if (const auto* resync = std::get_if<net::ResyncMessage>(&message)) {
    asio::post(host->Strand, [host, seat, last = resync->Last] { host->Tables.Resync(seat, last); });
  }
}

void Server::OnJoin(const std::shared_ptr<Guest>& guest, const net::JoinMessage& join) {
  // Taken now, while Link is still there; the posted part below may run after the connection has
  // ended.
  const asio::ip::address address = guest->Link->PeerAddress();
  if (guest->At) return guest->Tell({ErrorCode::AlreadySeated, "this connection holds a seat already"});
  // Asked before the code is looked up, so a blocked address is turned away even with a right
  // code.
  if (AddressBlocked(address)) {
    guest->Link->Close({ErrorCode::TooManyTries, "too many wrong table codes: try again later"});
    return;
  }
  const auto found = tables_.find(join.Code);
  if (found == tables_.end()) {
    CountWrongCode(address);
    // The new try is counted before the tests, so the one that reaches a limit closes the
    // connection: with a limit of 3, the third wrong code does.
    if (++guest->WrongCodes >= options_.WrongCodesPerConnection || AddressBlocked(address)) {
      guest->Link->Close({ErrorCode::TooManyTries, "too many wrong table codes: try again later"});
    } else {
      guest->Tell({ErrorCode::NoSuchTable, "no table has that code"});
    }
    return;
  }
  const std::shared_ptr<Host> host = found->second;
  asio::post(host->Strand, [this, host, guest, join, address] {
    const auto seat = host->Tables.Join(join, guest->Name, guest, Clock::now());
    if (const auto* refused = std::get_if<ErrorMessage>(&seat)) {
      // A token that holds no seat is a guess like a wrong code.
      if (refused->Code == ErrorCode::BadToken) CountWrongCode(address);
      guest->Tell(*refused);
      return;
    }
    guest->At = host;
    guest->Seat = std::get<int>(seat);
    if (auto& player = host->Players[static_cast<std::size_t>(guest->Seat)]; player.empty()) {
      player = guest->Player;
      host->Names[static_cast<std::size_t>(guest->Seat)] = guest->Name;
    }
    if (!guest->Link) {  // the connection ended while the join waited
      // OnClosed found At still empty and posted no Leave, so the seat is given up here.
      host->Tables.Leave(guest->Seat, guest.get(), Clock::now());
      guest->At.reset();
    }
    AfterTable(host);
  });
}

// Runs on the host's strand after a join, move, leave, tick or think, to report a closed table and
// keep a computer player's thinking going.
void Server::AfterTable(const std::shared_ptr<Host>& host) {
  if (host->Tables.Closed() && !host->ClosedTold) {
    host->ClosedTold = true;
    if (OnTableClosed) OnTableClosed(host->Tables.Code());
  }
  // A computer player deciding over slices takes one a turn of the loop, so that the
  // connections and the other tables are served between.
  if (!host->Tables.Thinking() || host->ThinkPosted || stopped_) return;
  host->ThinkPosted = true;
  asio::post(host->Strand, [this, host] {
    // Cleared before Think, so that the AfterTable call below can post the next slice if one is
    // needed.
    host->ThinkPosted = false;
    host->Tables.Think(Clock::now());
    AfterTable(host);
  });
}

bool Server::AddressBlocked(const asio::ip::address& address) {
  const auto found = wrongCodes_.find(address);
  if (found == wrongCodes_.end()) return false;
  // The window runs from its first wrong code and later ones do not extend it: with 10 minutes,
  // codes at minute 0 and minute 9 lapse together at minute 10.
  if (Clock::now() - found->second.Since >= options_.WrongCodeWindow) {
    wrongCodes_.erase(found);
    return false;
  }
  return found->second.Count >= options_.WrongCodesPerAddress;
}

void Server::CountWrongCode(const asio::ip::address& address) {
  WrongCodes& wrong = wrongCodes_[address];
  const auto now = Clock::now();
  // A new entry or a lapsed window starts again from zero at the present time, and the code at
  // hand is then counted as its first.
  if (wrong.Count == 0 || now - wrong.Since >= options_.WrongCodeWindow) wrong = {0, now};
  ++wrong.Count;
}

void Server::Tick() {
  if (stopped_) return;
  for (const auto& [code, host] : tables_) {
    // The handler holds its own shared pointer, so the table exists until it has run.
    asio::post(host->Strand, [this, host = host] {
      host->Tables.Tick(Clock::now());
      AfterTable(host);
    });
  }
  // AddressBlocked drops a lapsed entry only when that address is asked about; this clears those
  // that do not come back.
  std::erase_if(wrongCodes_, [now = Clock::now(), this](const auto& item) {
    return now - item.second.Since >= options_.WrongCodeWindow;
  });
  ticker_.expires_after(options_.TickEvery);
  ticker_.async_wait([this](boost::system::error_code error) {
    // The cancel in Stop arrives as an error and ends the chain; a wait that had already completed
    // is caught by the stopped_ test above.
    if (!error) Tick();
  });
}

}  // namespace vuzla::server
