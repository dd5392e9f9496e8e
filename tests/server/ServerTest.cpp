// The server over loopback: clients say hello, join by code and token and play,
// hostile clients get their refusals while another seat's match goes on, and over
// TLS a client plays only at a server whose certificate checks out.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "net/Client.h"
#include "net/Identity.h"
#include "net/Protocol.h"
#include "server/Server.h"
#include "tests/ScratchFolder.h"
#include "tests/TestAuthority.h"

namespace vuzla::server {
namespace {

using namespace std::chrono_literals;
using net::ErrorCode;

// A server on its own thread, listening on 127.0.0.1 at a port the system picks.
class RunningServer {
 public:
  // The table is opened before the thread starts, so nothing else is using the server yet. From
  // then on the server's work runs on that thread inside io_.run().
  RunningServer(const TableOptions& table, ServerOptions options = {}) : server_(io_, WithLoopback(options)) {
    code_ = server_.OpenTable(table);
    thread_ = std::thread([this] { io_.run(); });
  }
  // Stop is posted rather than called, so it runs on the server's own thread and not beside its
  // handlers. The join must follow before the members are destroyed, since run() still uses them,
  // and a thread object destroyed while joinable ends the program.
  ~RunningServer() {
    boost::asio::post(io_, [this] { server_.Stop(); });
    thread_.join();
  }
  unsigned short Port() const { return server_.Port(); }
  const std::string& Code() const { return code_; }

 private:
  // Works on a copy and overrides whatever address and port the caller set. It is static because
  // it runs in the initializer list, before the object is complete.
  static ServerOptions WithLoopback(ServerOptions options) {
    options.Address = "127.0.0.1";
    options.Port = 0;
    return options;
  }
  // Members are built in the order of declaration and destroyed in reverse, so io_ has to stand
  // before server_, which is constructed from it.
  boost::asio::io_context io_;
  Server server_;
  std::string code_;
  std::thread thread_;
};

// A client that speaks the protocol and keeps what it was told.
class TestClient {
 public:
  // A loopback address in from makes the client appear to come from there, which lets a test spend
  // one address's limits without touching another's. A failed connection is reported but does not
  // stop the test.
  explicit TestClient(unsigned short port, const std::string& from = "") : client_(5000ms) {
    EXPECT_TRUE(client_.Connect("127.0.0.1", port, from)) << client_.Error();
  }
  // Over TLS to host.
  TestClient(unsigned short port, net::TlsContext tls, const std::string& host) : client_(5000ms, {}, std::move(tls)) {
    EXPECT_TRUE(client_.Connect(host, port)) << client_.Error();
  }

  // The outcome of sending is ignored; a connection that has ended shows up at the next read
  // instead.
  void Send(const net::ClientMessage& message) { client_.Send(net::EncodeClient(message)); }
  // Bypasses the encoder, so a test can send text that no valid message would produce.
  bool SendText(const std::string& text) { return client_.Send(text); }

  // The next message, decoded; nothing when the connection ended.
  std::optional<net::ServerMessage> Next() {
    const auto text = client_.Receive();
    if (!text) return std::nullopt;
    const auto decoded = net::DecodeServer(*text);
    // A message that does not decode fails the test and is returned as nothing, so callers stop as
    // if the connection had ended.
    EXPECT_TRUE(decoded.Message) << decoded.Error << ": " << text->substr(0, 200);
    // Every read of the other helpers passes through here, so the seat, the token and the last
    // view stay current even when the message is not the one awaited.
    if (decoded.Message) Remember(*decoded.Message);
    if (decoded.Message && std::holds_alternative<net::ViewMessage>(*decoded.Message)) {
      last_ = std::get<net::ViewMessage>(*decoded.Message).View;
    }
    return decoded.Message;
  }

  // Reads until a message of kind Kind comes, and returns it.
  template <typename Kind>
  std::optional<Kind> Await() {
    // Messages of other kinds are dropped, errors included, though Next has already noted any seat
    // or view in them. The bound ends the loop against a server that keeps sending something else.
    for (int i = 0; i < 10000; ++i) {
      const auto message = Next();
      if (!message) return std::nullopt;
      if (const auto* wanted = std::get_if<Kind>(&*message)) return *wanted;
    }
    return std::nullopt;
  }

