#pragma once
// The messages between a table server and its clients, one JSON object a WebSocket
// message, each with its "kind". Decoding is strict: a message over its size limit,
// of an unknown kind, with a missing, unknown, repeated or out-of-range field, or
// nested deeper than a message of the protocol ever is, is refused with a reason,
// and nothing is taken from it. docs/protocol.md lists every message.
//
//   const DecodeResult<ClientMessage> in = DecodeClient(text);
//   if (!in.Message) Send(EncodeServer(ErrorMessage{ErrorCode::BadMessage, in.Error}));
//   else if (const auto* move = std::get_if<MoveMessage>(&*in.Message)) ...

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/Events.h"
#include "rules/Match.h"
#include "rules/RuleSet.h"
#include "rules/SeatView.h"
#include "rules/Strength.h"

namespace vuzla::net {

// The version of the protocol this build speaks; a peer of another version is told
// so plainly and the connection ends.
inline constexpr int ProtocolVersion = 2;

// The largest message a client may send, and the largest a server sends.
inline constexpr std::size_t MaxClientMessageBytes = 4096;
inline constexpr std::size_t MaxServerMessageBytes = 16384;
// No message of the protocol nests objects and arrays deeper than this.
inline constexpr int MaxNesting = 4;
// A player's name: 1 to 24 characters of UTF-8, no control characters.
inline constexpr std::size_t MaxNameChars = 24;
// Whether name is such a name.
bool IsPlayerName(std::string_view name);

// ---- Both ways -----------------------------------------------------------------

// The first message of each side: the protocol version it speaks. The client names
// its player and the player's public key (net/Identity.h); the server names itself and
// gives the challenge the player signs to prove the key (ProveMessage). Key and
// Challenge may be left out in decoding, so that a hello of another version is still
// read and answered with the version message.
struct HelloMessage {
  int Version = ProtocolVersion;
  std::string Name;
  std::string Key = {};        // from a client: 64 hexadecimal digits
  std::string Challenge = {};  // from the server: 32 hexadecimal digits
  bool operator==(const HelloMessage&) const = default;
};

// A ping asks for a pong with the same id.
struct PingMessage {
  std::uint64_t Id = 0;
  bool operator==(const PingMessage&) const = default;
};
struct PongMessage {
  std::uint64_t Id = 0;
  bool operator==(const PongMessage&) const = default;
};

// ---- From a client -------------------------------------------------------------

// The answer to the server's challenge: the signature of ProofText(challenge) by the
// key of the hello, 128 hexadecimal digits. Nothing but a ping may come between the
// hellos and it.
struct ProveMessage {
  std::string Signature;
  bool operator==(const ProveMessage&) const = default;
};

// Takes a seat at the table of code: the seat of token when one is given (a seat
// belongs to whoever holds its token), else the seat asked for, else the first free.
struct JoinMessage {
  std::string Code;
  std::string Token;           // "" for a new seat
  std::optional<int> Seat;     // the seat wanted, when free
  bool operator==(const JoinMessage&) const = default;
};

// Plays card from the seat's hand; Version is the table's version the client's
// view had, so a play made on a view that has since changed is refused.
struct MoveMessage {
  std::uint64_t Version = 0;
  int Card = 0;
  bool operator==(const MoveMessage&) const = default;
};

// A client that comes back says the last version it has: it gets the events it
// missed and its view, or only the view when the gap is too large.
struct ResyncMessage {
  std::uint64_t Last = 0;
  bool operator==(const ResyncMessage&) const = default;
};

using ClientMessage = std::variant<HelloMessage, JoinMessage, MoveMessage, ResyncMessage,
                                   PingMessage, PongMessage, ProveMessage>;

// ---- From the server -----------------------------------------------------------

using vuzla::RuleSet;
std::string_view RuleSetWord(RuleSet rules);  // "vuzla", "pishti", "zing"
std::optional<RuleSet> RuleSetOfWord(std::string_view word);
RuleSet RuleSetOf(const MatchRules& rules);  // the game's rule set whose row rules plays

// The seat taken: keep Token to take it again on another connection.
struct JoinedMessage {
  std::string Code;
  int Seat = 0;
  std::string Token;
  RuleSet Rules = RuleSet::Vuzla;
  int Players = 4;
  int Target = 0;  // the target chosen for the table
  Strength Computers = Strength::Normal;
  bool operator==(const JoinedMessage&) const = default;
};

// Who sits at a seat.
struct SeatInfo {
  bool Person = false;     // a person holds it (else a computer player)
  bool Connected = false;  // ... and is connected now
  std::string Name;
  bool operator==(const SeatInfo&) const = default;
};

enum class EventType : std::uint8_t {
  Deal,   // a deal was dealt and opened: FirstSeat
  Play,   // Seat played Card, and what it did
  Seats,  // who sits where changed: SeatsNow
  Over,   // the table has played all its matches and closes
  Step,   // one step of the match as the seat may see it: Step
};

// One step of the table. A Step is the match's own event as the receiving seat may
// see it (another seat's hand shows only its count and its face-up cards); the
// other types are seen by every seat alike and close a step: a view follows them.
struct TableEvent {
  EventType Type = EventType::Deal;
  int FirstSeat = 0;                      // Deal
  PlayOutcome Outcome{};                  // Play
  std::vector<SeatInfo> SeatsNow;         // Seats
  vuzla::Event Step{};                    // Step
  bool operator==(const TableEvent&) const;
};

struct EventMessage {
  std::uint64_t Version = 0;
  TableEvent Event;
  bool operator==(const EventMessage&) const = default;
};

// What one seat may see of the table at a version: the seat's own hand, every card
// that has reached the table, the face-up cards of the stock and where they went,
// the counts of the other hands and the stock, and the scores.
struct SeenTable {
  std::uint64_t Version = 0;
  bool Started = false;  // the first deal has been dealt
  SeatView View{};       // Where[] holds, for each card, what the seat knows of it
  int Turn = 0;
  int FirstSeat = 0;
  int HandSize = 6;
  RuleSet Rules = RuleSet::Vuzla;
  bool InPlay = false;  // a card may be played
  bool DealOver = false;
  bool MatchOver = false;
  MatchResult Result = MatchResult::None;
  int BottomCard = 0;  // the face-up bottom card of the stock
  std::array<std::uint8_t, 14> RankSeen{};  // [rank], 1..13
  std::array<int, 2> Bonuses{};             // [team]: bonus captures in the deal
  std::array<int, 2> JackBonuses{};         // [team]: of them, jack by jack
  std::array<std::array<int, 2>, ScoreRows> Score{};  // the deal's score page rows
  std::vector<std::array<int, 2>> History;           // the score page's deal lines
  bool operator==(const SeenTable&) const;
};

struct ViewMessage {
  SeenTable View;
  bool operator==(const ViewMessage&) const = default;
};

enum class ErrorCode : std::uint8_t {
  BadMessage,     // not a message of the protocol
  Version,        // the peer speaks another version
  HelloFirst,     // a message before the hello
  NoSuchTable,    // no table has that code
  TooManyTries,   // too many wrong codes: no more joins from here for a while
  TableFull,      // no free seat
  BadToken,       // the token holds no seat of the table
  NotSeated,      // a move or resync before a seat is taken
  AlreadySeated,  // a second join on one connection
  Refused,        // a move the rules refuse: see Message
  Stale,          // a move made on an old view
  TooFast,        // too many messages in a short time: the connection ends
  TakenOver,      // the seat's token was used on another connection
  Closing,        // the server is closing
  BadProof,       // the signature does not prove the hello's key
};
std::string_view ErrorCodeWord(ErrorCode code);

struct ErrorMessage {
  ErrorCode Code = ErrorCode::BadMessage;
  std::string Message;
  bool operator==(const ErrorMessage&) const = default;
};

using ServerMessage = std::variant<HelloMessage, JoinedMessage, EventMessage, ViewMessage,
                                   ErrorMessage, PingMessage, PongMessage>;

// ---- Encoding and decoding -----------------------------------------------------

// One JSON object, fields in a fixed order.
std::string EncodeClient(const ClientMessage& message);
std::string EncodeServer(const ServerMessage& message);

template <typename Kind>
struct DecodeResult {
  std::optional<Kind> Message;
  std::string Error;  // why it was refused, when it was
};

DecodeResult<ClientMessage> DecodeClient(std::string_view text);
DecodeResult<ServerMessage> DecodeServer(std::string_view text);

// The text a side shows when the peer's hello has another version.
std::string VersionMismatchText(int ours, int theirs);

}  // namespace vuzla::net
