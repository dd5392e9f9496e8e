#pragma once
// The pace of presentations, 60 frames a second, and the frame-rate figure.

#include <chrono>
#include <functional>

namespace vuzla {

// The frame-rate figure, measured once per 30 frames from the time of day.
struct FrameRateMeter {
  int Count = 0;
  float LastTime = 0;
  float NowTime = 0;
  float Rate = 0;

  // One frame; timeOfDay gives seconds since midnight. Returns the rate of the last
  // measurement (0 before the first). While 30 frames fall within one tick of the clock,
  // the measurement is retried on every further frame, so Count never runs away.
  float Next(const std::function<float()>& timeOfDay);
};

// Seconds since local midnight, as the frame-rate figure reads them.
float TimeOfDaySeconds();

// Keeps presentations 1/60 s apart without spinning a core: it sleeps until the next
// frame's moment on the schedule. Behind schedule by more than a frame, it starts a new
// schedule instead of rushing to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration FramePeriod =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));

  // With vsync at 60 Hz the presentation itself keeps time; the pacer then only waits
  // when a presentation came back much too early (a hidden window does not wait for
  // the refresh).
  void SetVsync(bool vsync) { vsync_ = vsync; }
  bool Vsync() const { return vsync_; }

  // Called once per presented frame, after the presentation.
  void Wait();

 private:
  bool vsync_ = false;
  bool started_ = false;
  Clock::time_point lastFrame_{};
};

}  // namespace vuzla