  // Reads until the view says it is this seat's turn (or the match is over).
  std::optional<net::SeenTable> AwaitTurn() {
    // Compares with the seat noted on joining; before that seat_ is -1, which is no seat's turn.
    // The caller has to look at MatchOver, since that also ends the wait.
    for (int i = 0; i < 10000; ++i) {
      const auto view = Await<net::ViewMessage>();
      if (!view) return std::nullopt;
      const net::SeenTable& t = view->View;
      if ((t.InPlay && t.Turn == seat_) || t.MatchOver) return t;
    }
    return std::nullopt;
  }

  // The hellos, and the answer to the server's challenge with the player's key.
  bool Hello(const std::string& name = "Tester") {
    // True means that the proof was sent, not that it was accepted: no answer to it is awaited,
    // and a refusal appears in a later read.
    Send(net::HelloMessage{net::ProtocolVersion, name, identity_.PublicKey()});
    const auto hello = Await<net::HelloMessage>();
    if (!hello) return false;
    Send(net::ProveMessage{identity_.Sign(hello->Challenge)});
    return true;
  }

  // Hello and join; the seat's number.
  int Join(const std::string& code, const std::string& token = "") {
    // Without a token the server gives a free seat; with one it gives back the seat that the token
    // belongs to. A join that is not granted yields -1 and a failed expectation.
    EXPECT_TRUE(Hello());
    Send(net::JoinMessage{code, token, std::nullopt});
    const auto joined = Await<net::JoinedMessage>();
    EXPECT_TRUE(joined);
    return joined ? joined->Seat : -1;
  }

  // Plays the seat's first card at each of its turns until the match is over.
  bool PlayOut() {
    // Holds the version this client last moved at, so it plays once per version. With its turn at
    // version 12 it sends a card and notes 12; the next pass still sees 12 and reads instead,
    // until a newer view arrives. Empty at first, it differs from every version, so the first move
    // goes out.
    std::optional<std::uint64_t> movedAt;
    for (int messages = 0; messages < 100000; ++messages) {
      // The last view is looked at before anything is read. A caller may already have read the
      // view that gives this seat the turn, and waiting for another message would then leave both
      // sides waiting.
      if (last_ && last_->MatchOver) return true;
      if (last_ && last_->InPlay && last_->Turn == seat_ && movedAt != last_->Version) {
        Send(net::MoveMessage{last_->Version, last_->View.Hand[0]});
        movedAt = last_->Version;
      } else if (!Next()) {
        return false;
      }
    }
    return false;
  }

  // The last view read, if any.
  const std::optional<net::SeenTable>& LastView() const { return last_; }
  std::string Token() const { return token_; }
  const net::Identity& Key() const { return identity_; }
  int Seat() const { return seat_; }
  net::Client& Raw() { return client_; }

 private:
  // The only place where seat_ and token_ change, so they are those of the latest join that the
  // server granted.
  void Remember(const net::ServerMessage& message) {
    if (const auto* joined = std::get_if<net::JoinedMessage>(&message)) {
      seat_ = joined->Seat;
      token_ = joined->Token;
    }
  }
  net::Client client_;
  // Each client makes a key of its own, so two clients are two different players to the server
  // even if they give the same name.
  net::Identity identity_ = net::Identity::Make();
  int seat_ = -1;
  std::string token_;
  std::optional<net::SeenTable> last_;
};

// A single match lets PlayOut reach an end, and the fixed seed keeps the deals the same from run
// to run. Seats beyond people go to computers: TableFor(4, 1) has three of them.
TableOptions TableFor(int players, int people) {
  TableOptions options;
  options.Rules = RulesOf(net::RuleSet::Vuzla, players, 0);
  options.People = people;
  options.Matches = 1;
  options.Seed = 5;
  return options;
}

TEST(Server, AnotherVersionIsToldPlainlyAndTheConnectionEnds) {
  RunningServer server(TableFor(4, 1));
  TestClient early(server.Port());
  early.Send(net::JoinMessage{server.Code(), "", std::nullopt});
  const auto first = early.Await<net::ErrorMessage>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Code, ErrorCode::HelloFirst);

