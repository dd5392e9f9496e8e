// vuzla-server: opens one table and serves it over WebSocket until its matches are
// played (or for ever), or plays one whole match with computer players alone.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include "net/Secrets.h"
#include "server/Server.h"
#include "tools/server/Rater.h"

namespace {

using namespace vuzla;

// Goes to standard error with exit code 2 after a bad command line, and to standard output for
// --help. The defaults named here are only text: the rule set and the player count get theirs in
// Parse, so change both together.
constexpr const char* UsageText =
    "usage: vuzla-server [options]\n"
    "Opens a table for players over the network and prints \"table CODE on port N\" once ready.\n"
    "  --port N                  port to listen on (default 0: one the system picks)\n"
    "  --listen ADDRESS          address to listen on (default 127.0.0.1; 0.0.0.0 for every network)\n"
    "  --table CODE              the table's code (default: a new random code)\n"
    "  --rules vuzla|pishti|zing rule set (default vuzla)\n"
    "  --players 2|4             players at the table (default 4)\n"
    "  --target N                target score (default 150, under Zing 100)\n"
    "  --strength LEVEL          the computer players: easy, normal, hard or expert (default normal)\n"
    "  --seed N                  seed of the deals (default: a random one)\n"
    "  --people N                deal once N people have taken seats (default 1)\n"
    "  --matches N               close the table and stop after N matches (default: never)\n"
    "  --grace SECONDS           how long a person's seat waits for them (default 20)\n"
    "  --idle SECONDS            a connection from which nothing has come for this long has\n"
    "                            lost its link and ends (default 60; pinged at half of it)\n"
    "  --record FILE             write each play and each finished deal as JSON lines\n"
    "  --tls-cert FILE           speak TLS with this certificate chain (PEM, the server's first)\n"
    "  --tls-key FILE            ... and this private key (PEM); both or neither\n"
    "  --ratings URLS            rate the matches people play at every seat and keep the ratings\n"
    "                            in JetStream on these NATS servers (separated by commas)\n"
    "  --computers-only          play one whole match with computer players in every seat,\n"
    "                            write the record (to standard output without --record), exit\n";

// What Parse hands to main. An empty Code, Record or Ratings means that the option was not given.
struct ServerCommand {
  server::ServerOptions Server;
  server::TableOptions Table;
  std::string Code;
  std::string Record;
  std::string TlsCertificate, TlsKey;
  std::string Ratings;
  bool ComputersOnly = false;
};

// Accepts only a whole decimal number within min and max, both included: "12x" fails because
// parsing stops before the x. On failure out keeps its old value, which is how defaults survive.
bool ParseNumber(std::string_view text, long long min, long long max, long long& out) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
  out = value;
  return true;
}

