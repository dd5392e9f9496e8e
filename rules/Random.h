#pragma once
// A small deterministic generator, the same on every machine: xoshiro256**
// seeded through splitmix64. The game seeds it from the time of day; tests and the
// simulator seed it from a number so that every deal can be replayed.

#include <array>
#include <cstdint>
#include <type_traits>

namespace vuzla {

class Random {
 public:
  explicit Random(std::uint64_t seed) {
    for (std::uint64_t& word : state_) word = SplitMix(seed);
  }

  std::uint64_t Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
  }

  // The generator's whole state, to be kept and given back: the draws then go on as
  // they would have.
  using State = std::array<std::uint64_t, 4>;
  State Save() const { return {state_[0], state_[1], state_[2], state_[3]}; }
  void Restore(const State& state) {
    for (int i = 0; i < 4; ++i) state_[i] = state[std::size_t(i)];
  }

  // Uniform in [0, 1): the top 53 bits of the next word.
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t state_[4];
};

// A borrowed source of uniform values in [0, 1): anything callable as double(),
// such as a lambda over Services::RandomUnit or over a Random of one's own.
// It does not own what it refers to and must not outlive it.
class UnitSource {
 public:
  // Not for a UnitSource itself, which is copied as it is: wrapping it would refer to
  // the copy's source, however short-lived.
  template <typename Draw>
    requires(!std::is_same_v<std::remove_cv_t<Draw>, UnitSource>)
  UnitSource(Draw& draw)  // NOLINT: implicit on purpose, like a function reference
      : object_(&draw), call_([](void* object) { return (*static_cast<Draw*>(object))(); }) {}

  double operator()() const { return call_(object_); }

 private:
  void* object_;
  double (*call_)(void*);
};

}  // namespace vuzla
