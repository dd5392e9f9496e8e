#pragma once
// No work while nothing can change. Between two frames the loop asks the table when it
// can next change without new input, and the gate decides whether this pass composes
// and presents a frame or sleeps until the next input or timed event (the end of a
// timed wait, the clock's next minute).

#include <cstdint>
#include <optional>

#include "app/TablePainter.h"
#include "match/Game.h"

namespace vuzla {

// When the table, left alone, next changes.
struct TableWake {
  bool EveryFrame = true;             // something moves or is about to: step every frame
  std::optional<std::uint32_t> AtTick;  // else, at this tick count (a timed wait ends)
  // Neither: only input can change it (the human's turn, the score page, the pause).
};

// What the next frame of the engine can change. Only a state in which a step provably
// changes nothing is quiet: the human to play with nothing in flight, the score page,
// the player's pause; a timed wait ends at its tick. Everything else steps every frame.
TableWake NextTableChange(const Game& game, bool paused);

// The moment a pass of the loop looks at.
struct LoopMoment {
  std::uint32_t Tick = 0;     // the engine's tick count, in ms
  ClockTime Clock;            // what the table clock shows now
  int MsToNextMinute = 60000;  // until the clock's next minute
};

class FrameGate {
 public:
  // Whether this pass must compose and present a frame: an input or window event came,
  // the table moves, a timed event is due, the clock's minute changed, or no frame was
  // shown yet.
  bool FrameDue(const TableWake& wake, bool eventsSeen, const LoopMoment& now) const;
  // A frame was composed at `now`: its clock is what the window shows.
  void FrameRan(const LoopMoment& now);
  // No frame due: how long the loop may sleep, in ms, before the next timed event (it
  // wakes earlier for input).
  int SleepMs(const TableWake& wake, const LoopMoment& now) const;

 private:
  std::optional<ClockTime> shownClock_;
};

}  // namespace vuzla
