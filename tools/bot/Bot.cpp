#include "tools/bot/Bot.h"

#include <charconv>

#include "net/Client.h"
#include "net/Record.h"
#include "net/Secrets.h"
#include "rules/Computer.h"
#include "rules/Players.h"

namespace vuzla::bot {

using namespace vuzla::net;

std::string Usage() {
  return "usage: vuzla-bot --connect HOST:PORT --code CODE [options]\n"
         "Takes a free seat at a table, plays from its view and prints each finished deal as a JSON line.\n"
         "  --connect HOST:PORT   the table server\n"
         "  --code CODE           the table's code\n"
         "  --strength LEVEL      easy, normal or hard (default normal)\n"
         "  --name NAME           the name the other players see (default Bot)\n"
         "  --matches N           leave after N matches (default 1)\n"
         "  --seat N              the seat wanted, when it is free\n"
         "  --seed N              seed of the player's own draws (default 1)\n"
         "  --timeout SECONDS     give up after this long in all (default 3600)\n";
}

bool PlaysFromView(Strength strength) { return strength != Strength::Expert; }

std::optional<BotOptions> ParseOptions(int argc, const char* const* argv, std::string& error, bool& help) {
  BotOptions options;
  bool connected = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      help = true;
      return options;
    }
    if (i + 1 >= argc) {
      error = std::string(option.starts_with("--") ? "missing value for " : "unknown option ") + std::string(option);
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    const auto number = [&](long long min, long long max, long long& out) {
      const auto [end, failed] = std::from_chars(value.data(), value.data() + value.size(), out);
      return failed == std::errc() && end == value.data() + value.size() && out >= min && out <= max;
    };
    const auto bad = [&](const char* what) {
      error = std::string("bad ") + what + ": " + std::string(value);
      return std::nullopt;
    };
    long long n = 0;
    if (option == "--connect") {
      if (!SplitHostPort(value, options.Host, options.Port)) return bad("address (HOST:PORT)");
      connected = true;
    } else if (option == "--code") {
      options.Code = NormalCode(value);
      if (!IsTableCode(options.Code)) return bad("table code");
    } else if (option == "--strength") {
      const auto strength = StrengthOfWord(value);
      if (!strength) return bad("strength");
      if (!PlaysFromView(*strength)) {
        error = "the expert strength plays on the whole match and cannot play from a seat's view";
        return std::nullopt;
      }
      options.Plays = *strength;
    } else if (option == "--name") {
      options.Name = std::string(value);
      const DecodeResult<ClientMessage> hello = DecodeClient(EncodeClient(HelloMessage{ProtocolVersion, options.Name}));
      if (!hello.Message) return bad("name");
    } else if (option == "--matches") {
      if (!number(1, 1000000, n)) return bad("matches");
      options.Matches = static_cast<int>(n);
    } else if (option == "--seat") {
      if (!number(0, 3, n)) return bad("seat");
      options.Seat = static_cast<int>(n);
    } else if (option == "--seed") {
      if (!number(0, INT64_MAX, n)) return bad("seed");
      options.Seed = static_cast<std::uint64_t>(n);
    } else if (option == "--timeout") {
      if (!number(1, 86400, n)) return bad("timeout");
      options.Limit = std::chrono::seconds(n);
    } else {
      error = "unknown option " + std::string(option);
      return std::nullopt;
    }
  }
  if (!connected || options.Code.empty()) {
    error = "--connect and --code are needed";
    return std::nullopt;
  }
  return options;
}

int ChooseFromView(Strength strength, const SeenTable& view, Random& own) {
  const SeatView& v = view.View;
  auto draw = [&own] { return own.Unit(); };
  int index = 0;
  switch (strength) {
    case Strength::Easy:
      index = ChooseEasy(v, draw);
      break;
    case Strength::Hard:
      index = ChooseHard(v);
      break;
    case Strength::Normal:
    case Strength::Expert: {
      ChoiceInputs in;
      for (int i = 0; i < v.HandCount; ++i) in.Hand[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v.Hand[i]);
      in.HandCount = v.HandCount;
      in.TableCount = v.TableCount;
      in.TopCard = v.TableCount > 0 ? v.Table[v.TableCount - 1] : 0;
      in.RankSeen = view.RankSeen;
      in.LastRound = v.LastRound;
      in.BottomCard = view.BottomCard;
      in.Points = v.Points;
      in.WholeScores = v.Seat != 1;
      index = ChooseCard(in, draw);
      break;
    }
  }
  return v.Hand[static_cast<std::size_t>(std::clamp(index, 0, v.HandCount - 1))];
}

