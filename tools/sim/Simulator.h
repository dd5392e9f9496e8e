#pragma once
// Whole matches played headless through the game's own frame calls, one call of
// each per frame, with a manual clock that advances 1000/60 ms a frame so that
// every timed wait lasts as long as in play. The human's seat is the game's local
// seat, pressed like a player would press it on the card that a seat player of
// the policy chooses (tools/sim/Policy.h); the other seats are the game's computer
// seat players.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "match/Game.h"
#include "rules/Random.h"
#include "rules/SeatPlayer.h"
#include "rules/Services.h"
#include "tools/sim/Options.h"
#include "tools/sim/Reports.h"

namespace vuzla::sim {

// The services of a headless run: a seeded generator, a manual clock, silence.
class SimServices final : public Services {
 public:
  explicit SimServices(std::uint64_t seed) : random_(seed) {}
  double RandomUnit() override { return random_.Unit(); }
  std::uint32_t TickCount() override { return now_; }
  void PlayWave(SoundSlot) override {}
  void ShowMessage(const std::string& text) override;
  void SetNow(std::uint32_t now) { now_ = now; }

 private:
  Random random_;
  std::uint32_t now_ = 0;
};

inline constexpr long DealFrameLimit = 100000;

class Simulator {
 public:
  explicit Simulator(const SimOptions& options);

  // One frame: the policy's button, HandleClick, MatchStep, LaunchClickedCard,
  // then the clock moves on. On a finished deal the button starts the next one.
  void RunFrame();

  // Plays the next deal to its end (starting it with a click when the previous one
  // is over). Returns nothing when it does not end within DealFrameLimit frames.
  std::optional<DealRecord> PlayDeal();

  const Game& game() const { return game_; }
  Game& game() { return game_; }
  long TotalFrames() const { return totalFrames_; }

 private:
  // The point a player would press to play slot i of the human's hand: inside its
  // box and outside the boxes of the visible slots above it.
  void HumanPress(int& x, int& y, bool& press);
  int ChooseHumanOrdinal();

  SimOptions options_;
  Settings settings_;
  SimServices services_;
  Random policyRandom_;  // the policy's own draws, so the engine's sequence is its own
  std::unique_ptr<SeatPlayer> policy_;
  Game game_;
  double clockMs_ = 0.0;
  long totalFrames_ = 0;
  int match_ = 1;
  int dealInMatch_ = 0;
};

}  // namespace vuzla::sim
