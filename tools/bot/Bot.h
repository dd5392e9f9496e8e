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
// Each finished deal's line goes to deal.
int RunBot(const BotOptions& options, const std::function<void(const std::string&)>& deal, std::string& error);

}  // namespace vuzla::bot