  // Sent on the same connection, so the refusal of the early join must have left it open. This
  // hello names no key either, yet the answer is about the version, which is therefore judged
  // first.
  early.Send(net::HelloMessage{net::ProtocolVersion + 1, "Future"});
  const auto mismatch = early.Await<net::ErrorMessage>();
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->Code, ErrorCode::Version);
  EXPECT_NE(mismatch->Message.find("version " + std::to_string(net::ProtocolVersion)), std::string::npos);
  EXPECT_NE(mismatch->Message.find("version " + std::to_string(net::ProtocolVersion + 1)), std::string::npos);
  EXPECT_FALSE(early.Next());
  EXPECT_FALSE(early.Raw().IsOpen());

  // A client of the first version, whose hello names no key, is told the same.
  TestClient old(server.Port());
  // Written out as text because the encoder writes today's form of the hello. The version has to
  // be read before the rest is checked, or the missing key would draw a different error.
  ASSERT_TRUE(old.SendText(R"({"kind":"hello","version":1,"name":"Old"})"));
  const auto told = old.Await<net::ErrorMessage>();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->Code, ErrorCode::Version);
  EXPECT_NE(told->Message.find("the other side version 1"), std::string::npos) << told->Message;
  EXPECT_FALSE(old.Next());
}

TEST(Server, APlayerSitsDownOnlyWithAKeyItProvesOnThatConnection) {
  // Ana takes one of the two seats for people and the other stays open, so the refusals further
  // down cannot come from a full table.
  RunningServer server(TableFor(4, 2));
  const net::Identity ana = net::Identity::Make();
  const net::Identity eve = net::Identity::Make();
  // Has the length of a real challenge, so a signature of it is well formed and fails only because
  // it signs the wrong text.
  const std::string otherChallenge(net::ChallengeDigits, '7');

  // Ana proves her key; what she signed is kept for the replay below.
  std::string seen;
  {
    TestClient client(server.Port());
    client.Send(net::HelloMessage{net::ProtocolVersion, "Ana", ana.PublicKey()});
    const auto hello = client.Await<net::HelloMessage>();
    ASSERT_TRUE(hello);
    ASSERT_EQ(hello->Challenge.size(), net::ChallengeDigits);
    seen = ana.Sign(hello->Challenge);
    // The proof and the join go out back to back; messages are handled in order, so being seated
    // shows that the proof was accepted.
    client.Send(net::ProveMessage{seen});
    client.Send(net::JoinMessage{server.Code(), "", std::nullopt});
    ASSERT_TRUE(client.Await<net::JoinedMessage>());
    // A challenge is answered once.
    client.Send(net::ProveMessage{seen});
    const auto again = client.Await<net::ErrorMessage>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Code, ErrorCode::BadMessage);
  }

  struct Case {
    const char* What;
    const net::Identity* Claimed;  // whose key the hello names
    // The signature sent for the challenge given.
    std::function<std::string(const std::string& challenge)> Answer;
  };
  const Case cases[] = {
      {"a signature of another challenge", &ana, [&](const std::string&) { return ana.Sign(otherChallenge); }},
      {"a signature replayed from another connection", &ana, [&](const std::string&) { return seen; }},
      {"another player's key", &ana, [&](const std::string& challenge) { return eve.Sign(challenge); }},
      {"a signature of nothing", &eve, [](const std::string&) { return std::string(net::SignatureDigits, '0'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TestClient client(server.Port());
    // The hello claims one key while Answer decides who signs and what. In the third case it names
    // Ana's key and Eve signs the right challenge, so only the signer is wrong.
    client.Send(net::HelloMessage{net::ProtocolVersion, "Eve", c.Claimed->PublicKey()});
    const auto hello = client.Await<net::HelloMessage>();
    ASSERT_TRUE(hello);
    // No seat before the proof.
    client.Send(net::JoinMessage{server.Code(), "", std::nullopt});
    // The early join is refused but does not end the connection, since the proof sent after it
    // still gets its own answer. Only the bad proof closes it.
    const auto early = client.Await<net::ErrorMessage>();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->Code, ErrorCode::HelloFirst);
    client.Send(net::ProveMessage{c.Answer(hello->Challenge)});
    const auto refused = client.Await<net::ErrorMessage>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Code, ErrorCode::BadProof);
    EXPECT_FALSE(client.Next());
    EXPECT_FALSE(client.Raw().IsOpen());
  }
  // A hello without a key takes no challenge.
  TestClient keyless(server.Port());
  // The version is right this time, so the missing key is what draws the error, and it does so at
  // the hello, before any proof could be sent.
  keyless.Send(net::HelloMessage{net::ProtocolVersion, "Eve"});
  const auto keyError = keyless.Await<net::ErrorMessage>();
  ASSERT_TRUE(keyError);
  EXPECT_EQ(keyError->Code, ErrorCode::BadMessage);
  EXPECT_NE(keyError->Message.find("key"), std::string::npos);
}

