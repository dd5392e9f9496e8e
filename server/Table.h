#pragma once
// One table: the match, its seats and who holds them. The table decides every play
// on its Match and tells each seat only what that seat may see. It knows nothing of
// sockets: a seat's person is reached through a SeatPeer, and the table is driven
// by calls made one after the other (the server makes them on the table's strand).
//
//   Table table("K7QM2X", options, record);
//   const auto seat = table.Join(join, "Ana", peer, now);  // the seat, or the refusal
//   table.Move(seat, move, now);   // refused with an ErrorMessage, or played and told
//   table.Tick(now);               // seats left past the grace period go to the computer

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "net/Protocol.h"
#include "rules/Events.h"
#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/SeatPlayer.h"
#include "rules/Strength.h"

namespace vuzla::server {

using Clock = std::chrono::steady_clock;

// The person at a seat, as far as the table reaches them.
class SeatPeer {
 public:
  virtual ~SeatPeer() = default;
  // One message, already encoded; the same text may go to several peers.
  virtual void Deliver(std::shared_ptr<const std::string> text) = 0;
  // The table is done with this peer (its seat was taken on another connection).
  virtual void Dismiss(const net::ErrorMessage& why) = 0;
};

struct TableOptions {
  MatchRules Rules{};
  Strength Computers = Strength::Normal;  // the computer players of the empty seats
  std::uint64_t Seed = 1;
  int People = 1;   // the table deals once this many people have taken seats
  int Matches = 0;  // matches to play before the table closes; 0: no end
  // A person's seat waits this long for them to come back before a computer player
  // plays it; they get it back when they return.
  Clock::duration Grace = std::chrono::seconds(20);
  std::size_t EventsKept = 64;  // events a returning client may get instead of its view
};

// The rules of a rule set's word, with its own default target when target is 0.
MatchRules RulesOf(net::RuleSet rules, int players, int target);

// What seat may see of match, at version.
net::SeenTable SeenTableOf(const Match& match, int seat, std::uint64_t version, bool started);

// What a finished deal's record line says, in the simulator's form (frames 0).
std::string DealLine(const Match& match, int matchNumber, int dealNumber, int firstSeat, int target);

class Table {
 public:
  // record, when given, gets each play and each finished deal as one JSON line, and a
  // line when a computer player takes an absent person's seat and when they take it
  // back, with the hand they are given.
  using RecordSink = std::function<void(const std::string& line)>;
  Table(std::string code, const TableOptions& options, RecordSink record = {});

  const std::string& Code() const { return code_; }

  // Takes a seat for the connection of peer, which is sent the JoinedMessage and
  // the seat's view; the seat, or the refusal.
  std::variant<int, net::ErrorMessage> Join(const net::JoinMessage& join, const std::string& name,
                                            const std::shared_ptr<SeatPeer>& peer, Clock::time_point now);
  // The connection of peer at seat has ended: the seat waits out the grace period.
  void Leave(int seat, const SeatPeer* peer, Clock::time_point now);
  // Plays the move of seat's person; an ErrorMessage when it is refused, and then
  // nothing has changed.
  std::optional<net::ErrorMessage> Move(int seat, const net::MoveMessage& move, Clock::time_point now);
  // Sends seat what it missed since last: the events, or its view when they are no
  // longer kept; always its view at the end.
  void Resync(int seat, std::uint64_t last);
  // Seats whose person has been gone past the grace period are played by the computer.
  void Tick(Clock::time_point now);
  // Whether a computer player is deciding its card slice by slice (Expert's search):
  // the table waits for Think to be called until it has. Each slice is short, so that
  // the thread that drives the table serves the connections and other tables between.
  bool Thinking() const { return thinker_ != nullptr; }
  // One slice of the deciding; the card is played once decided.
  void Think(Clock::time_point now);

  // Plays whole matches with the computer players in every seat until the table's
  // matches are played (at least one), as the game plays a match of its own: seat 0
  // draws from a generator of its own (PolicySeed) and the engine gives the motion
  // its draws between the rules' own, so that every deal comes out as in the game.
  void PlayComputersOnly();

  // The whole table as bytes, for a store that keeps it while it is played: the match,
  // the generators, the seats (their tokens' digests, never the tokens), the version
  // and the kept events. Restore makes the table again from them, on any server: its
  // people are taken as gone since now, so they have the grace period to come back.
  std::string Snapshot() const;
  static std::optional<Table> Restore(std::string code, std::string_view snapshot, Clock::time_point now,
                                      RecordSink record = {});

  // Called as each match ends, with the match and whether a person held every seat
  // as it began: a match a computer player began in is not rated.
  std::function<void(const Match& match, bool peopleBegan)> OnMatchOver;

  bool Closed() const { return closed_; }
  std::uint64_t Version() const { return version_; }
  const Match& match() const { return match_; }
  int MatchesPlayed() const { return matchesPlayed_; }
  // The seats of the table no person has taken.
  int FreeSeats() const;
  // Whether seat is held by a person who is connected.
  bool Connected(int seat) const { return seats_[static_cast<std::size_t>(seat)].Connected; }

 private:
  struct Seat {
    bool Person = false;
    std::string Name;
    std::string TokenDigest;  // the token itself is only ever the seat holder's
    std::weak_ptr<SeatPeer> Peer;
    bool Connected = false;
    Clock::time_point LeftAt{};
    bool ComputerTook = false;  // a computer player plays it until its person is back
  };

  bool ComputerPlays(int seat, Clock::time_point now) const;
  bool AnyoneConnected() const;
  // Deals, and lets the computer players play, until a person is to play or the
  // table is closed.
  void Advance(Clock::time_point now);
  void StartDeal();
  // Draws the count the game's motion takes from the engine, when the table plays as
  // the game.
  void SkipDraws(int count);
  void PlayComputer(int seat, int index);
  // Records, tells and scores a play made on the match.
  void Played(const PlayOutcome& outcome);
  void EndOfDeal();
  void Publish(const net::TableEvent& event);
  // Each of the match's events, as each seat may see it, one version each; then
  // clears the list.
  void PublishSteps(EventList& events);
  std::shared_ptr<const std::string> StepText(std::uint64_t version, const Event& event, int seat) const;
  void SendView(int seat);
  void SendTo(int seat, std::shared_ptr<const std::string> text);
  net::TableEvent SeatsEvent() const;
  void Record(const std::string& line);

  std::string code_;
  TableOptions options_;
  RecordSink record_;
  Match match_;
  Random engine_;      // the deals' draws and those of the Normal computer player
  Random strengths_;   // the other strengths' own draws
  Random policy_;      // seat 0's draws, at a table of computers alone
  bool asGame_ = false;  // the engine's draws are those of the game's own match
  std::array<Seat, MaxSeats> seats_{};
  bool started_ = false;
  bool closed_ = false;
  std::uint64_t version_ = 0;
  // The last events, kept for resyncs: the text every seat is sent, or the match's
  // event, which each seat is sent as it may see it.
  struct Kept {
    std::uint64_t Version = 0;
    std::shared_ptr<const std::string> Text;
    Event Step{};
  };
  std::deque<Kept> events_;
  std::unique_ptr<SeatPlayer> thinker_;  // the computer player deciding, over slices
  int matchNumber_ = 1;
  int dealNumber_ = 0;
  int dealTarget_ = 0;
  int matchesPlayed_ = 0;
  bool peopleBegan_ = false;  // a person held every seat as this match began
};

}  // namespace vuzla::server
