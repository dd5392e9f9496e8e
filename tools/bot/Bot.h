#pragma once
// The headless player: joins a table, plays from its seat's view alone, and writes
// each finished deal as a JSON line in the simulator's form, as its seat saw it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/Protocol.h"
#include "rules/Random.h"
#include "rules/Strength.h"

namespace vuzla::bot {

struct BotOptions {
  std::string Host = "127.0.0.1";
  unsigned short Port = 0;
  std::string Code;
  Strength Plays = Strength::Normal;
  std::string Name = "Bot";
  int Matches = 1;
  std::optional<int> Seat;  // the seat wanted
  std::uint64_t Seed = 1;   // the player's own draws
  std::chrono::milliseconds Quiet{60000};  // the longest wait for the server
  std::chrono::seconds Limit{3600};        // the longest the whole run may take
  // A link from which nothing has come for this long is taken for lost (the server is
  // pinged at half of it); the player then comes back with its seat's token, trying
  // for at most Return.
  std::chrono::milliseconds Idle{30000};
  std::chrono::milliseconds Return{60000};
  std::chrono::milliseconds Think{0};  // the wait before each move, as a person's
  std::string TimingsFile;             // where the times of the plays go, when given
  // TLS, checking the server's certificate against the system's store, or against
  // the authorities of TlsAuthorities when it is given.
  bool Tls = false;
  std::string TlsAuthorities;
  // The player's key, kept there (made the first time); a new one each run when empty.
  std::string KeyFile;
};

// What the player tells beside the deal lines: "seen VERSION SEAT NANOS" for each play
// it is told of and "moved VERSION NANOS" for its own, NANOS the steady clock's time
// when the play was told and when the move was sent; and the seat and hand it is
// given back after a lost link, as {"back":{"seat":S,"hand":[...]}}.
struct BotOutput {
  std::function<void(const std::string&)> Deal;
  std::function<void(const std::string&)> Timing;
  std::function<void(const std::string&)> Back;
};

// Parses the command line (without the program name); nothing with error set on a
// bad one, help set for --help.
std::optional<BotOptions> ParseOptions(int argc, const char* const* argv, std::string& error, bool& help);
std::string Usage();

// The strengths that play from a seat's view alone.
bool PlaysFromView(Strength strength);

// The card the seat of view plays at strength, as a card id.
int ChooseFromView(Strength strength, const net::SeenTable& view, Random& own);

// Plays until options.Matches matches are over: 0 then, else 1 when the server or the
// connection failed (why in error), 3 when the server speaks another protocol version.
// Each finished deal's line goes to output.Deal.
int RunBot(const BotOptions& options, const BotOutput& output, std::string& error);

}  // namespace vuzla::bot