TEST(Server, SeatsAreJoinedByCodeAndTakenBackByToken) {
  RunningServer server(TableFor(2, 2));
  TestClient ana(server.Port());
  TestClient ben(server.Port());
  // Join returns only after the server has answered, so Ana is seated before Ben asks and the seat
  // numbers are certain.
  ASSERT_EQ(ana.Join(server.Code()), 0);
  ASSERT_EQ(ben.Join(server.Code()), 1);

  // Whoever waits is refused a move.
  std::optional<net::ViewMessage> anaView;
  // Views may come before play begins, so this reads on until one is in play. A lost connection
  // ends the loop too, and the assertion after it catches that.
  do anaView = ana.Await<net::ViewMessage>();
  while (anaView && !anaView->View.InPlay);
  ASSERT_TRUE(anaView);
  TestClient& waiting = anaView->View.Turn == 0 ? ben : ana;
  // The waiting player first catches up to the same version. Its hand is then known and the move
  // names the current state, which leaves the turn as the one thing wrong with it.
  while (!waiting.LastView() || waiting.LastView()->Version < anaView->View.Version) {
    ASSERT_TRUE(waiting.Await<net::ViewMessage>());
  }
  waiting.Send(net::MoveMessage{anaView->View.Version, waiting.LastView()->View.Hand[0]});
  const auto refused = waiting.Await<net::ErrorMessage>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->Code, ErrorCode::Refused);
  EXPECT_NE(refused->Message.find("turn"), std::string::npos);

  // Ben comes back on a new connection with his token: his seat, his hand.
  const std::string token = ben.Token();
  // Ben catches up here as well, because the loop above may have been Ana's. No allowed move has
  // been sent since that version, so his hand cannot change before he returns.
  while (!ben.LastView() || ben.LastView()->Version < anaView->View.Version) {
    ASSERT_TRUE(ben.Await<net::ViewMessage>());
  }
  const net::SeenTable before = *ben.LastView();
  ben.Raw().Close();
  TestClient again(server.Port());
  // The new client has its own key, not the one Ben joined with, so here it is the token that
  // brings back seat 1.
  ASSERT_EQ(again.Join(server.Code(), token), 1);
  const auto after = again.Await<net::ViewMessage>();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->View.View.HandCount, before.View.HandCount);
  // Only the first HandCount entries of the array are cards in hand; the rest is left out of the
  // comparison.
  EXPECT_TRUE(std::equal(after->View.View.Hand.begin(), after->View.View.Hand.begin() + after->View.View.HandCount,
                         before.View.Hand.begin()));
}