int RunBot(const BotOptions& options, const std::function<void(const std::string&)>& deal, std::string& error) {
  const auto deadline = std::chrono::steady_clock::now() + options.Limit;
  Client client(options.Quiet);
  if (!client.Connect(options.Host, options.Port)) {
    error = client.Error();
    return 1;
  }
  client.Send(EncodeClient(HelloMessage{ProtocolVersion, options.Name}));
  JoinMessage join;
  join.Code = options.Code;
  join.Seat = options.Seat;

  Random own(options.Seed);
  int seat = -1;
  std::uint64_t movedAt = 0;  // the version of the view last played on
  bool moved = false;
  int matchNumber = 0, dealNumber = 0, target = 0, matchesDone = 0;
  bool dealOpen = false, lastMatchOver = true, targetPending = false;

  while (std::chrono::steady_clock::now() < deadline) {
    const auto text = client.Receive();
    if (!text) {
      error = client.Error();
      if (!client.CloseReason().empty()) error += ": " + client.CloseReason();
      return 1;
    }
    const DecodeResult<ServerMessage> in = DecodeServer(*text);
    if (!in.Message) {
      error = "the server sent what is not a message: " + in.Error;
      return 1;
    }
    const ServerMessage& message = *in.Message;
    if (const auto* hello = std::get_if<HelloMessage>(&message)) {
      if (hello->Version != ProtocolVersion) {
        error = VersionMismatchText(ProtocolVersion, hello->Version);
        return 3;
      }
      client.Send(EncodeClient(join));
    } else if (const auto* joined = std::get_if<JoinedMessage>(&message)) {
      seat = joined->Seat;
    } else if (const auto* ping = std::get_if<PingMessage>(&message)) {
      client.Send(EncodeClient(PongMessage{ping->Id}));
    } else if (const auto* failure = std::get_if<ErrorMessage>(&message)) {
      if (failure->Code == ErrorCode::Refused || failure->Code == ErrorCode::Stale) {
        moved = false;  // the next view is played on afresh
        continue;
      }
      error = std::string(ErrorCodeWord(failure->Code)) + ": " + failure->Message;
      return failure->Code == ErrorCode::Version ? 3 : 1;
    } else if (const auto* event = std::get_if<EventMessage>(&message)) {
      if (event->Event.Type == EventType::Deal) {
        if (lastMatchOver) {
          ++matchNumber;
          dealNumber = 0;
        }
        ++dealNumber;
        dealOpen = true;
        targetPending = true;
      } else if (event->Event.Type == EventType::Over) {
        error = "the table closed after " + std::to_string(matchesDone) + " matches";
        return 1;
      }
    } else if (const auto* seen = std::get_if<ViewMessage>(&message)) {
      const SeenTable& view = seen->View;
      if (seat < 0 || !view.Started) continue;
      if (targetPending) {
        target = view.View.MatchTarget;
        targetPending = false;
      }
      if (view.DealOver && dealOpen) {
        dealOpen = false;
        lastMatchOver = view.MatchOver;
        deal(DealJson(DealResultOf(view, matchNumber, dealNumber, target)));
        if (view.MatchOver && ++matchesDone >= options.Matches) {
          client.Close();
          return 0;
        }
      }
      if (view.InPlay && view.Turn == seat && view.View.HandCount > 0 && (!moved || movedAt != view.Version)) {
        client.Send(EncodeClient(MoveMessage{view.Version, ChooseFromView(options.Plays, view, own)}));
        moved = true;
        movedAt = view.Version;
      }
    }
  }
  error = "the matches did not end within the time limit";
  return 1;
}

}  // namespace vuzla::bot
