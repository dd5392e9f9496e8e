/*
 * Answers the engine's calls for chance, time, sound and messages, keeping the random generator
 * tied to a seed that BeginDealDraws hands back for each deal.
 */
#include "app/GameServices.h"

#include <utility>

#include "app/GameMedia.h"

namespace vuzla {

std::uint64_t SeedFromTimeOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  // Folds the high half onto the low one, so that both affect the 32 bits kept.
  return (ns ^ (ns >> 32)) & 0xFFFFFFFFULL;
}

GameServices::GameServices(std::uint64_t seed, Sound& sounds, MessageBox showMessage)
    : random_(seed), seed_(seed), sounds_(sounds), showMessage_(std::move(showMessage)) {}

std::optional<std::uint64_t> GameServices::BeginDealDraws() {
  if (nextDealSeed_ < dealSeeds_.size()) {
    seed_ = dealSeeds_[nextDealSeed_++];
    random_ = Random(seed_);
  } else if (random_.Save() != Random(seed_).Save()) {
    // The state no longer matches a fresh Random(seed_), so something was drawn since seeding.
    seed_ = random_.Next() >> 32;
    random_ = Random(seed_);
  }
  return seed_;
}

void GameServices::DealFromSeeds(std::vector<std::uint64_t> seeds) {
  dealSeeds_ = std::move(seeds);
  nextDealSeed_ = 0;
}

std::uint32_t GameServices::TickCount() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  // The count wraps round to 0 after 2^32 milliseconds, about 49.7 days.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void GameServices::PlayWave(SoundSlot slot) { sounds_.PlayWave(SlotNumber(slot), false); }

void GameServices::ShowMessage(const std::string& text) {
  if (showMessage_) showMessage_(text);
}

}  // namespace vuzla
