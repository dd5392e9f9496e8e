#pragma once
// Services for tests: a seeded generator (with values that can be queued in front
// of it), a manual clock and a recorder of sounds and messages.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/Random.h"
#include "rules/Services.h"

namespace vuzla::testing {

class TestServices final : public Services {
 public:
  explicit TestServices(std::uint64_t seed = 1) : random_(seed) {}

  double RandomUnit() override {
    ++draws;
    if (!queued.empty()) {
      const double value = queued.front();
      queued.pop_front();
      return value;
    }
    return random_.Unit();
  }
  std::uint32_t TickCount() override { return now; }
  void PlayWave(SoundSlot slot) override { sounds.push_back(slot); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  std::deque<double> queued;  // returned by RandomUnit before the generator's values
  int draws = 0;
  std::uint32_t now = 0;
  std::vector<SoundSlot> sounds;
  std::vector<std::string> messages;

 private:
  Random random_;
};

// A scripted source of uniform values for the rules' own routines; counts draws.
// A routine that wants more values than the script holds fails the test.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<double> values) : values_(std::move(values)) {}
  double operator()() {
    if (used_ == values_.size()) throw std::out_of_range("more random draws than scripted");
    return values_[used_++];
  }
  std::size_t used() const { return used_; }

 private:
  std::vector<double> values_;
  std::size_t used_ = 0;
};

// Card ids by rank (1 ace .. 13 king) and suit (0 clubs, 1 diamonds, 2 hearts, 3 spades).
constexpr int CardId(int rank, int suit) { return 4 * (rank - 1) + suit; }
constexpr int Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;

}  // namespace vuzla::testing
