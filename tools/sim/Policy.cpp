#include "tools/sim/Policy.h"

#include "rules/AtStrength.h"

namespace vuzla::sim {

namespace {

// A random card of the hand, one draw a choice.
class RandomCard final : public SeatPlayer {
 public:
  explicit RandomCard(Random& random) : random_(random) {}
  void Begin(const Match& match, int seat) override {
    choice_ = static_cast<int>(random_.Unit() * match.HandCount(seat));
  }
  std::optional<int> Choice() const override { return choice_; }

 private:
  Random& random_;
  std::optional<int> choice_;
};

// A computer player that takes every draw from one generator, the engine's as its own.
class OneGeneratorPlayer final : public SeatPlayer {
 public:
  OneGeneratorPlayer(Strength strength, Random& random)
      : units_{random}, player_(MakeComputerSeat(strength, units_, random)) {}
  void Begin(const Match& match, int seat) override { player_->Begin(match, seat); }
  void Step() override { player_->Step(); }
  std::optional<int> Choice() const override { return player_->Choice(); }

 private:
  UnitsOf units_;
  std::unique_ptr<SeatPlayer> player_;
};

}  // namespace

std::unique_ptr<SeatPlayer> MakeHumanPolicy(const SimOptions& options, Random& policy) {
  if (options.We) return std::make_unique<OneGeneratorPlayer>(*options.We, policy);
  if (options.Human == HumanPolicy::Random) return std::make_unique<RandomCard>(policy);
  return std::make_unique<OneGeneratorPlayer>(Strength::Normal, policy);  // ChooseCard
}

}  // namespace vuzla::sim
