/*
 * Plays a seat at a table server unattended, from parsing the command line to writing the last
 * deal's line. ParseOptions fills BotOptions; RunBot hands them to a Run, whose Play opens
 * connections in turn while Session answers the messages of each one. Views drive the play:
 * ChooseFromView picks a card, Session sends it with the view's version, and finished deals go out
 * through BotOutput. Token, seat, key, random draws and deal counts live in Run, so they outlast a
 * lost link. Session joins only after the server's hello, and acts on no view before a seat is
 * known.
 */
#include "tools/bot/Bot.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "net/Client.h"
#include "net/Identity.h"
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
         "  --timeout SECONDS     give up after this long in all (default 3600)\n"
         "  --idle SECONDS        take the link for lost after this long without a word\n"
         "                        from the server (default 30), then come back to the seat\n"
         "  --return SECONDS      how long to try to come back (default 60)\n"
         "  --think MS            wait this long before each move (default 0)\n"
         "  --timings FILE        write when each play was sent and told to this seat\n"
         "  --tls                 speak TLS, trusting the system's certificate authorities\n"
         "  --tls-ca FILE         speak TLS, trusting the certificate authorities of FILE (PEM)\n"
         "  --key FILE            the player's key, kept in FILE (made there the first time;\n"
         "                        default: a new key for each run)\n";
}

// Expert is the one strength ruled out; ParseOptions uses this to refuse it before any connection
// is made.
bool PlaysFromView(Strength strength) { return strength != Strength::Expert; }

// Reads the words left to right and stops at the first bad one. --help returns at once with what
// was read so far, so the check for --connect and --code is not reached. A repeated option
// overwrites its earlier value.
std::optional<BotOptions> ParseOptions(int argc, const char* const* argv, std::string& error, bool& help) {
  BotOptions options;
  bool connected = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      help = true;
      return options;
    }
    if (option == "--tls") {
      options.Tls = true;
      continue;
    }
    // From here on each option takes a value, so a last word without one ends the parse, whether
    // or not the option is known.
    if (i + 1 >= argc) {
      error = std::string(option.starts_with("--") ? "missing value for " : "unknown option ") + std::string(option);
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    // The whole value must be a number within min and max: "12x" fails because end stops at the x,
    // and a number too large for long long fails through the error code.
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
      // The name is tried by encoding a hello with it and decoding that again, so a name
      // DecodeClient turns down is reported here and not after connecting.
      const DecodeResult<ClientMessage> hello =
          DecodeClient(EncodeClient(HelloMessage{ProtocolVersion, options.Name, std::string(PublicKeyDigits, '0')}));
      if (!hello.Message) return bad("name");
    } else if (option == "--matches") {
      if (!number(1, 1000000, n)) return bad("matches");
      options.Matches = static_cast<int>(n);
    } else if (option == "--seat") {
      if (!number(0, 3, n)) return bad("seat");
      options.Seat = static_cast<int>(n);
    } else if (option == "--seed") {
      // The value is parsed as a long long, so the upper half of the 64-bit seed range cannot be
      // given.
      if (!number(0, INT64_MAX, n)) return bad("seed");
      options.Seed = static_cast<std::uint64_t>(n);
    } else if (option == "--timeout") {
      if (!number(1, 86400, n)) return bad("timeout");
      options.Limit = std::chrono::seconds(n);
    } else if (option == "--idle") {
      if (!number(1, 3600, n)) return bad("idle");
      options.Idle = std::chrono::seconds(n);
    } else if (option == "--return") {
      if (!number(0, 86400, n)) return bad("return");
      options.Return = std::chrono::seconds(n);
    } else if (option == "--think") {
      if (!number(0, 60000, n)) return bad("think");
      options.Think = std::chrono::milliseconds(n);
    } else if (option == "--timings") {
      options.TimingsFile = std::string(value);
    } else if (option == "--key") {
      options.KeyFile = std::string(value);
    } else if (option == "--tls-ca") {
      options.TlsAuthorities = std::string(value);
      // Naming authorities turns TLS on by itself; --tls need not be given as well.
      options.Tls = true;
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

// The view must hold at least one card, which Session checks before calling. The Random is taken
// by reference, so draws advance it from one move to the next; the hard strength takes none.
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
      // The last entry of Table is the top card; an empty table gives 0, to be read together with
      // TableCount.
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
  // Keeps the index inside the hand: with 4 cards, 7 becomes 3 and -1 becomes 0. An empty hand
  // would make the upper bound -1, below the lower one, which std::clamp does not allow.
  return v.Hand[static_cast<std::size_t>(std::clamp(index, 0, v.HandCount - 1))];
}

namespace {

// The steady clock's starting point is unspecified, so these numbers mean something only as
// differences between readings of the same clock.
long long Nanos(std::chrono::steady_clock::time_point when) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
}

