// Widening the back buffer's RGB565 pixels for the display.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "media/PixelConversion.h"
#include "media/Surface.h"

namespace vuzla {
namespace {

// Each channel spread evenly over 0 to 255, so that full intensity stays full (white
// stays white, the cloth's greens keep their steps), the unused byte 0xFF.
TEST(PixelWidening, SpreadsEveryChannelEvenlyOverTheFullRange) {
  std::vector<std::uint16_t> every(65536);
  for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<std::uint16_t>(i);
  std::vector<std::uint32_t> widened(every.size());
  ExpandRgb565ToXrgb8888(every.data(), widened.data(), static_cast<int>(every.size()));
  struct Channel {
    int shift565, max, shift8;
  };
  for (std::size_t i = 0; i < every.size(); ++i) {
    ASSERT_EQ(widened[i] >> 24, 0xFFu) << "pixel value " << i;
    for (const Channel c : {Channel{11, 31, 16}, Channel{5, 63, 8}, Channel{0, 31, 0}}) {
      const double exact = static_cast<double>((i >> c.shift565) & c.max) * 255.0 / c.max;
      ASSERT_NEAR((widened[i] >> c.shift8) & 0xFF, exact, 0.75) << "pixel value " << i;
    }
  }
  for (const auto& [pixel, expected] : {std::pair<std::uint16_t, std::uint32_t>{0x0000, 0xFF000000},
                                        {0xFFFF, 0xFFFFFFFF},
                                        {Rgb565RedMask, 0xFFFF0000},
                                        {Rgb565GreenMask, 0xFF00FF00},
                                        {Rgb565BlueMask, 0xFF0000FF},
                                        {MagentaKey, 0xFFFF00FF}}) {
    EXPECT_EQ(widened[pixel], expected) << "pixel value " << pixel;
  }
}

// Rows of any length from any start: the blocks of eight and the pixels after them.
TEST(PixelWidening, WritesExactlyTheRow) {
  std::vector<std::uint16_t> pixels(64);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint16_t>(0x0841 * i);
  for (const auto& [start, count] : {std::pair{0, 64}, {3, 13}, {1, 7}, {5, 8}, {9, 0}}) {
    std::vector<std::uint32_t> row(static_cast<std::size_t>(count) + 1, 0xDEADBEEF);
    ExpandRgb565ToXrgb8888(pixels.data() + start, row.data(), count);
    for (int i = 0; i < count; ++i) {
      std::uint32_t alone = 0;
      ExpandRgb565ToXrgb8888(&pixels[start + i], &alone, 1);
      EXPECT_EQ(row[i], alone) << "pixel " << i << " of a row of " << count;
    }
    EXPECT_EQ(row[count], 0xDEADBEEF) << "written past a row of " << count;
  }
}

}  // namespace
}  // namespace vuzla
