// The canvas's drawing against the plain rule it speeds up: per pixel, transparent left
// alone, opaque copied, anything between blended "over" in premultiplied channels.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "media/ScaledCanvas.h"

namespace vuzla {
namespace {

std::uint32_t OverOnePixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t alpha = s >> 24;
  if (alpha == 0) return d;
  if (alpha == 255) return s;
  // below * (1 - alpha), divided by 255 the quick way the canvas has always divided.
  const auto channel = [&](int shift) {
    const std::uint32_t kept = ((d >> shift) & 0xFF) * (255 - alpha);
    return ((s >> shift) & 0xFF) + ((kept + 128 + (kept >> 8)) >> 8);
  };
  return 0xFF000000u | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// Premultiplied: no channel above the alpha.
std::uint32_t Premultiplied(std::uint32_t alpha, std::mt19937& random) {
  std::uniform_int_distribution<std::uint32_t> below(0, alpha);
  return alpha << 24 | below(random) << 16 | below(random) << 8 | below(random);
}

// Rows as drawn pictures have them: runs of transparent, opaque and partly transparent
// pixels of every length, opaque stretches long and short, edges one pixel wide.
ArgbImage MixedImage(int width, int height, std::mt19937& random) {
  ArgbImage image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_int_distribution<int> length(1, 40);
  std::uniform_int_distribution<std::uint32_t> partial(1, 254);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width;) {
      const int k = kind(random);
      for (int n = length(random); n > 0 && x < width; --n, ++x) {
        const std::uint32_t alpha = k == 0 ? 0 : k == 1 ? 255 : partial(random);
        image.Pixels[static_cast<std::size_t>(y) * width + x] = Premultiplied(alpha, random);
      }
    }
  }
  return image;
}

// The canvas of a window whose picture's place is the whole window (800 x 600 x s).
struct Window {
  Window(int width, int height, std::mt19937& random) : pixels(static_cast<std::size_t>(width) * height) {
    for (std::uint32_t& p : pixels) p = static_cast<std::uint32_t>(random());
    canvas.Attach(pixels.data(), width * 4, width, height);
  }
  std::vector<std::uint32_t> pixels;
  ScaledCanvas canvas;
};

TEST(ScaledCanvas, DrawsEveryPixelAsTheRuleOfOnePixelAtATime) {
  std::mt19937 random(14);
  struct Case {
    int x, y;  // the image's place, in 800 x 600 coordinates
    Rect clip;
  };
  for (const Case& c : {Case{10, 20, {0, 0, 1600, 1200}}, Case{-30, -7, {0, 0, 1600, 1200}},
                        Case{700, 550, {0, 0, 1600, 1200}}, Case{100, 100, {213, 190, 347, 333}},
                        Case{100, 100, {0, 0, 1600, 1}}}) {
    Window drawn(1600, 1200, random);
    std::vector<std::uint32_t> expected = drawn.pixels;
    const ArgbImage image = MixedImage(301, 77, random);
    drawn.canvas.SetClip(c.clip);
    drawn.canvas.Draw(image, c.x, c.y);
    drawn.canvas.Draw(image, c.x, c.y + 10);  // the spans made once serve again
    for (const int dy : {0, 10}) {
      const int left = drawn.canvas.WindowX(c.x);
      const int top = drawn.canvas.WindowY(c.y + dy);
      for (int y = std::max(top, c.clip.top); y < std::min(top + image.Height, c.clip.bottom); ++y)
        for (int x = std::max(left, c.clip.left); x < std::min(left + image.Width, c.clip.right); ++x) {
          std::uint32_t& d = expected[static_cast<std::size_t>(y) * 1600 + x];
          d = OverOnePixel(image.At(x - left, y - top), d);
        }
    }
    int wrong = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (drawn.pixels[i] != expected[i] && ++wrong <= 5)
        ADD_FAILURE() << "at (" << i % 1600 << ", " << i / 1600 << ") drawn " << std::hex << drawn.pixels[i]
                      << ", expected " << expected[i] << " (image at " << std::dec << c.x << ", " << c.y << ")";
    }
  }
}

TEST(ScaledCanvas, BlendsRowsOfAnyLengthExactly) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> alpha(1, 255);
  for (const int count : {0, 1, 7, 8, 9, 31, 100}) {
    std::vector<std::uint32_t> from(static_cast<std::size_t>(count));
    std::vector<std::uint32_t> to(static_cast<std::size_t>(count) + 1);
    for (std::uint32_t& p : from) p = Premultiplied(alpha(random), random);
    for (std::uint32_t& p : to) p = static_cast<std::uint32_t>(random());
    std::vector<std::uint32_t> expected = to;
    for (int i = 0; i < count; ++i) expected[i] = OverOnePixel(from[i], to[i]);
    BlendRow(from.data(), to.data(), count);
    EXPECT_EQ(to, expected) << count << " pixels, and not one beyond";
  }
}

// The bars black, the picture's place untouched, also where the clip cuts both.
TEST(ScaledCanvas, FillsOnlyTheBars) {
  std::mt19937 random(3);
  for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1000, 1200}}) {
    Window window(width, height, random);
    const std::vector<std::uint32_t> before = window.pixels;
    const Rect clip{width / 10, height / 10, width - 3, height - 5};
    window.canvas.SetClip(clip);
    window.canvas.FillBars();
    const Rect& place = window.canvas.Place();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * width + x;
        const bool inClip = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        const bool bar = x < place.left || x >= place.right || y < place.top || y >= place.bottom;
        ASSERT_EQ(window.pixels[i], inClip && bar ? 0xFF000000u : before[i]) << x << ", " << y;
      }
  }
}

}  // namespace
}  // namespace vuzla
