#pragma once
// Deterministic noise: a small seeded generator for sequences (the builder's sounds, the
// felt's fibres) and a hash-based value noise for pictures, so that the same sources always
// give the same bytes. Header only: the resource builder and the sharp painter share it.

#include <cmath>
#include <cstdint>

namespace vuzla::noise {

// SplitMix64: tiny, fast and well mixed; one seed gives one sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double Signed() { return 2.0 * Unit() - 1.0; }                          // [-1, 1)
    // Triangular noise in (-1, 1): the sum of two uniform values, the usual dither shape.
    double Triangular() { return Unit() - Unit(); }

private:
    std::uint64_t state_;
};

// A value in [0, 1) fixed by the lattice point and the seed.
inline double LatticeValue(int x, int y, std::uint32_t seed)
{
    std::uint64_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343ull ^
                      static_cast<std::uint32_t>(y) * 0xD8163841ull ^ seed * 0xCB1AB31Full;
    return static_cast<double>(Random(h).Next() >> 11) * 0x1.0p-53;
}

// Smooth value noise in [0, 1) with features about `scale` pixels apart.
inline double ValueNoise(double x, double y, double scale, std::uint32_t seed)
{
    const double u = x / scale, v = y / scale;
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    auto fade = [](double t) { return t * t * (3 - 2 * t); };
    const double fx = fade(u - x0), fy = fade(v - y0);
    auto mix = [](double a, double b, double t) { return a + (b - a) * t; };
    return mix(mix(LatticeValue(x0, y0, seed), LatticeValue(x0 + 1, y0, seed), fx),
               mix(LatticeValue(x0, y0 + 1, seed), LatticeValue(x0 + 1, y0 + 1, seed), fx), fy);
}

}  // namespace vuzla::noise
