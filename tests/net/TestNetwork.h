#pragma once
// A network of test hosts on one machine: a network namespace for each host, all on
// one bridge in a namespace of their own, so nothing of it reaches the machine's
// own network. A host's link may be slow (80 ms +- 20 ms each way through a
// userspace wire, and 5 % of the packets lost each way) and may be cut and mended.
// Everything is undone when the network goes, and what an earlier run left behind
// (its process gone) is undone when the next one starts.
//
//   TestNetwork network;              // check TestNetwork::Unavailable() first
//   const TestHost server = network.AddHost(false);
//   const TestHost bot = network.AddHost(true);
//   const std::vector<TestHost> bots = network.AddHosts({false, true, false});
//   Program p(bot.Run({"vuzla-bot", "--connect", server.Address + ":" + port, ...}), out);
//   network.Cut(bot); ... network.Mend(bot);

#include <string>
#include <vector>

namespace vuzla::testing {

struct TestHost {
  std::string Namespace;
  std::string Address;  // IPv4, on the bridge
  bool Slow = false;
  // args run inside the host's namespace.
  std::vector<std::string> Run(const std::vector<std::string>& args) const;
};

class TestNetwork {
 public:
  // Why this machine cannot make the network (not root, no ip, no namespaces, no
  // nftables or wire tools), or "" when it can.
  static std::string Unavailable();

  TestNetwork();  // throws std::runtime_error when a step fails
  ~TestNetwork();
  TestNetwork(const TestNetwork&) = delete;
  TestNetwork& operator=(const TestNetwork&) = delete;

  TestHost AddHost(bool slow);
  // Hosts made side by side, much quicker than one by one: one for each entry of slow.
  std::vector<TestHost> AddHosts(const std::vector<bool>& slow);
  // Every packet to and from host is dropped until Mend.
  void Cut(const TestHost& host);
  void Mend(const TestHost& host);

 private:
  // Host number n; what it made, to be undone, goes into namespaces and pidFiles.
  TestHost MakeHost(int n, bool slow, std::vector<std::string>& namespaces, std::vector<std::string>& pidFiles) const;

  std::string prefix_;  // of every namespace's name: the test process's own
  std::string hub_;
  std::string folder_;  // the wires' sockets and process ids
  std::vector<std::string> namespaces_;
  std::vector<std::string> pidFiles_;
  int hosts_ = 0;
};

}  // namespace vuzla::testing
