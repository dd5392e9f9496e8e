// Widening RGB565 pixels to the 32-bit layout of displays.

#include "media/PixelConversion.h"

#include <cstring>

namespace vuzla {
namespace {

// One formula for a single pixel and for a vector of them (each operation works lane by
// lane), in place: a vector passed by value would need a calling convention of its own
// where the processor lacks AVX.
template <typename Pixels>
[[gnu::always_inline]] inline void ExpandRgb565(Pixels& pixels) {
  const Pixels red = pixels >> 11;
  const Pixels green = (pixels >> 5) & 0x3F;
  const Pixels blue = pixels & 0x1F;
  pixels = 0xFF000000u | (red << 3 | red >> 2) << 16 | (green << 2 | green >> 4) << 8 |
           (blue << 3 | blue >> 2);
}

using EightPixels = std::uint16_t __attribute__((vector_size(16)));
using EightExpanded = std::uint32_t __attribute__((vector_size(32)));

}  // namespace

// Eight pixels at a time: one vector operation each where the processor has AVX2, two
// otherwise.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void ExpandRgb565ToXrgb8888(const std::uint16_t* from, std::uint32_t* to, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    EightPixels pixels;
    std::memcpy(&pixels, from + i, sizeof pixels);
    EightExpanded expanded = __builtin_convertvector(pixels, EightExpanded);
    ExpandRgb565(expanded);
    std::memcpy(to + i, &expanded, sizeof expanded);
  }
  for (; i < count; ++i) {
    std::uint32_t pixel = from[i];
    ExpandRgb565(pixel);
    to[i] = pixel;
  }
}

}  // namespace vuzla
