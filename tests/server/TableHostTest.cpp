// The table hosted from inside the game: it serves on a thread of its own, takes the
// next port when another game holds the first, is announced, and leaves nothing
// running once stopped.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include <boost/asio/ip/tcp.hpp>

#include "net/Client.h"
#include "server/TableHost.h"
#include "tests/PrivateNetwork.h"

namespace vuzla::server {
namespace {

using namespace std::chrono_literals;

// The threads of this process now.
std::size_t ThreadCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

// The threads once a joined one has gone: a thread's join returns as it exits, a
// moment before the system stops listing it, longer on a busy machine.
std::size_t ThreadCountOnceSettled(std::size_t expected) {
  std::size_t count = ThreadCount();
  for (int i = 0; i < 200 && count != expected; ++i) {
    std::this_thread::sleep_for(10ms);
    count = ThreadCount();
  }
  return count;
}

HostOptions OnLoopback(unsigned short firstPort = 0) {
  HostOptions options;
  options.Table.Rules = RulesOf(net::RuleSet::Vuzla, 4, 0);
  options.Table.Seed = 3;
  options.HostName = "Ana";
  options.Address = "127.0.0.1";
  options.FirstPort = firstPort;
  options.Announce = false;
  return options;
}

// Hello and join on client; the joined message's seat, or -1.
int Join(net::Client& client, const std::string& code) {
  if (!client.Greet("Ben", net::Identity::Make())) return -1;
  client.Send(net::EncodeClient(net::JoinMessage{code, "", std::nullopt}));
  while (const auto text = client.Receive()) {
    const auto message = net::DecodeServer(*text);
    if (!message.Message) return -1;
    if (const auto* joined = std::get_if<net::JoinedMessage>(&*message.Message)) return joined->Seat;
    if (std::holds_alternative<net::ErrorMessage>(*message.Message)) return -1;
  }
  return -1;
}

TEST(TableHost, ServesAJoinAndLeavesNoThreadOnceStopped) {
  const std::size_t before = ThreadCount();
  net::Client client(5000ms);
  unsigned short port = 0;
  {
    TableHost host(OnLoopback());
    port = host.Port();
    EXPECT_TRUE(host.Running());
    EXPECT_EQ(ThreadCount(), before + 1);
    ASSERT_TRUE(client.Connect("127.0.0.1", host.Port())) << client.Error();
    EXPECT_EQ(Join(client, host.Code()), 0);

    // The client reads on while the table closes, as a friend's game would.
    bool toldClosing = false;
    std::thread reader([&] {
      while (const auto text = client.Receive()) {
        const auto message = net::DecodeServer(*text);
        if (const auto* error = message.Message ? std::get_if<net::ErrorMessage>(&*message.Message) : nullptr)
          toldClosing = toldClosing || error->Code == net::ErrorCode::Closing;
      }
    });
    host.Stop();
    reader.join();
    EXPECT_FALSE(host.Running());
    EXPECT_EQ(ThreadCountOnceSettled(before), before);
    EXPECT_TRUE(toldClosing) << "the client was not told why the connection ended";
    EXPECT_EQ(client.CloseCode(), 1000) << client.Error();
    host.Stop();  // twice is harmless
  }
  EXPECT_EQ(ThreadCountOnceSettled(before), before);
  // Nothing listens there any more.
  net::Client late(1000ms);
  EXPECT_FALSE(late.Connect("127.0.0.1", port));
}

TEST(TableHost, ASecondGameOnTheMachineTakesTheNextFreePort) {
  // Another program holds the first port.
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor other(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  const unsigned short first = other.local_endpoint().port();

  TableHost a(OnLoopback(first));
  TableHost b(OnLoopback(first));
  for (const TableHost* host : {&a, &b}) {
    EXPECT_NE(host->Port(), first);
    EXPECT_NE(host->Port(), 0);
  }
  EXPECT_NE(a.Port(), b.Port());
  EXPECT_NE(a.Code(), b.Code());
  // When the first ports are all taken, the system picks one.
  HostOptions one = OnLoopback(first);
  one.PortsTried = 1;
  TableHost c(one);
  EXPECT_NE(c.Port(), first);
  for (TableHost* host : {&a, &b, &c}) {
    net::Client client(5000ms);
    ASSERT_TRUE(client.Connect("127.0.0.1", host->Port())) << client.Error();
    EXPECT_EQ(Join(client, host->Code()), 0);
  }
}

TEST(TableHost, TheTableIsAnnouncedWithItsFreeSeats) {
  net::BeaconListener listener(0);
  ASSERT_TRUE(listener.Listening()) << listener.Error();
  HostOptions options = OnLoopback();
  options.Announce = true;
  options.BeaconPort = listener.Port();
  options.BeaconEvery = 20ms;
  options.BeaconTo = {"127.0.0.1"};
  TableHost host(options);

  const auto hear = [&](int free) {
    for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
      listener.Poll(std::chrono::steady_clock::now());
      for (const net::HeardTable& heard : listener.Heard(std::chrono::steady_clock::now())) {
        if (heard.Table.Port == host.Port() && heard.Table.FreeSeats == free) return heard;
      }
      std::this_thread::sleep_for(10ms);
    }
    return net::HeardTable{};
  };
  const net::HeardTable empty = hear(4);
  EXPECT_EQ(empty.Table.Host, "Ana");
  EXPECT_EQ(empty.Table.Players, 4);
  EXPECT_EQ(empty.Table.Rules, net::RuleSet::Vuzla);
  EXPECT_EQ(empty.Table.Target, 150);

  net::Client client(5000ms);
  ASSERT_TRUE(client.Connect("127.0.0.1", host.Port())) << client.Error();
  ASSERT_EQ(Join(client, host.Code()), 0);
  EXPECT_EQ(hear(3).Table.Port, host.Port());
  EXPECT_EQ(host.FreeSeats(), 3);
}

// Two machines on one network, each in a namespace of its own on a bridge: one hosts
// at the usual port and announces its table; the other hears it, and sits down at the
// address it was heard from with the code.
TEST(TableHost, AGameOnAnotherMachineHearsTheTableAndSitsDown) {
  const auto ran = testing::InPrivateNetwork("ip link add br0 type bridge && ip link set br0 up", [] {
    if (std::system("ip link add h0 type veth peer name h1 && ip link add j0 type veth peer name j1") != 0)
      return std::string("cannot make the links");
    testing::PrivateNetworkPart host("ip addr add 10.78.0.1/24 brd + dev h1 && ip link set h1 up", [] {
      HostOptions options;
      options.Table.Rules = RulesOf(net::RuleSet::Zing, 4, 0);
      options.Code = "K7QM2X";
      options.HostName = "Ana";
      options.BeaconEvery = 50ms;
      TableHost table(options);  // every network, the usual ports
      if (table.Port() != DefaultPort) return std::string("the host is not at the usual port");
      for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
        if (table.FreeSeats() == 3) return std::string();
        std::this_thread::sleep_for(20ms);
      }
      return std::string("nobody sat down at the table");
    });
    testing::PrivateNetworkPart joiner("ip addr add 10.78.0.2/24 brd + dev j1 && ip link set j1 up", [] {
      net::BeaconListener listener;  // the usual port
      if (!listener.Listening()) return listener.Error();
      for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
        listener.Poll(std::chrono::steady_clock::now());
        for (const net::HeardTable& heard : listener.Heard(std::chrono::steady_clock::now())) {
          if (heard.Address != "10.78.0.1" || heard.Table.Host != "Ana" || heard.Table.Rules != net::RuleSet::Zing)
            return "heard another table: " + heard.Address + " " + heard.Table.Host;
          net::Client client(5000ms);
          if (!client.Connect(heard.Address, heard.Table.Port)) return "cannot reach the table: " + client.Error();
          return Join(client, "K7QM2X") >= 0 ? std::string() : std::string("the join was refused");
        }
        std::this_thread::sleep_for(20ms);
      }
      return std::string("no table was heard");
    });
    if (!host.Entered() || !joiner.Entered()) return std::string("cannot make the machines' namespaces");
    const std::string links = "ip link set h1 netns " + std::to_string(host.Pid()) + " && ip link set j1 netns " +
                              std::to_string(joiner.Pid()) +
                              " && ip link set h0 master br0 && ip link set j0 master br0 && ip link set h0 up && "
                              "ip link set j0 up";
    if (std::system(links.c_str()) != 0) return std::string("cannot join the machines to the bridge");
    host.Go();
    joiner.Go();
    const testing::PrivateRun joined = joiner.Wait();
    const testing::PrivateRun hosted = host.Wait();
    return joined.Error + (joined.Error.empty() || hosted.Error.empty() ? "" : "; ") + hosted.Error;
  });
  if (!ran.Ran) GTEST_SKIP() << ran.Why;
  EXPECT_EQ(ran.Error, "");
}

}  // namespace
}  // namespace vuzla::server
