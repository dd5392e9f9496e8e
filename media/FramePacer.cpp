// The pace of presentations and the frame-rate figure.

#include "media/FramePacer.h"

#include <cerrno>
#include <ctime>

namespace vuzla {

float FrameRateMeter::Next(const std::function<float()>& timeOfDay) {
  ++Count;
  if (Count >= 30) {
    NowTime = timeOfDay();
    if (NowTime != LastTime) {
      const float elapsed = timeOfDay() - LastTime;
      // At midnight the clock runs back to 0: keep the last figure, start again from now.
      if (elapsed > 0) Rate = static_cast<float>(Count) / elapsed;
      LastTime = timeOfDay();
      Count = 0;
    }
  }
  return Rate;
}

float TimeOfDaySeconds() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

namespace {

// Sleeps until the moment itself: an absolute deadline does not drift by the time spent
// getting to sleep, and the kernel wakes the thread within its timer slack (50 us by
// default), far inside a frame. steady_clock is CLOCK_MONOTONIC on Linux.
void WaitUntil(FramePacer::Clock::time_point moment) {
  const auto sinceBoot = moment.time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceBoot);
  const timespec deadline{
      .tv_sec = static_cast<std::time_t>(seconds.count()),
      .tv_nsec = static_cast<long>(std::chrono::nanoseconds(sinceBoot - seconds).count())};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

}  // namespace

void FramePacer::Wait() {
  const auto now = Clock::now();
  if (started_ && vsync_ && now >= lastFrame_ + FramePeriod / 2) {
    lastFrame_ = now;  // the presentation waited for the refresh
    return;
  }
  const auto due = lastFrame_ + FramePeriod;
  if (!started_ || now >= due + FramePeriod) {
    started_ = true;
    lastFrame_ = now;
    return;
  }
  WaitUntil(due);
  lastFrame_ = due;
}

}  // namespace vuzla
