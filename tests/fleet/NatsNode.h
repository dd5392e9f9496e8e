#pragma once
// A NATS server with JetStream for a test: started on a port the system picks, on
// loopback, with its store in a scratch folder; stopped when the test ends.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

class NatsNode {
 public:
  NatsNode() : folder_("vuzla-nats") {
    const std::string program = NatsServerProgram();
    if (program.empty()) return;
    std::vector<std::string> args{program, "-js", "-a", "127.0.0.1", "-p", "-1",
                                  "-sd", folder_.File("store"), "--ports_file_dir", folder_.Path.string(),
                                  "-l", folder_.File("log")};
    pid_ = fork();
    if (pid_ == 0) {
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

}  // namespace vuzla::fleet
