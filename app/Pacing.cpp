/*
 * Works out when the table can next change by itself and, from that, whether a frame is due or how
 * long the loop may sleep. FrameRan must follow each composed frame, since FrameDue compares the
 * clock it stored with the present one.
 */
#include "app/Pacing.h"

#include <algorithm>

namespace vuzla {

namespace {
constexpr TableWake OnInputOnly{.EveryFrame = false, .AtTick = std::nullopt};
}  // namespace

TableWake NextTableChange(const Game& game, bool paused) {
  if (paused) return OnInputOnly;
  const TableModel& t = game.table();
  // The step after WaitStart + WaitLength ends a timed wait (see MatchStep).
  if (t.Waiting) return {.EveryFrame = false, .AtTick = t.WaitStart + t.WaitLength + 1};
  switch (t.GameState) {
    case GameState::EndOfMatch:
      return OnInputOnly;
    case GameState::NormalPlay:
      if (t.AwaitingHuman && !t.HumanChose && !game.AnyCardMoving()) return OnInputOnly;
      return {};
    default:
      return {};
  }
}

namespace {

// Wrap-safe: whether tick a lies at or after tick b.
bool AtOrAfter(std::uint32_t a, std::uint32_t b) {
  // The unsigned difference wraps, so its sign holds for ticks less than 2^31 apart: a = 5 and b =
  // 0xFFFFFFFB give 10, so a is later.
  return static_cast<std::int32_t>(a - b) >= 0;
}

bool SameClock(const ClockTime& a, const ClockTime& b) {
  return a.Hour == b.Hour && a.Minute == b.Minute;
}

}  // namespace

bool FrameGate::FrameDue(const TableWake& wake, bool eventsSeen, const LoopMoment& now) const {
  if (eventsSeen || wake.EveryFrame || !shownClock_) return true;
  if (!SameClock(*shownClock_, now.Clock)) return true;
  return wake.AtTick && AtOrAfter(now.Tick, *wake.AtTick);
}

void FrameGate::FrameRan(const LoopMoment& now) { shownClock_ = now.Clock; }

int FrameGate::SleepMs(const TableWake& wake, const LoopMoment& now) const {
  int sleep = std::max(now.MsToNextMinute, 1);
  if (wake.AtTick) {
    // Negative once the tick has passed; the sleep is then 1 ms.
    const auto left = static_cast<std::int32_t>(*wake.AtTick - now.Tick);
    sleep = std::min(sleep, std::max(left, 1));
  }
  return sleep;
}

}  // namespace vuzla
