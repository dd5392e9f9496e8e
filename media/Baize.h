#pragma once
// The baize's recipe: green cloth under a lamp's broad pool of light, with felt on it (soft
// blotches, a finer weave and fibres pixel by pixel). The resource builder makes the
// 800 x 600 picture and the light's vector art from it; the sharp painter lays the felt
// over that light at the window's own pixels, the blotches and the weave where the
// 800 x 600 picture has them, the fibres as fine as the screen's pixels. Header only.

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

}  // namespace vuzla::baize
