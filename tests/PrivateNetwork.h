#pragma once
// Runs a part of a test in a network namespace of its own, on links the test makes
// there, so that nothing it sends reaches a network of the machine. Needs the right
// to make namespaces (root, or a user namespace); where the machine refuses, the
// caller skips with the reason given.
//
//   const auto ran = InPrivateNetwork("ip link add a type veth peer name b && ...", [] {
//     return std::string();  // "" when all went well, else what went wrong
//   });
//   if (!ran.Ran) GTEST_SKIP() << ran.Why;
//   EXPECT_EQ(ran.Error, "");

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace vuzla::testing {

struct PrivateRun {
  bool Ran = false;
  std::string Why;    // when it did not run
  std::string Error;  // what the part said went wrong; "" when all went well
};

namespace detail {

// The whole of what fd holds until it closes.
inline std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

inline void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put <= 0) return;
    done += static_cast<std::size_t>(put);
  }
}

}  // namespace detail

// A part of a test in a child process, in a network namespace of its own: the child
// enters the namespace at once and waits; Go lets it bring its loopback up, run setup
// with the shell (when not empty), then part; Wait hands back what part said. Between
// the two the parent may move links into the child's namespace (ip link set L netns
// Pid()).
class PrivateNetworkPart {
 public:
  PrivateNetworkPart(std::string setup, std::function<std::string()> part) {
    int said[2], ready[2], go[2];
    if (::pipe2(said, O_CLOEXEC) != 0 || ::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(said[0]), ::close(ready[0]), ::close(go[1]);
      if (::unshare(CLONE_NEWNET) != 0) ::_exit(3);
      detail::WriteAll(ready[1], "r");
      ::close(ready[1]);
      char start = 0;
      if (::read(go[0], &start, 1) != 1) ::_exit(5);  // the parent gave up
      const std::string commands = "ip link set lo up" + (setup.empty() ? "" : " && " + setup);
      if (std::system(commands.c_str()) != 0) ::_exit(4);
      detail::WriteAll(said[1], part());
      ::_exit(0);
    }
    ::close(said[1]), ::close(ready[1]), ::close(go[0]);
    said_ = said[0], go_ = go[1];
    char r = 0;
    entered_ = pid_ > 0 && ::read(ready[0], &r, 1) == 1;
    ::close(ready[0]);
  }
  ~PrivateNetworkPart() {
    if (go_ >= 0) ::close(go_);
    if (said_ >= 0) ::close(said_);
    if (pid_ > 0 && !waited_) ::waitpid(pid_, nullptr, 0);
  }
  PrivateNetworkPart(const PrivateNetworkPart&) = delete;
  PrivateNetworkPart& operator=(const PrivateNetworkPart&) = delete;

  // Whether the child is in a namespace of its own.
  bool Entered() const { return entered_; }
  pid_t Pid() const { return pid_; }
  void Go() {
    detail::WriteAll(go_, "g");
    ::close(go_);
    go_ = -1;
  }
  PrivateRun Wait() {
    if (go_ >= 0) Go();
    PrivateRun run;
    run.Error = detail::ReadAll(said_);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 3) return {false, "this machine allows no network namespace of a test's own", ""};
    if (code == 4) return {false, "the links of a private network cannot be made here (ip, veth, bridge)", ""};
    run.Ran = true;
    if (code != 0) run.Error += "the part in a private network ended with status " + std::to_string(code);
    return run;
  }

 private:
  pid_t pid_ = -1;
  int said_ = -1, go_ = -1;
  bool entered_ = false, waited_ = false;
};

// setup and then part in a namespace of their own, at once.
inline PrivateRun InPrivateNetwork(const std::string& setup, const std::function<std::string()>& part) {
  PrivateNetworkPart run(setup, part);
  if (run.Pid() < 0) return {false, "cannot fork", ""};
  return run.Wait();
}

}  // namespace vuzla::testing
