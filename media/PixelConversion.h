#pragma once
// Pixels of the back buffer in the format displays work in.

#include <cstdint>

namespace vuzla {

// One row of RGB565 pixels in the 32-bit layout of most displays (blue in the lowest
// byte, then green, red, and 0xFF): each channel widened to 8 bits by repeating its top
// bits below it, so that black stays 0 and full intensity becomes 255.
void ExpandRgb565ToXrgb8888(const std::uint16_t* from, std::uint32_t* to, int count);

}  // namespace vuzla
