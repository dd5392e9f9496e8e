#pragma once
// The engine's way out in the real game: the program's one random generator, the
// monotonic clock, the sound slots and the message box.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "media/Sound.h"
#include "rules/Random.h"
#include "rules/Services.h"

namespace vuzla {

// A seed from the time of day, different from one start to the next.
std::uint64_t SeedFromTimeOfDay();

class GameServices : public Services {
 public:
  using MessageBox = std::function<void(const std::string& text)>;

  GameServices(std::uint64_t seed, Sound& sounds, MessageBox showMessage);

  double RandomUnit() override { return random_.Unit(); }
  // Milliseconds since this object was made.
  std::uint32_t TickCount() override;
  void PlayWave(SoundSlot slot) override;
  void ShowMessage(const std::string& text) override;
  Random& Generator() { return random_; }

 private:
  Random random_;
  Sound& sounds_;
  MessageBox showMessage_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace vuzla
