/*
 * Builds a small network on one machine out of kernel namespaces: a hub with a bridge, and hosts
 * joined to it directly or, when slow, over a wire that delays and loses packets. The work is done
 * by outside programs started through Run, and Must turns their failure into an exception. Names
 * carry the pid of the test process, so that processes do not collide and a later one can sweep up
 * after a dead one. Unavailable tells beforehand whether the machine can do this; the destructor
 * takes down what the object recorded.
 */
#include "tests/net/TestNetwork.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vuzla::testing {

namespace {

namespace fs = std::filesystem;

constexpr const char* Prefix = "vzt";  // vzt<pid>-...: the namespaces of one test process

// Runs args and waits; its exit status (-1 when it could not start), what it printed
// into out when given. Several threads may run programs at once: the child of the fork
// only redirects and starts the program.
int Run(const std::vector<std::string>& args, std::string* out = nullptr) {
  // The list is built before the fork, because the child of a process with several threads must
  // not allocate memory. Its pointers reach into args.
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int pipes[2];
  // Without O_CLOEXEC a program started by another thread at the same moment could inherit the
  // write end, and the read below would wait for that program too. The copies made by dup2 do not
  // carry the flag.
  if (pipe2(pipes, O_CLOEXEC) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipes[1], 1);
    dup2(pipes[1], 2);
    close(pipes[0]);
    close(pipes[1]);
    const int none = open("/dev/null", O_RDONLY);
    dup2(none, 0);
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and buffered output copied from the test process. A program
    // that is not found shows up as 127.
    _exit(127);
  }
  close(pipes[1]);
  std::string text;
  char buffer[512];
  // Reads to the end before waiting, since a program that fills the pipe would otherwise block and
  // never exit.
  for (ssize_t n; (n = read(pipes[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(pipes[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  if (out != nullptr) *out = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Must(const std::vector<std::string>& args) {
  std::string out;
  if (Run(args, &out) != 0) {
    std::string line;
    for (const std::string& arg : args) line += arg + " ";
    throw std::runtime_error("failed: " + line + ": " + out);
  }
}

bool Found(const std::string& program) {
  std::string out;
  return Run({"sh", "-c", "command -v " + program}, &out) == 0;
}

std::string Folder(int pid) { return (fs::temp_directory_path() / ("vuzla-net-" + std::to_string(pid))).string(); }

// Ends a wire's process named in pidFile, when it is still that process.
void EndProcessOf(const std::string& pidFile) {
  std::ifstream in(pidFile);
  long pid = 0;
  // For 0 and negative numbers kill would signal whole groups, and 1 is init. A missing file ends
  // here as well.
  if (!(in >> pid) || pid <= 1) return;
  std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
  std::string command;
  // Arguments in cmdline end with a zero byte, so this reads the program's name alone. Pids are
  // used again, hence the check; for a process that is gone the name stays empty.
  std::getline(cmdline, command, '\0');
  if (command.find("wirefilter") == std::string::npos && command.find("vde_switch") == std::string::npos) return;
  kill(static_cast<pid_t>(pid), SIGKILL);  // it keeps nothing: its sockets' folder goes too
}

// Undoes what test processes that are gone left behind.
void SweepLeftovers() {
  std::string list;
  Run({"ip", "netns", "list"}, &list);
  // Anchored at the start only, as ip may print an id after the name: "vzt4321-h0 (id: 3)" gives
  // vzt4321-h0 and 4321.
  const std::regex name(std::string("^(") + Prefix + "([0-9]+)-[a-z0-9]+)");
  std::istringstream lines(list);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, name)) continue;
    const int pid = std::stoi(match[2]);
    // Signal 0 only asks whether the process exists. Anything but ESRCH counts as alive, and its
    // network stays.
    if (kill(pid, 0) == 0 || errno != ESRCH) continue;
    const std::string folder = Folder(pid);
    std::error_code ignored;
    if (fs::exists(folder, ignored)) {
      for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".pid") EndProcessOf(entry.path().string());
      }
      fs::remove_all(folder, ignored);
    }
    Run({"ip", "netns", "del", match[1]});
  }
}

}  // namespace

// Starts nothing: it returns the command line that runs args inside this host's namespace.
std::vector<std::string> TestHost::Run(const std::vector<std::string>& args) const {
  std::vector<std::string> all{"ip", "netns", "exec", Namespace};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

std::string TestNetwork::Unavailable() {
  if (geteuid() != 0) return "network namespaces need root";
  for (const char* program : {"ip", "nft", "vde_switch", "wirefilter"}) {
    if (!Found(program)) return std::string("no ") + program + " on this machine (./test's set-up installs it)";
  }
  const std::string probe = std::string(Prefix) + std::to_string(getpid()) + "-probe";
  std::string out;
  if (Run({"ip", "netns", "add", probe}, &out) != 0) return "no network namespaces here: " + out;
  const bool nft = Run({"ip", "netns", "exec", probe, "nft", "add", "table", "inet", "probe"}, &out) == 0;
  // out is not passed here, so it still holds what nft said for the line below.
  Run({"ip", "netns", "del", probe});
  if (!nft) return "no nftables in this kernel: " + out;
  return "";
}

TestNetwork::TestNetwork() {
  SweepLeftovers();
  prefix_ = std::string(Prefix) + std::to_string(getpid()) + "-";
  folder_ = Folder(getpid());
  fs::create_directories(folder_);
  hub_ = prefix_ + "hub";
  Must({"ip", "netns", "add", hub_});
  namespaces_.push_back(hub_);
  Must({"ip", "-n", hub_, "link", "add", "br0", "type", "bridge"});
  Must({"ip", "-n", hub_, "link", "set", "br0", "up"});
}

TestNetwork::~TestNetwork() {
  // The processes go first, while the folder with their pid files is still there. Namespaces are
  // deleted with Run and not Must, since a destructor must not throw.
  for (const std::string& pidFile : pidFiles_) EndProcessOf(pidFile);
  for (auto name = namespaces_.rbegin(); name != namespaces_.rend(); ++name) Run({"ip", "netns", "del", *name});
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

TestHost TestNetwork::AddHost(bool slow) { return AddHosts({slow}).front(); }

std::vector<TestHost> TestNetwork::AddHosts(const std::vector<bool>& slow) {
  // The numbers are taken before any thread starts, so names and addresses stay unique. Each
  // worker then writes only to the entries of its own index, which needs no lock.
  const int first = hosts_;
  hosts_ += static_cast<int>(slow.size());
  std::vector<TestHost> made(slow.size());
  std::vector<std::vector<std::string>> namespaces(slow.size()), pidFiles(slow.size());
  std::vector<std::string> errors(slow.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i; (i = next++) < slow.size();) {
      try {
        made[i] = MakeHost(first + static_cast<int>(i), slow[i], namespaces[i], pidFiles[i]);
      } catch (const std::exception& e) {
        errors[i] = e.what();
      }
    }
  };
  std::vector<std::thread> workers;
  // Counts from 1 because the calling thread works too: three hosts take two more threads, and
  // eight work at most.
  for (std::size_t w = 1; w < std::min<std::size_t>(8, slow.size()); ++w) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  for (std::size_t i = 0; i < slow.size(); ++i) {
    // Recorded before any error is thrown, so that the destructor also clears away half-made
    // hosts.
    namespaces_.insert(namespaces_.end(), namespaces[i].begin(), namespaces[i].end());
    pidFiles_.insert(pidFiles_.end(), pidFiles[i].begin(), pidFiles[i].end());
  }
  for (const std::string& error : errors) {
    if (!error.empty()) throw std::runtime_error(error);
  }
  return made;
}

TestHost TestNetwork::MakeHost(int n, bool slow, std::vector<std::string>& namespaces,
                               std::vector<std::string>& pidFiles) const {
  TestHost host;
  host.Namespace = prefix_ + "h" + std::to_string(n);
  host.Address = "10.213." + std::to_string(n / 200) + "." + std::to_string(n % 200 + 1);
  host.Slow = slow;
  Must({"ip", "netns", "add", host.Namespace});
  namespaces.push_back(host.Namespace);
  Must({"ip", "-n", host.Namespace, "link", "set", "lo", "up"});
  const std::string port = "p" + std::to_string(n);  // the host's port on the bridge
  std::string device = "eth0";
  if (!slow) {
    Must({"ip", "-n", hub_, "link", "add", port, "type", "veth", "peer", "name", device, "netns", host.Namespace});
  } else {
    // host's tap - a switch - the wire - a switch - the hub's tap on the bridge
    device = "tap0";
    const std::string near = folder_ + "/" + port + "-host", far = folder_ + "/" + port + "-hub";
    for (const auto& [where, socket, tap] : {std::tuple{host.Namespace, near, device}, std::tuple{hub_, far, port}}) {
      pidFiles.push_back(socket + ".pid");
      Must({"ip", "netns", "exec", where, "vde_switch", "--sock", socket, "--tap", tap, "--daemon", "--pidfile",
            socket + ".pid"});
    }
    pidFiles.push_back(folder_ + "/" + port + "-wire.pid");
    // The wire joins the two switches through their sockets, so both have to be started before it.
    Must({"wirefilter", "-v", near + ":" + far, "-d", "80+20", "--daemon", "-p", pidFiles.back()});
    // 5 % of the packets lost each way.
    Must({"ip", "netns", "exec", host.Namespace, "nft", "add", "table", "inet", "loss"});
    // numgen draws from 0 to 99, and 5 of the 100 values drop the packet. A request and its answer
    // both get through with 0.95 * 0.95, about 90 %.
    for (const char* hook : {"input", "output"}) {
      Must({"ip", "netns", "exec", host.Namespace, "nft", "add", "chain", "inet", "loss", hook, "{", "type", "filter",
            "hook", hook, "priority", "0", ";", "}"});
      Must({"ip", "netns", "exec", host.Namespace, "nft", "add", "rule", "inet", "loss", hook, "numgen", "random",
            "mod", "100", "<", "5", "drop"});
    }
  }
  Must({"ip", "-n", hub_, "link", "set", port, "master", "br0", "up"});
  Must({"ip", "-n", host.Namespace, "addr", "add", host.Address + "/16", "dev", device});
  Must({"ip", "-n", host.Namespace, "link", "set", device, "up"});
  return host;
}

void TestNetwork::Cut(const TestHost& host) {
  // A table of its own keeps the cut apart from the loss rules, and its priority of -10 runs
  // before their 0. The chains hold no rules: their policy drops everything, while the device
  // stays up.
  Must({"ip", "netns", "exec", host.Namespace, "nft", "add", "table", "inet", "cut"});
  for (const char* hook : {"input", "output"}) {
    Must({"ip", "netns", "exec", host.Namespace, "nft", "add", "chain", "inet", "cut", hook, "{", "type", "filter",
          "hook", hook, "priority", "-10", ";", "policy", "drop", ";", "}"});
  }
}

// Deleting the table takes its chains and their policy along. The host must have been cut before,
// or nft fails and Must throws.
void TestNetwork::Mend(const TestHost& host) {
  Must({"ip", "netns", "exec", host.Namespace, "nft", "delete", "table", "inet", "cut"});
}

}  // namespace vuzla::testing
