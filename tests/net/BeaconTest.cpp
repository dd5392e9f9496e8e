// The tables' announcements on the local network: what a datagram must be to count,
// and the listener that gathers them, over loopback and a network's broadcast.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "net/Beacon.h"
#include "tests/PrivateNetwork.h"

namespace vuzla::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace asio = boost::asio;
using udp = asio::ip::udp;

TableAnnouncement Sample() {
  TableAnnouncement table;
  table.Host = "Ana";
  table.Rules = RuleSet::Pishti;
  table.Players = 4;
  table.Target = 150;
  table.FreeSeats = 3;
  table.Port = 47150;
  return table;
}

TEST(Beacon, AnnouncementsComeBackAsTheyWent) {
  TableAnnouncement twoPlayers = Sample();
  twoPlayers.Players = 2;
  twoPlayers.FreeSeats = 0;
  twoPlayers.Rules = RuleSet::Zing;
  TableAnnouncement longName = Sample();
  longName.Host = "Αναστασία Παπαδοπούλου12";  // 24 letters, most of two bytes
  for (const TableAnnouncement& table : {Sample(), twoPlayers, longName}) {
    std::string error;
    const auto back = DecodeAnnouncement(EncodeAnnouncement(table), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, table);
    EXPECT_LE(EncodeAnnouncement(table).size(), MaxAnnouncementBytes);
  }
}

