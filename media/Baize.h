#pragma once
// The baize's recipe: green cloth under a lamp's broad pool of light, with felt on it (soft
// blotches, a finer weave and fibres pixel by pixel). The resource builder makes the
// 800 x 600 picture and the light's vector art from it; the sharp painter lays the felt
// over that light at the window's own pixels, the blotches and the weave where the
// 800 x 600 picture has them, the fibres as fine as the screen's pixels. Header only.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "media/Noise.h"

namespace vuzla::baize {

inline constexpr double Base[3] = {30, 106, 54};  // the cloth's colour, before the light
inline constexpr std::uint32_t Seed = 0x6ba1;

// The light at a distance from the lamp's spot (the middle across, 45 % down), in
// half diagonals of the picture: full in the middle, falling off smoothly to the corners.
inline constexpr double LampX = 0.5;
inline constexpr double LampY = 0.45;
inline double Light(double distance) { return 1.16 - 0.42 * distance * distance; }

// The light at point (x, y) of the 800 x 600 table, also beyond its edges, where the cloth
// goes on to the edges of a window of another shape: the same curve from the same spot,
// never dimmer than Dimmest (which the table's own corners, at 0.71, never reach).
inline constexpr double Dimmest = 0.45;
inline double LightAt(double x, double y) {
  constexpr double Width = 800, Height = 600;
  const double reach = std::hypot(Width / 2, Height / 2);
  return std::max(Dimmest, Light(std::hypot(x - Width * LampX, y - Height * LampY) / reach));
}

// The felt's change of the light at (x, y) in the picture's pixels: blotches about 23
// pixels apart, a weave of about 3, and fibre, the pixel's own draw in [-1, 1).
inline constexpr double BlotchSize = 23;
inline constexpr double BlotchDepth = 0.05;
inline constexpr double WeaveSize = 3.1;
inline constexpr double WeaveDepth = 0.06;
inline constexpr double FibreDepth = 0.05;
inline double Felt(double x, double y, double fibre) {
  return BlotchDepth * (noise::ValueNoise(x, y, BlotchSize, Seed) - 0.5) +
         WeaveDepth * (noise::ValueNoise(x, y, WeaveSize, Seed + 1) - 0.5) + FibreDepth * fibre;
}

// The cloth at pixel (x, y) of the 800 x 600 table's pixels beyond its edges, as the
// table's picture is made: the light, the felt, a dither; the fibre and the dither drawn
// from the pixel's place. 0xFFRRGGBB.
inline std::uint32_t ClothBeyond(int x, int y) {
  const double fibre = 2 * noise::LatticeValue(x, y, Seed + 2) - 1;
  const double dither = noise::LatticeValue(x, y, Seed + 3) - noise::LatticeValue(x, y, Seed + 4);
  const double shade = LightAt(x, y) * (1 + Felt(x, y, fibre));
  const auto channel = [&](int c) {
    return static_cast<std::uint32_t>(std::clamp(static_cast<int>(std::lround(Base[c] * shade + dither)), 0, 255));
  };
  return 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
}

}  // namespace vuzla::baize
