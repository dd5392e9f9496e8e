#pragma once
// A NATS server with JetStream for a test: started on a port the system picks, on
// loopback, with its store in a scratch folder; stopped when the test ends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/ScratchFolder.h"

namespace vuzla::fleet {

inline std::string NatsServerProgram() {
  for (const char* path : {"/usr/sbin/nats-server", "/usr/bin/nats-server"}) {
    if (access(path, X_OK) == 0) return path;
  }
  return "";
}

// A port on loopback that was free a moment ago, for a node's cluster routes, which
// must be known before the nodes start.
inline int FreeLoopbackPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  close(s);
  return port;
}

// One node of a cluster: its name, its own cluster port and the others' routes.
struct ClusterPlace {
  std::string Name;
  int ClusterPort = 0;
  std::string Routes;
};

class NatsNode {
 public:
  explicit NatsNode(const ClusterPlace& place = {}) : folder_("vuzla-nats") {
    const std::string program = NatsServerProgram();
    if (program.empty()) return;
    std::vector<std::string> args{program, "-js", "-a", "127.0.0.1", "-p", "-1",
                                  "-sd", folder_.File("store"), "--ports_file_dir", folder_.Path.string(),
                                  "-l", folder_.File("log")};
    if (!place.Name.empty()) {
      args.insert(args.end(), {"-n", place.Name, "--cluster_name", "vuzla", "--cluster",
                               "nats://127.0.0.1:" + std::to_string(place.ClusterPort), "--routes", place.Routes});
    }
    pid_ = fork();
    if (pid_ == 0) {
      // A test killed outright (a timeout, a crash) takes its servers with it.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    // The server writes its ports file once it listens.
    const std::string ports = folder_.File("nats-server_" + std::to_string(pid_) + ".ports");
    for (int i = 0; i < 200 && url_.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      std::ifstream in(ports);
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      const std::string scheme = "nats://127.0.0.1:";
      const auto at = s.find(scheme);
      if (at == std::string::npos) continue;
      const auto end = s.find_first_not_of("0123456789", at + scheme.size());
      if (end != std::string::npos && end > at + scheme.size()) url_ = s.substr(at, end - at);
    }
  }
  ~NatsNode() { Stop(); }
  NatsNode(const NatsNode&) = delete;
  NatsNode& operator=(const NatsNode&) = delete;

  // The client URL, "" when no server could be started.
  const std::string& Url() const { return url_; }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  testing::ScratchFolder folder_;
  pid_t pid_ = -1;
  std::string url_;
};

// Three nodes routed to each other; JetStream elects its leaders among them.
class NatsCluster {
 public:
  NatsCluster() {
    int ports[3];
    for (int& port : ports) port = FreeLoopbackPort();
    for (int i = 0; i < 3; ++i) {
      std::string routes;
      for (int j = 0; j < 3; ++j) {
        if (j == i) continue;
        if (!routes.empty()) routes += ",";
        routes += "nats://127.0.0.1:" + std::to_string(ports[j]);
      }
      nodes_.push_back(std::make_unique<NatsNode>(ClusterPlace{"n" + std::to_string(i + 1), ports[i], routes}));
    }
  }
  bool Started() const {
    for (const auto& node : nodes_) {
      if (node->Url().empty()) return false;
    }
    return true;
  }
  // Every node's URL, comma-separated, for a client that may use any.
  std::string Urls() const {
    std::string urls;
    for (const auto& node : nodes_) urls += (urls.empty() ? "" : ",") + node->Url();
    return urls;
  }
  // Node "n1".."n3".
  NatsNode& Node(const std::string& name) { return *nodes_.at(static_cast<std::size_t>(name.at(1) - '1')); }

 private:
  std::vector<std::unique_ptr<NatsNode>> nodes_;
};

}  // namespace vuzla::fleet