TEST(Beacon, WhatIsNotAnAnnouncementIsRefused) {
  const std::string good = EncodeAnnouncement(Sample());
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const std::string cases[] = {
      "",
      "not json",
      "[1,2]",
      good.substr(0, good.size() - 1),
      with("\"Ana\"", "\"Ana\",\"code\":\"ABCDEF\""),          // a field of no announcement
      with("\"host\":\"Ana\",", ""),                             // a field missing
      with("\"Ana\"", "\"Ana\",\"host\":\"Eve\""),              // a field twice
      with("\"Ana\"", "{\"name\":\"Ana\"}"),                     // nested
      with("\"Ana\"", "[\"Ana\"]"),
      with("\"Ana\"", "\"\""),                                   // no name
      with("\"Ana\"", "\"An\\u0007a\""),                         // a control character
      with("\"Ana\"", "\"" + std::string(25, 'a') + "\""),       // too long a name
      with("\"table\"", "\"hello\""),                            // another kind
      with("\"pishti\"", "\"poker\""),
      with("\"players\":4", "\"players\":3"),
      with("\"free\":3", "\"free\":5"),
      with("\"port\":47150", "\"port\":0"),
      with("\"port\":47150", "\"port\":65536"),
      with("\"port\":47150", "\"port\":\"47150\""),
      with("\"target\":150", "\"target\":150.5"),
      with("\"target\":150", "\"target\":-1"),
      with("\"version\":" + std::to_string(ProtocolVersion), "\"version\":true"),
      good + std::string(MaxAnnouncementBytes, ' '),            // over the size limit
  };
  for (const std::string& text : cases) {
    std::string error;
    EXPECT_FALSE(DecodeAnnouncement(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// Sends datagrams to a port of this machine.
class Sender {
 public:
  Sender() : socket_(io_, udp::endpoint(udp::v4(), 0)) {}
  void Send(const std::string& datagram, unsigned short port, const std::string& to = "127.0.0.1") {
    socket_.send_to(asio::buffer(datagram), udp::endpoint(asio::ip::make_address(to), port));
  }
  udp::socket& Socket() { return socket_; }

 private:
  asio::io_context io_;
  udp::socket socket_;
};

// Polls until want holds of what is heard, for at most a few seconds.
template <typename Want>
bool HearUntil(BeaconListener& listener, Want want) {
  for (auto until = Clock::now() + 5s; Clock::now() < until; std::this_thread::sleep_for(10ms)) {
    listener.Poll(Clock::now());
    if (want(listener.Heard(Clock::now()))) return true;
  }
  return false;
}

TEST(Beacon, TheListenerKeepsTablesOfItsVersionAndForgetsTheSilentOnes) {
  BeaconListener listener(0);
  ASSERT_TRUE(listener.Listening()) << listener.Error();
  Sender sender;
  TableAnnouncement other = Sample();
  other.Version = ProtocolVersion + 1;
  other.Port = 5000;
  sender.Send("{\"kind\":", listener.Port());
  sender.Send(std::string(4000, '{'), listener.Port());
  sender.Send(EncodeAnnouncement(other), listener.Port());
  sender.Send(EncodeAnnouncement(Sample()), listener.Port());

  ASSERT_TRUE(HearUntil(listener, [](const std::vector<HeardTable>& heard) { return !heard.empty(); }));
  const auto now = Clock::now();
  const auto heard = listener.Heard(now);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].Address, "127.0.0.1");
  EXPECT_EQ(heard[0].Table, Sample());

  // Heard again, the table is the same one with what it says now.
  TableAnnouncement fuller = Sample();
  fuller.FreeSeats = 1;
  sender.Send(EncodeAnnouncement(fuller), listener.Port());
  ASSERT_TRUE(HearUntil(listener, [](const std::vector<HeardTable>& tables) {
    return tables.size() == 1 && tables[0].Table.FreeSeats == 1;
  }));

  // Silent past the expiry, it is gone.
  const auto later = Clock::now() + BeaconListener::Expiry;
  EXPECT_TRUE(listener.Heard(later).empty());
  listener.Poll(later);
  EXPECT_TRUE(listener.Heard(Clock::now()).empty());
}

TEST(Beacon, AFloodOfTablesFillsNoMoreThanTheListenerKeeps) {
  BeaconListener listener(0);
  ASSERT_TRUE(listener.Listening()) << listener.Error();
  Sender sender;
  const int sent = int(BeaconListener::MaxTables) + 20;
  for (int i = 0; i < sent; ++i) {
    TableAnnouncement table = Sample();
    table.Port = static_cast<unsigned short>(10000 + i);
    sender.Send(EncodeAnnouncement(table), listener.Port());
  }
  std::size_t most = 0;
  HearUntil(listener, [&](const std::vector<HeardTable>& heard) {
    most = std::max(most, heard.size());
    return heard.size() >= BeaconListener::MaxTables;
  });
  for (int i = 0; i < 20; ++i) listener.Poll(Clock::now());
  EXPECT_EQ(listener.Heard(Clock::now()).size(), BeaconListener::MaxTables);
}

TEST(Beacon, TheSenderIsHeardOnThisMachineAgainAndAgain) {
  BeaconListener listener(0);
  ASSERT_TRUE(listener.Listening()) << listener.Error();
  asio::io_context io;
  std::atomic<int> asked = 0;
  BeaconSender beacon(
      io,
      [&]() -> std::optional<TableAnnouncement> {
        ++asked;
        return Sample();
      },
      listener.Port(), 20ms, {"127.0.0.1"});
  std::thread thread([&] { io.run_for(3s); });
  const bool heard = HearUntil(listener, [&](const std::vector<HeardTable>& tables) {
    return asked >= 3 && tables.size() == 1;
  });
  asio::post(io, [&] { beacon.Stop(); });
  thread.join();
  EXPECT_TRUE(heard);
}

// The sender's announcement goes to the broadcast address of every network it is on
// and is heard there, on a network of the test's own making.
TEST(Beacon, TheSenderIsHeardOnEveryNetworkByItsBroadcast) {
  const auto ran = testing::InPrivateNetwork(
      "ip link add vz0 type veth peer name vz1 && ip addr add 10.77.0.1/24 brd + dev vz0 && "
      "ip link set vz1 up && ip link set vz0 up",
      [] {
        const auto networks = LocalNetworks();
        if (networks.size() != 1 || networks[0].Address != "10.77.0.1" || networks[0].Broadcast != "10.77.0.255")
          return std::string("the private network is not the one made");
        BeaconListener listener(0);
        if (!listener.Listening()) return listener.Error();
        asio::io_context io;
        BeaconSender beacon(io, [] { return std::optional<TableAnnouncement>(Sample()); }, listener.Port(), 20ms);
        for (auto until = Clock::now() + 5s; Clock::now() < until;) {
          io.run_for(20ms);
          listener.Poll(Clock::now());
          const auto heard = listener.Heard(Clock::now());
          if (heard.size() == 1 && heard[0].Address == "10.77.0.1" && heard[0].Table == Sample()) return std::string();
        }
        return std::string("no announcement was heard from 10.77.0.1");
      });
  if (!ran.Ran) GTEST_SKIP() << ran.Why;
  EXPECT_EQ(ran.Error, "");
}

}  // namespace
}  // namespace vuzla::net