// One run of the player over as many connections as its lost links take.
class Run {
 public:
  // Options and output are kept by reference and must outlive the Run. The draws are seeded once
  // here, so coming back after a lost link does not restart their sequence.
  Run(const BotOptions& options, const BotOutput& output) : options_(options), output_(output), own_(options.Seed) {}

  // Connects, runs a Session, and connects again only when that session was lost after a seat had
  // been given. Any other status ends the run and is returned as it is.
  int Play(std::string& error) {
    const auto deadline = std::chrono::steady_clock::now() + options_.Limit;
    std::chrono::steady_clock::time_point lostAt{};
    TlsContext tls;
    if (options_.Tls && !(tls = ClientTls(options_.TlsAuthorities, error))) return 1;
    if (!options_.KeyFile.empty()) {
      // Loaded once, before the first connection, so each later hello shows the same public key.
      auto kept = Identity::LoadOrMake(options_.KeyFile, error);
      if (!kept) return 1;
      identity_ = std::move(*kept);
    }
    while (std::chrono::steady_clock::now() < deadline) {
      Client client(options_.Quiet, options_.Idle, tls);
      // When coming back, one attempt may wait 2 seconds at most, so that several fit into Return;
      // the full limit is set again once connected.
      if (!token_.empty()) client.SetLimit(std::min(options_.Quiet, std::chrono::milliseconds(2000)));
      if (!client.Connect(options_.Host, options_.Port)) {
        // Without a token there is no seat to come back to, so a first connection that fails is
        // final. Otherwise attempts go on until one fails with Return used up: with 60 seconds, a
        // failure at 59 is retried and one at 61 ends the run. A Return of 0 still allows one
        // attempt.
        if (token_.empty() || std::chrono::steady_clock::now() - lostAt >= options_.Return) {
          error = client.Error();
          return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        continue;
      }
      client.SetLimit(options_.Quiet);
      const int status = Session(client, deadline, error);
      if (status != Lost) return status;
      // A link that failed without the server closing it: come back to the seat.
      if (token_.empty() || seat_ < 0) return 1;
      // Each lost session starts a fresh Return period.
      lostAt = std::chrono::steady_clock::now();
      back_ = true;
    }
    error = "the matches did not end within the time limit";
    return 1;
  }

 private:
  // Passed only from Session to Play, and kept apart from the exit statuses 0, 1 and 3.
  static constexpr int Lost = -1;

  // Handles one connection until the matches are done, something fails or the link is lost. The
  // deadline is looked at between messages only, so a wait or a think already begun can run past
  // it.
  int Session(Client& client, std::chrono::steady_clock::time_point deadline, std::string& error) {
    client.Send(EncodeClient(HelloMessage{ProtocolVersion, options_.Name, identity_.PublicKey()}));
    // A move sent on the lost link may never have arrived, so a view of the same version must be
    // playable again.
    moved_ = false;
    while (std::chrono::steady_clock::now() < deadline) {
      const auto text = client.Receive();
      // Taken before decoding, so the "seen" time does not include the player's own work.
      const auto now = std::chrono::steady_clock::now();
      if (!text) {
        error = client.Error();
        if (!client.CloseReason().empty()) error += ": " + client.CloseReason();
        // A close code means the server ended the link on purpose, and coming back is not tried; 0
        // means it just broke.
        return client.CloseCode() == 0 ? Lost : 1;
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
        client.Send(EncodeClient(ProveMessage{identity_.Sign(hello->Challenge)}));
        JoinMessage join;
        join.Code = options_.Code;
        join.Token = token_;
        // A token already stands for a seat, so the wish for one goes only with the first join.
        if (token_.empty()) join.Seat = options_.Seat;
        client.Send(EncodeClient(join));
      } else if (const auto* joined = std::get_if<JoinedMessage>(&message)) {
        seat_ = joined->Seat;
        token_ = joined->Token;
      } else if (const auto* ping = std::get_if<PingMessage>(&message)) {
        client.Send(EncodeClient(PongMessage{ping->Id}));
      } else if (const auto* failure = std::get_if<ErrorMessage>(&message)) {
        if (failure->Code == ErrorCode::Refused || failure->Code == ErrorCode::Stale) {
          moved_ = false;  // the next view is played on afresh
          continue;
        }
        error = std::string(ErrorCodeWord(failure->Code)) + ": " + failure->Message;
        return failure->Code == ErrorCode::Version ? 3 : 1;
      } else if (const auto* event = std::get_if<EventMessage>(&message)) {
        if (event->Event.Type == EventType::Deal) {
          // lastMatchOver_ starts out true, so the first deal becomes match 1, deal 1; the deal
          // after a finished match becomes deal 1 of the next.
          if (lastMatchOver_) {
            ++matchNumber_;
            dealNumber_ = 0;
          }
          ++dealNumber_;
          dealOpen_ = true;
          targetPending_ = true;
        } else if (event->Event.Type == EventType::Play) {
          Timing(event->Version, event->Event.Outcome.Seat, now);
        } else if (event->Event.Type == EventType::Over) {
          error = "the table closed after " + std::to_string(matchesDone_) + " matches";
          return 1;
        }
      } else if (const auto* seen = std::get_if<ViewMessage>(&message)) {
        const SeenTable& view = seen->View;
        // Views that come before the seat is known or the game has started are passed over, and
        // back_ stays set until a usable one comes.
        if (seat_ < 0 || !view.Started) continue;
        // Must come before the two steps below: it may ask for a new target and open or close the
        // deal they work on.
        if (back_) Returned(view);
        if (targetPending_) {
          target_ = view.View.MatchTarget;
          targetPending_ = false;
        }
        // Several views can show the same finished deal; clearing dealOpen_ lets only the first
        // write its line and count its match.
        if (view.DealOver && dealOpen_) {
          dealOpen_ = false;
          lastMatchOver_ = view.MatchOver;
          if (output_.Deal) output_.Deal(DealJson(DealResultOf(view, matchNumber_, dealNumber_, target_)));
          if (view.MatchOver && ++matchesDone_ >= options_.Matches) {
            client.Close();
            return 0;
          }
        }
        // Moves once per view version: a repeated view gets no second move unless a refusal has
        // cleared moved_.
        if (view.InPlay && view.Turn == seat_ && view.View.HandCount > 0 && (!moved_ || movedAt_ != view.Version)) {
          if (options_.Think.count() > 0) std::this_thread::sleep_for(options_.Think);
          const int card = ChooseFromView(options_.Plays, view, own_);
          // Read after the thinking and choosing, so that "moved" to "seen" measures the trip to
          // the server and back.
          sentAt_ = std::chrono::steady_clock::now();
          client.Send(EncodeClient(MoveMessage{view.Version, card}));
          moved_ = true;
          movedAt_ = view.Version;
        }
      }
    }
    error = "the matches did not end within the time limit";
    return 1;
  }

  void Timing(std::uint64_t version, int seat, std::chrono::steady_clock::time_point now) {
    if (!output_.Timing) return;
    output_.Timing("seen " + std::to_string(version) + " " + std::to_string(seat) + " " + std::to_string(Nanos(now)));
    // sentAt_ belongs to this play only if a move went out on this link and was not refused since.
    if (seat == seat_ && moved_) {
      output_.Timing("moved " + std::to_string(version) + " " + std::to_string(Nanos(sentAt_)));
    }
  }

  // The first view after coming back: the hand given back, and the deal's place in its
  // match as the score page counts it while it counts them all; past that, the deals
  // played in between are not counted.
  void Returned(const SeenTable& view) {
    back_ = false;
    if (output_.Back) {
      std::string line = "{\"back\":{\"seat\":" + std::to_string(seat_) + ",\"hand\":[";
      for (int i = 0; i < view.View.HandCount; ++i) {
        line += (i > 0 ? "," : "") + std::to_string(view.View.Hand[static_cast<std::size_t>(i)]);
      }
      output_.Back(line + "]}}");
    }
    const int finished = static_cast<int>(view.History.size());
    if (finished >= HistoryLines) return;  // no longer counted on the page
    // History holds finished deals: with 3 of them, a deal in play is the 4th, while a deal just
    // over is the 3rd itself.
    const int deal = view.DealOver ? finished : finished + 1;
    // Still the same deal: dealOpen_ is left alone, so if it ended meanwhile, Session writes its
    // line from this very view.
    if (deal == dealNumber_) return;
    if (deal < dealNumber_) ++matchNumber_;  // a new match began meanwhile
    dealNumber_ = deal;
    // A different deal that is already over stays closed and gets no line; one still in play is
    // written when it ends.
    dealOpen_ = !view.DealOver;
    targetPending_ = true;
    lastMatchOver_ = false;
  }

  const BotOptions& options_;
  const BotOutput& output_;
  Random own_;
  Identity identity_ = Identity::Make();
  // Empty until the first join succeeds; from then on it tells Play that there is a seat to come
  // back to.
  std::string token_;
  int seat_ = -1;
  bool back_ = false;
  std::uint64_t movedAt_ = 0;  // the version of the view last played on
  bool moved_ = false;
  std::chrono::steady_clock::time_point sentAt_{};
  int matchNumber_ = 0, dealNumber_ = 0, target_ = 0, matchesDone_ = 0;
  bool dealOpen_ = false, lastMatchOver_ = true, targetPending_ = false;
};

}  // namespace

int RunBot(const BotOptions& options, const BotOutput& output, std::string& error) {
  Run run(options, output);
  return run.Play(error);
}

}  // namespace vuzla::bot
