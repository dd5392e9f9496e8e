#include "fleet/TableOwner.h"

#include <gtest/gtest.h>

#include <map>

#include "net/Protocol.h"
#include "tests/fleet/NatsNode.h"

namespace vuzla::fleet {
namespace {

using namespace std::chrono_literals;

TEST(EnvelopeTest, AnEnvelopeReadsBackAndADamagedOneIsRefused) {
  const Envelope envelope{Envelope::Join, "vuzla.connection.g1.7", "Ana", "{\"kind\":\"join\"}"};
  const std::string bytes = EncodeEnvelope(envelope);
  EXPECT_EQ(DecodeEnvelope(bytes), envelope);
  std::string noKind = bytes;
  noKind[5] = 9;
  EXPECT_FALSE(DecodeEnvelope(noKind));
  EXPECT_FALSE(DecodeEnvelope(bytes.substr(0, bytes.size() - 1)));
  EXPECT_FALSE(DecodeEnvelope(bytes + "x"));
  EXPECT_FALSE(DecodeEnvelope(EncodeEnvelope({Envelope::Say, "", "", ""}))) << "no connection";
}

// A person's connection on a gateway, as the tests drive it: what it says goes to the
// table's subject, and what it hears is checked as it comes.
struct Person {
  Person(Bus& bus, std::string table, std::uint64_t id)
      : Bus_(bus), Table(std::move(table)), Subject(ConnectionSubject("g1", id)), Hears(bus.Listen(Subject)) {}

  void Say(Envelope::Kind what, const net::ClientMessage& message) {
    Bus_.Publish(TableSubject(Table), EncodeEnvelope({what, Subject, "Ana", net::EncodeClient(message)}));
    Bus_.Flush();
  }
  // Takes in what came; each event's version must follow the last, and a version heard
  // again must say the same.
  int Hear(std::chrono::milliseconds wait = 0ms) {
    int heard = 0;
    for (auto message = Hears->Next(wait); message; message = Hears->Next(0ms), ++heard) {
      const auto decoded = net::DecodeServer(message->Data);
      if (!decoded.Message) {
        ADD_FAILURE() << decoded.Error;
        continue;
      }
      if (const auto* joined = std::get_if<net::JoinedMessage>(&*decoded.Message)) Token = joined->Token;
      if (const auto* view = std::get_if<net::ViewMessage>(&*decoded.Message)) View = view->View;
      if (const auto* event = std::get_if<net::EventMessage>(&*decoded.Message)) {
        const auto [known, fresh] = Events.emplace(event->Version, message->Data);
        if (!fresh && known->second != message->Data) ADD_FAILURE() << "version " << event->Version << " told twice, unalike";
        if (fresh && event->Version != Last + 1) ADD_FAILURE() << "version " << event->Version << " after " << Last;
        if (fresh) Last = event->Version;
        if (event->Event.Type == net::EventType::Over) Over = true;
      }
    }
    return heard;
  }
  bool MyTurn() const { return View && View->InPlay && View->Turn == View->View.Seat && View->Version == Last; }
  void PlayFirstCard() { Say(Envelope::Say, net::MoveMessage{View->Version, View->View.Hand[0]}); }

  Bus& Bus_;
  std::string Table;
  std::string Subject;
  std::unique_ptr<Listener> Hears;
  std::string Token;
  std::optional<net::SeenTable> View;
  std::map<std::uint64_t, std::string> Events;
  std::uint64_t Last = 0;
  bool Over = false;
};

server::TableOptions TwoPlayerTable() {
  server::TableOptions options;
  options.Rules = server::RulesOf(net::RuleSet::Vuzla, 2, 0);
  options.People = 1;
  options.Matches = 1;
  options.Seed = 5;
  options.Grace = std::chrono::hours(1);
  return options;
}

class TableOwnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Node.Url().empty()) GTEST_SKIP() << "nats-server could not be started here";
    std::string error;
    for (auto* store : {&StoreA, &StoreB}) {
      *store = TableStore::Open(Node.Url(), "tables", 1, error);
      ASSERT_TRUE(*store) << error;
    }
    for (auto* bus : {&BusA, &BusB, &Gateway}) {
      *bus = Bus::Open(Node.Url(), error);
      ASSERT_TRUE(*bus) << error;
    }
  }
  NatsNode Node;
  std::unique_ptr<TableStore> StoreA, StoreB;
  std::unique_ptr<Bus> BusA, BusB, Gateway;
};

