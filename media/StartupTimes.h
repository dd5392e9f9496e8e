#pragma once
// With VUZLA_STARTUP_TIMES set, each step of the start-up prints the wall-clock time it
// was reached (milliseconds since the epoch) to standard error, for measuring the way to
// the first frame from outside.

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vuzla {

inline void NoteStartupStep(const char* step) {
  static const bool on = [] {
    const char* value = std::getenv("VUZLA_STARTUP_TIMES");
    return value != nullptr && *value != '\0';
  }();
  if (!on) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "vuzla start-up %lld.%03ld %s\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000000,
               step);
}

}  // namespace vuzla
