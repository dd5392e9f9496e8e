#pragma once
// The one way out of the engine: randomness, time, sound and the guard message.
// The game plugs in the real clock, the sound layer and a message box; tests and
// the simulator plug in a seeded generator, a manual clock and a recorder.

#include <cstdint>
#include <optional>
#include <string>

namespace vuzla {

// The sound slots, in the order the loader fills them.
enum class SoundSlot { CardFlip, CardFlip2, CardFlip3, Sign1, Sign2, Sign3, Shuffle, Intro,
                       WinGame, LoseGame, Bonus };
inline constexpr int SoundSlotCount = 11;

class Services {
 public:
  virtual ~Services() = default;
  virtual double RandomUnit() = 0;              // uniform in [0, 1)
  virtual std::uint32_t TickCount() = 0;         // monotonic milliseconds
  virtual void PlayWave(SoundSlot slot) = 0;     // play once
  virtual void ShowMessage(const std::string& text) = 0;  // "Error in Shuffle"
  // A deal's draws are about to begin. A generator that deals each deal from a seed of
  // its own says which: its state is then that of a generator fresh from the seed, so
  // the seed deals the deal again. Nothing from one that does not.
  virtual std::optional<std::uint64_t> BeginDealDraws() { return std::nullopt; }
};

}  // namespace vuzla