TEST(Server, HostileClientsAreRefusedWhileAnotherMatchGoesOn) {
  ServerOptions options;
  // A low limit lets a few guesses use up an address. It counts by address, so the player, who
  // connects without naming one, keeps clear of the guesser at 127.0.0.3.
  options.WrongCodesPerAddress = 6;
  RunningServer server(TableFor(4, 1), options);
  TestClient player(server.Port());
  ASSERT_GE(player.Join(server.Code()), 0);
  // The player stops at its own turn and does not answer while the hostile clients come and go;
  // PlayOut at the end takes the match up from this same view.
  ASSERT_TRUE(player.AwaitTurn());

  // Not JSON, or not a message: an error, and the connection goes on.
  {
    TestClient hostile(server.Port(), "127.0.0.2");
    ASSERT_TRUE(hostile.Hello("Eve"));
    // In turn: JSON that breaks off, JSON that is not an object, a card number outside the pack of
    // 52, and a join with a field the protocol does not know.
    for (const std::string text : {"{\"kind\":", "[]", "{\"kind\":\"move\",\"version\":1,\"card\":99}",
                                   "{\"kind\":\"join\",\"code\":\"ABCDEF\",\"admin\":1}"}) {
      ASSERT_TRUE(hostile.SendText(text));
      const auto error = hostile.Await<net::ErrorMessage>();
      ASSERT_TRUE(error) << text;
      EXPECT_EQ(error->Code, ErrorCode::BadMessage) << text;
    }
    // A move before a seat, and another seat's token.
    hostile.Send(net::MoveMessage{1, 0});
    EXPECT_EQ(hostile.Await<net::ErrorMessage>()->Code, ErrorCode::NotSeated);
    // The table's code is right, so the refusal can only be about the token, which belongs to no
    // seat.
    hostile.Send(net::JoinMessage{server.Code(), std::string(32, 'f'), std::nullopt});
    EXPECT_EQ(hostile.Await<net::ErrorMessage>()->Code, ErrorCode::BadToken);
    // After six refusals on this connection, four bad texts and two bad requests, an answered ping
    // with the same id shows that it still works.
    hostile.Send(net::PingMessage{7});
    const auto pong = hostile.Await<net::PongMessage>();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->Id, 7u);
  }
  // A frame over the size limit ends the connection.
  {
    TestClient hostile(server.Port(), "127.0.0.2");
    // One byte over the limit. Blanks would not decode as a message either, but the close code
    // shows that the size was what ended it, and no hello is needed for the limit to apply.
    ASSERT_TRUE(hostile.SendText(std::string(net::MaxClientMessageBytes + 1, ' ')));
    EXPECT_FALSE(hostile.Next());
    EXPECT_EQ(hostile.Raw().CloseCode(), 1009);  // message too big
  }
  // A flood ends the connection with its reason.
  {
    TestClient hostile(server.Port(), "127.0.0.2");
    // The loop stops as soon as the client sees the connection closed, so the limit must take
    // effect within 200 pings.
    for (int i = 0; i < 200 && hostile.Raw().IsOpen(); ++i) hostile.Send(net::PingMessage{std::uint64_t(i)});
    std::optional<net::ErrorMessage> error;
    // Reads to the end and keeps the last error, since answers to the earlier pings lie before the
    // one that gives the reason.
    while (const auto message = hostile.Next()) {
      if (const auto* e = std::get_if<net::ErrorMessage>(&*message)) error = *e;
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, ErrorCode::TooFast);
    // WebSocket's code for a policy violation, as distinct from the 1009 of an oversized message.
    EXPECT_EQ(hostile.Raw().CloseCode(), 1008);
    EXPECT_NE(hostile.Raw().CloseReason().find("too many messages"), std::string::npos);
  }
  // Guessed codes: a few per connection, then a few more from the address, then none.
  for (int connection = 0; connection < 3; ++connection) {
    TestClient guesser(server.Port(), "127.0.0.3");
    ASSERT_TRUE(guesser.Hello("Eve"));
    std::optional<net::ErrorMessage> last;
    // Ten guesses are more than the six the address is allowed, so TooManyTries must come before
    // the loop runs out. On later connections it may come at the first guess, as the address's
    // count carries over.
    for (int guess = 0; guess < 10 && guesser.Raw().IsOpen(); ++guess) {
      guesser.Send(net::JoinMessage{"GUESS" + std::to_string(guess), "", std::nullopt});
      last = guesser.Await<net::ErrorMessage>();
      // Has to stand before the check for NoSuchTable, which holds only for the guesses that were
      // still allowed.
      if (last && last->Code == ErrorCode::TooManyTries) break;
      ASSERT_TRUE(last);
      EXPECT_EQ(last->Code, ErrorCode::NoSuchTable);
    }
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Code, ErrorCode::TooManyTries);
  }
  {
    TestClient blocked(server.Port(), "127.0.0.3");
    ASSERT_TRUE(blocked.Hello("Eve"));
    // This join has the right code and a proper hello, so the refusal shows that the used-up
    // address is shut out altogether and not just for wrong codes.
    blocked.Send(net::JoinMessage{server.Code(), "", std::nullopt});
    const auto error = blocked.Await<net::ErrorMessage>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, ErrorCode::TooManyTries);
  }

  // The player's match went on through all of it, to its end.
  EXPECT_TRUE(player.PlayOut());
}