// Has three outcomes: nullopt with the reason in error, a command with help set, which main must
// test before using the command, or a complete command that has passed the checks after the loop.
std::optional<ServerCommand> Parse(int argc, char** argv, std::string& error, bool& help) {
  ServerCommand command;
  net::RuleSet rules = net::RuleSet::Vuzla;
  // A target of 0 stands for no --target, since the option itself accepts nothing below 1.
  long long players = 4, target = 0;
  bool seeded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      help = true;
      // Returns at once, so later arguments and the checks after the loop cannot turn a request
      // for help into an error.
      return command;
    }
    if (option == "--computers-only") {
      command.ComputersOnly = true;
      continue;
    }
    // Every option from here on takes a value. A last argument without one is called a missing
    // value if it starts with two dashes, otherwise an unknown option.
    if (i + 1 >= argc) {
      error = std::string(option.starts_with("--") ? "missing value for " : "unknown option ") + std::string(option);
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like, so "--record --seed" names a
    // file called --seed.
    const std::string_view value = argv[++i];
    long long number = 0;
    // Fills in error and returns nullopt, so that each failed check below is a single return
    // statement.
    const auto bad = [&](const char* what) {
      error = std::string("bad ") + what + ": " + std::string(value);
      return std::nullopt;
    };
    if (option == "--port") {
      if (!ParseNumber(value, 0, 65535, number)) return bad("port");
      command.Server.Port = static_cast<unsigned short>(number);
    } else if (option == "--listen") {
      command.Server.Address = std::string(value);
    } else if (option == "--table") {
      command.Code = net::NormalCode(value);
      if (!net::IsTableCode(command.Code)) return bad("table code");
    } else if (option == "--rules") {
      const auto word = net::RuleSetOfWord(value);
      if (!word) return bad("rule set");
      rules = *word;
    } else if (option == "--players") {
      if (!ParseNumber(value, 2, 4, players) || players == 3) return bad("players");
    } else if (option == "--target") {
      if (!ParseNumber(value, 1, 30000, target)) return bad("target");
    } else if (option == "--strength") {
      const auto strength = StrengthOfWord(value);
      if (!strength) return bad("strength");
      command.Table.Computers = *strength;
    } else if (option == "--seed") {
      // Parsed apart from ParseNumber, because a seed may use the full unsigned range, beyond what
      // long long holds.
      unsigned long long seed = 0;
      const auto [end, failed] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (failed != std::errc() || end != value.data() + value.size()) return bad("seed");
      command.Table.Seed = seed;
      seeded = true;
    } else if (option == "--people") {
      if (!ParseNumber(value, 1, 4, number)) return bad("people");
      command.Table.People = static_cast<int>(number);
    } else if (option == "--matches") {
      if (!ParseNumber(value, 1, 1000000, number)) return bad("matches");
      command.Table.Matches = static_cast<int>(number);
    } else if (option == "--grace") {
      if (!ParseNumber(value, 0, 3600, number)) return bad("grace");
      command.Table.Grace = std::chrono::seconds(number);
    } else if (option == "--idle") {
      if (!ParseNumber(value, 1, 3600, number)) return bad("idle");
      command.Server.Limits.Idle = std::chrono::seconds(number);
    } else if (option == "--record") {
      command.Record = std::string(value);
    } else if (option == "--tls-cert") {
      command.TlsCertificate = std::string(value);
    } else if (option == "--tls-key") {
      command.TlsKey = std::string(value);
    } else if (option == "--ratings") {
      command.Ratings = std::string(value);
    } else {
      error = "unknown option " + std::string(option);
      return std::nullopt;
    }
  }
  // True when exactly one of the two is empty.
  if (command.TlsCertificate.empty() != command.TlsKey.empty()) {
    error = "--tls-cert and --tls-key go together";
    return std::nullopt;
  }
  if (!command.TlsCertificate.empty()) {
    // Built while parsing, so a certificate or key that cannot be used ends the program before a
    // table or port is opened.
    command.Server.Tls = net::ServerTls(command.TlsCertificate, command.TlsKey, error);
    if (!command.Server.Tls) return std::nullopt;
  }
  // Checked only after the loop because the options come in any order: --people 3 is fine with the
  // default four players, but not with a --players 2 that follows it.
  if (command.Table.People > players) {
    error = "--people is more than --players";
    return std::nullopt;
  }
  command.Table.Rules = server::RulesOf(rules, static_cast<int>(players), static_cast<int>(target));
  // A flag, not a test for zero, tells whether a seed was given, so --seed 0 is kept. Otherwise
  // sixteen hexadecimal digits of a fresh token give 64 bits.
  if (!seeded) {
    const std::string token = net::MakeSeatToken();
    command.Table.Seed = std::stoull(token.substr(0, 16), nullptr, 16);
  }
  return command;
}

