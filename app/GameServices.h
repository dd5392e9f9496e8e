#pragma once
// The engine's way out in the real game: the program's one random generator, the
// monotonic clock, the sound slots and the message box.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "media/Sound.h"
#include "rules/Random.h"
#include "rules/Services.h"

namespace vuzla {

// A seed from the time of day, different from one start to the next; 32 bits, so that
// the first deal's number is as short as the others'.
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
  // Each deal is dealt from a seed of its own: the seed the generator was made with
  // while it is untouched, else a new one of 32 bits drawn from it, which the
  // generator then starts from.
  std::optional<std::uint64_t> BeginDealDraws() override;
  // The deals to come are dealt from these seeds, in order (a match played again);
  // after them, as above.
  void DealFromSeeds(std::vector<std::uint64_t> seeds);

 private:
  Random random_;
  std::uint64_t seed_;
  std::vector<std::uint64_t> dealSeeds_;
  std::size_t nextDealSeed_ = 0;
  Sound& sounds_;
  MessageBox showMessage_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace vuzla