// Every event a person hears is in the table's snapshot in the store already.
TEST_F(TableOwnerTest, APersonPlaysAWholeMatchAndHearsOnlyWhatIsWritten) {
  auto owner = TableOwner::Claim(*StoreA, *BusA, "K7QM2X", "a", TwoPlayerTable(), 5000ms);
  ASSERT_TRUE(owner);
  Person ana(*Gateway, "K7QM2X", 1);
  ana.Say(Envelope::Join, net::JoinMessage{"K7QM2X", "", std::nullopt});
  for (int step = 0; step < 4000 && !ana.Over; ++step) {
    owner->Pump(20ms);
    ana.Hear(20ms);
    const auto kept = StoreB->Read("K7QM2X");
    ASSERT_TRUE(kept);
    const auto table = server::Table::Restore("K7QM2X", kept->first.Snapshot, Clock::now());
    ASSERT_TRUE(table);
    ASSERT_GE(table->Version(), ana.Last) << "heard before it was written";
    if (ana.MyTurn()) ana.PlayFirstCard();
  }
  EXPECT_TRUE(ana.Over);
  EXPECT_TRUE(owner->table().Closed());
}

// The owner is stopped past its lease (as by SIGSTOP), another server claims the table
// from its snapshot and the person carries on there; the first owner, woken, finds its
// writes refused and drops the table without a word to anyone.
TEST_F(TableOwnerTest, AnOwnerPastItsLeaseLosesTheTableAndNoSeatHearsItAgain) {
  auto first = TableOwner::Claim(*StoreA, *BusA, "K7QM2X", "a", TwoPlayerTable(), 1000ms);
  ASSERT_TRUE(first);
  Person ana(*Gateway, "K7QM2X", 1);
  ana.Say(Envelope::Join, net::JoinMessage{"K7QM2X", "", std::nullopt});
  for (int plays = 0; plays < 5;) {
    first->Pump(20ms);
    ana.Hear(20ms);
    if (ana.MyTurn()) {
      ana.PlayFirstCard();
      ++plays;
    }
  }
  // Everything the first owner had written reaches the person before it stops.
  do first->Pump(20ms);
  while (ana.Hear(200ms) > 0);

  // The first owner stops. Another sees the table's record unchanged for a lease.
  const auto t0 = Clock::now();
  EXPECT_FALSE(TableOwner::Claim(*StoreB, *BusB, "K7QM2X", "b", TwoPlayerTable(), 1000ms, t0));
  auto second = TableOwner::Claim(*StoreB, *BusB, "K7QM2X", "b", TwoPlayerTable(), 1000ms, t0 + 1100ms);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->table().Version(), first->table().Version());

  // The person's connection comes back through a gateway, to the new owner, by token.
  Person again(*Gateway, "K7QM2X", 2);
  again.Last = ana.Last;
  again.Events = ana.Events;
  again.Say(Envelope::Join, net::JoinMessage{"K7QM2X", ana.Token, std::nullopt});
  again.Say(Envelope::Say, net::ResyncMessage{again.Last});
  for (int i = 0; i < 250 && !again.View; ++i) {
    second->Pump(20ms);
    again.Hear(20ms);
  }
  ASSERT_TRUE(again.View);
  // Everything the new owner had to say has come.
  do second->Pump(20ms);
  while (again.Hear(200ms) > 0);

  // The first owner wakes and handles what it was sent meanwhile (or renews its lease):
  // refused by the store.
  for (int i = 0; i < 250 && first->Owned(); ++i) first->Pump(20ms);
  EXPECT_FALSE(first->Owned());
  EXPECT_EQ(ana.Hear(200ms), 0) << "the dropped owner was heard";
  EXPECT_EQ(again.Hear(200ms), 0) << "the dropped owner was heard";

  for (int step = 0; step < 4000 && !again.Over; ++step) {
    second->Pump(20ms);
    again.Hear(20ms);
    if (again.MyTurn()) again.PlayFirstCard();
  }
  EXPECT_TRUE(again.Over);
}

}  // namespace
}  // namespace vuzla::fleet