// The record's lines, to a file or to standard output; a line that cannot be
// written is remembered and reported at the end.
class RecordFile {
 public:
  // An empty path selects standard output, which is used but not owned, so Finish flushes it
  // without closing it. A named file is emptied if it exists.
  bool Open(const std::string& path) {
    if (path.empty()) {
      file_ = stdout;
      return true;
    }
    file_ = std::fopen(path.c_str(), "w");
    owned_ = file_ != nullptr;
    return owned_;
  }
  void Write(const std::string& line) {
    if (file_ == nullptr) return;
    // The failure is kept in failed_, so one lost line makes Finish return false even if later
    // lines succeed.
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) < 0) failed_ = true;
  }
  // Flushes and closes; false when anything was lost.
  bool Finish() {
    if (file_ == nullptr) return true;
    // Flushing comes first, because a full disk may show only when buffered lines are written out.
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_) && !failed_;
    // Tests owned_ and not ok, so the file is closed even after a failed flush; closing can itself
    // report lost data.
    if (owned_ && std::fclose(file_) != 0) ok = false;
    // Makes a later Write do nothing and a second Finish return true.
    file_ = nullptr;
    return ok;
  }
  bool Active() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  bool owned_ = false;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  bool help = false;
  const auto command = Parse(argc, argv, error, help);
  if (!command) {
    std::fprintf(stderr, "vuzla-server: %s\n%s", error.c_str(), UsageText);
    return 2;
  }
  if (help) {
    std::fputs(UsageText, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }

  RecordFile record;
  // Computers-only play needs a record even without --record; the empty path then sends it to
  // standard output. Otherwise the record stays closed unless a file is named.
  if ((command->ComputersOnly || !command->Record.empty()) && !record.Open(command->Record)) {
    std::fprintf(stderr, "vuzla-server: cannot write %s: %s\n", command->Record.c_str(), std::strerror(errno));
    return 1;
  }
  // Holds record by reference, so record is declared before the table and the server that call the
  // sink.
  const server::Table::RecordSink sink = [&record](const std::string& line) { record.Write(line); };

  // This branch returns before any port is opened or ratings are set up, so --ratings has no
  // effect here.
  if (command->ComputersOnly) {
    server::Table table(command->Code.empty() ? net::MakeTableCode() : command->Code, command->Table, sink);
    table.PlayComputersOnly();
    if (!record.Finish()) {
      std::fprintf(stderr, "vuzla-server: the record could not be written whole\n");
      return 1;
    }
    return 0;
  }

  // Before the server and after it: a rated match its last play ends is still rated.
  std::unique_ptr<Rater> rater;
  // A copy, because command is const and the ratings callback still has to be added.
  server::ServerOptions options = command->Server;
  if (!command->Ratings.empty()) {
    rater = Rater::Open(command->Ratings, error);
    // Opened before the server, so a store that cannot be reached stops the program before players
    // can connect.
    if (!rater) {
      std::fprintf(stderr, "vuzla-server: cannot keep ratings at %s: %s\n", command->Ratings.c_str(), error.c_str());
      return 1;
    }
    options.OnRatedMatch = [&rater](const server::RatedMatch& match) { rater->Rate(match); };
  }
  try {
    // Declared before the listener and the signals, which use it and so must be destroyed first.
    boost::asio::io_context io;
    server::Server listener(io, options);
    const std::string code =
        listener.OpenTable(command->Table, command->Code, record.Active() ? sink : server::Table::RecordSink{});
    boost::asio::signal_set signals(io, SIGINT, SIGTERM);
    // The handler ignores its error code, so it also runs when the wait is cancelled. After a
    // table closes, Stop is therefore called twice and must allow that.
    signals.async_wait([&listener](boost::system::error_code, int) { listener.Stop(); });
    listener.OnTableClosed = [&listener, &signals](const std::string&) {
      // Ends the pending signal wait, which would otherwise count as work and keep io.run() from
      // returning.
      signals.cancel();
      listener.Stop();
    };
    std::printf("table %s on port %u\n", code.c_str(), static_cast<unsigned>(listener.Port()));
    // Flushed before run blocks: output to a pipe is buffered, and a program waiting for this line
    // to learn the port would not see it.
    if (std::fflush(stdout) != 0) return 1;
    io.run();
  } catch (const boost::system::system_error& failure) {
    std::fprintf(stderr, "vuzla-server: cannot listen on %s port %u: %s\n", command->Server.Address.c_str(),
                 static_cast<unsigned>(command->Server.Port), failure.code().message().c_str());
    return 1;
  }
  // Also true when no record was opened, so a server without --record passes straight through.
  if (!record.Finish()) {
    std::fprintf(stderr, "vuzla-server: the record could not be written whole\n");
    return 1;
  }
  return 0;
}
