#pragma once
// Whoever decides a seat's card: the person at this screen, a computer player at a
// strength, a person at another table, a replay, a test's script. When the seat's
// turn comes the flow calls Begin, then Step once a frame until Choice has a card. A
// player may decide within Begin (the computer players but Expert), over many frames
// (Expert's search, a slice a frame) or when something outside tells it (a press, a
// message).
//
//   player.Begin(match, seat);           // the turn has come
//   while (!player.Choice()) player.Step();
//   match.Play(seat, *player.Choice());
//
// The match given to Begin is the whole match; a player reads only what its seat may
// see of it.

#include <optional>

#include "rules/Match.h"

namespace vuzla {

class SeatPlayer {
 public:
  virtual ~SeatPlayer() = default;
  // seat is to play in match. A player keeps what it needs: match may change after.
  virtual void Begin(const Match& match, int seat) = 0;
  // One frame's share of the deciding, while Choice has nothing.
  virtual void Step() {}
  // The hand index of the card to play (0 .. HandCount(seat) - 1), once decided.
  virtual std::optional<int> Choice() const = 0;
};

// The whole deciding at once, as the simulator and the searches need it.
inline int DecideAtOnce(SeatPlayer& player, const Match& match, int seat) {
  player.Begin(match, seat);
  std::optional<int> choice = player.Choice();
  while (!choice) {
    player.Step();
    choice = player.Choice();
  }
  return *choice;
}

}  // namespace vuzla