TEST(Server, AMatchPeopleBeganAtEverySeatIsHandedOnForRating) {
  struct Case {
    const char* What;
    int Players, People;
    bool Rated;
  };
  const Case cases[] = {{"two people", 2, 2, true}, {"a computer in a seat", 2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The lock and the list are declared before the server, so they outlive it. The callback runs
    // on the server's thread, hence the lock around the push.
    std::mutex lock;
    std::vector<RatedMatch> rated;
    ServerOptions options;
    options.OnRatedMatch = [&](const RatedMatch& match) {
      const std::lock_guard<std::mutex> held(lock);
      rated.push_back(match);
    };
    // Kept outside the server's scope, because each person's key and last view are still needed
    // for the comparison once the server is gone.
    std::vector<std::unique_ptr<TestClient>> people;
    {
      RunningServer server(TableFor(c.Players, c.People), options);
      for (int i = 0; i < c.People; ++i) {
        people.push_back(std::make_unique<TestClient>(server.Port()));
        // Joining one after another makes person i sit in seat i, which the checks below rely on
        // when they use the seat as an index into people.
        ASSERT_EQ(people.back()->Join(server.Code()), i);
      }
      // One thread a person, since each waits for the others' plays.
      std::vector<std::thread> playing;
      for (auto& person : people) playing.emplace_back([&person] { EXPECT_TRUE(person->PlayOut()); });
      // Everyone must have finished before the scope closes, since leaving it stops the server and
      // would cut the match short.
      for (std::thread& each : playing) each.join();
    }  // the server's thread has ended: whatever it handed on is in
    if (!c.Rated) {
      EXPECT_TRUE(rated.empty());
      continue;
    }
    {
      ASSERT_EQ(rated.size(), 1u);
      const RatedMatch& match = rated[0];
      EXPECT_EQ(match.Rules, net::RuleSet::Vuzla);
      EXPECT_EQ(match.Players, 2);
      for (int seat = 0; seat < 2; ++seat) {
        // The match names its players by the fingerprint of the key they proved, so the expected
        // value is worked out from each client's own public key.
        EXPECT_EQ(match.Player[static_cast<std::size_t>(seat)], net::KeyFingerprint(people[static_cast<std::size_t>(seat)]->Key().PublicKey()));
        EXPECT_EQ(match.Name[static_cast<std::size_t>(seat)], "Tester");
      }
      // The winner depends on the play, so it is taken from the last view that seat 0 read rather
      // than fixed in the test.
      EXPECT_EQ(match.WeWon, people[0]->LastView()->Result == MatchResult::WeWon);
    }
  }
}

TEST(Server, OverTlsAPlayerPlaysAWholeMatch) {
  const testing::ScratchFolder scratch("server-tls");
  const testing::TestAuthority authority(scratch.File("authority"));
  const auto certificate = authority.Issue(scratch.File("server"), {{"127.0.0.1", "localhost"}});
  std::string error;
  ServerOptions options;
  options.Tls = net::ServerTls(certificate.CertificateFile, certificate.KeyFile, error);
  ASSERT_TRUE(options.Tls) << error;
  RunningServer server(TableFor(4, 1), options);
  // The client is given the test's authority explicitly, as the system's own list does not contain
  // it.
  const net::TlsContext trust = net::ClientTls(authority.CertificateFile, error);
  ASSERT_TRUE(trust) << error;

  TestClient player(server.Port(), trust, "localhost");
  ASSERT_GE(player.Join(server.Code()), 0);
  EXPECT_TRUE(player.PlayOut());
}

TEST(Server, OverTlsACertificateThatDoesNotCheckOutIsRefusedWithItsReason) {
  const testing::ScratchFolder scratch("server-tls-refused");
  const testing::TestAuthority authority(scratch.File("authority"));
  const testing::TestAuthority stranger(scratch.File("stranger"));
  std::string error;
  const net::TlsContext trust = net::ClientTls(authority.CertificateFile, error);
  ASSERT_TRUE(trust) << error;
  // The dates are offsets from now: this one ran out a day ago and the next begins in a day. Both
  // name the right address, so the period is their only fault.
  testing::CertificateForm expired{{"127.0.0.1"}};
  expired.ValidFrom = -48h;
  expired.ValidUntil = -24h;
  testing::CertificateForm early{{"127.0.0.1"}};
  early.ValidFrom = 24h;
  early.ValidUntil = 48h;
  struct Case {
    const char* What;
    testing::TestCertificate Certificate;
    const char* Host;
    bool Tls;           // the client speaks TLS
    const char* Error;  // what the refusal says
  };
  // Each case departs from a working set-up in one respect, so the text of the refusal can be tied
  // to that cause.
  const Case cases[] = {
      {"another address", authority.Issue(scratch.File("a"), {{"127.0.0.2"}}), "127.0.0.1", true,
       "the server's certificate is not for 127.0.0.1"},
      {"another name", authority.Issue(scratch.File("b"), {{"elsewhere.example"}}), "localhost", true,
       "the server's certificate is not for localhost"},
      {"expired", authority.Issue(scratch.File("c"), expired), "127.0.0.1", true,
       "the server's certificate has expired"},
      {"not yet valid", authority.Issue(scratch.File("d"), early), "127.0.0.1", true,
       "the server's certificate is not valid yet"},
      {"self-signed", testing::TestAuthority::SelfSigned(scratch.File("e"), {{"127.0.0.1"}}), "127.0.0.1", true,
       "the server's certificate is self-signed"},
      {"another authority", stranger.Issue(scratch.File("f"), {{"127.0.0.1"}}), "127.0.0.1", true,
       "the server's certificate is not signed by a trusted certificate authority"},
      {"a plain client", authority.Issue(scratch.File("g"), {{"127.0.0.1"}}), "127.0.0.1", false, "no WebSocket at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ServerOptions options;
    // The server has to load all of these, even the expired one: the refusal under test is the
    // client's, made while connecting.
    options.Tls = net::ServerTls(c.Certificate.CertificateFile, c.Certificate.KeyFile, error);
    ASSERT_TRUE(options.Tls) << error;
    RunningServer server(TableFor(4, 1), options);
    // A null context makes a plain client. The client is used directly because TestClient expects
    // its connection to succeed.
    net::Client client(5000ms, {}, c.Tls ? trust : nullptr);
    EXPECT_FALSE(client.Connect(c.Host, server.Port()));
    EXPECT_NE(client.Error().find(c.Error), std::string::npos) << client.Error();
    EXPECT_FALSE(client.IsOpen());
  }
  // A TLS client at a plain server, and a key that is not the certificate's.
  {
    RunningServer plain(TableFor(4, 1));
    net::Client client(5000ms, {}, trust);
    EXPECT_FALSE(client.Connect("127.0.0.1", plain.Port()));
    // The text is matched up to the colon, since the port after it changes from run to run.
    EXPECT_NE(client.Error().find("no TLS at 127.0.0.1:"), std::string::npos) << client.Error();
    const auto a = authority.Issue(scratch.File("i"), {{"127.0.0.1"}});
    const auto b = authority.Issue(scratch.File("j"), {{"127.0.0.1"}});
    // Both pairs are good in themselves and come from the same authority for the same address;
    // only mixing them is wrong, and that is caught on loading, before any server runs.
    EXPECT_FALSE(net::ServerTls(a.CertificateFile, b.KeyFile, error));
    EXPECT_NE(error.find("is not the key of the certificate"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace vuzla::server
