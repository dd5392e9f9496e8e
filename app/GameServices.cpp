#include "app/GameServices.h"

#include <utility>

#include "app/GameMedia.h"

namespace vuzla {

std::uint64_t SeedFromTimeOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

GameServices::GameServices(std::uint64_t seed, Sound& sounds, MessageBox showMessage)
    : random_(seed), sounds_(sounds), showMessage_(std::move(showMessage)) {}

std::uint32_t GameServices::TickCount() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void GameServices::PlayWave(SoundSlot slot) { sounds_.PlayWave(SlotNumber(slot), false); }

void GameServices::ShowMessage(const std::string& text) {
  if (showMessage_) showMessage_(text);
}

}  // namespace vuzla
