// The table's pictures drawn from their vector art at any size, and the baize's felt.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "media/PictureArt.h"
#include "media/Surface.h"

namespace vuzla {
namespace {

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A document 10 x 4 pixels: red on the left half, blue on the right, transparent but for
// the band from y = 1 to y = 3.
const std::string Halves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='4' viewBox='0 0 10 4' preserveAspectRatio='none'>"
    "<rect x='0' y='1' width='5' height='2' fill='#ff0000'/><rect x='5' y='1' width='5' height='2' fill='#0000ff'/>"
    "</svg>";

// Small pictures are drawn in one piece, large ones in bands on several threads: every row
// of both comes out whole, the document stretched to the pixels asked for.
TEST(PictureArt, IsStretchedToThePixelsAskedForInEveryRow) {
  for (const auto& [width, height] : {std::pair{100, 13}, std::pair{3000, 2000}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const ArgbImage picture = RenderPictureArt(Bytes(Halves), 10, 4, width, height);
    ASSERT_EQ(picture.Width, width);
    ASSERT_EQ(picture.Height, height);
    for (int y = 0; y < height; ++y) {
      const double top = y * 4.0 / height, bottom = (y + 1) * 4.0 / height;
      if ((top < 1 && bottom > 1) || (top < 3 && bottom > 3)) continue;  // a row the band's edge cuts
      const bool inBand = top >= 1 && bottom <= 3;
      ASSERT_EQ(picture.At(width / 4, y), inBand ? 0xFFFF0000u : 0u) << "row " << y;
      ASSERT_EQ(picture.At(width * 3 / 4, y), inBand ? 0xFF0000FFu : 0u) << "row " << y;
      ASSERT_EQ(picture.At(0, y), inBand ? 0xFFFF0000u : 0u) << "row " << y;
      ASSERT_EQ(picture.At(width - 1, y), inBand ? 0xFF0000FFu : 0u) << "row " << y;
    }
  }
}

// A part of the drawing is the same pixels as that part of the whole, in one piece and in
// bands.
TEST(PictureArt, APartIsThatPartOfTheWhole) {
  const std::string diagonal =
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='4' viewBox='0 0 10 4' preserveAspectRatio='none'>"
      "<path d='M0 0 L10 4 L0 4 Z' fill='#336699'/><circle cx='7' cy='1.5' r='1.2' fill='#ff8800'/></svg>";
  for (const auto& [width, height, part] :
       {std::tuple{300, 120, Rect{37, 11, 250, 100}}, std::tuple{3000, 2000, Rect{100, 300, 2900, 1901}}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const ArgbImage whole = RenderPictureArt(Bytes(diagonal), 10, 4, width, height);
    const ArgbImage shown = RenderPictureArt(Bytes(diagonal), 10, 4, width, height, part);
    ASSERT_EQ(shown.Width, part.right - part.left);
    ASSERT_EQ(shown.Height, part.bottom - part.top);
    int wrong = 0;
    for (int y = 0; y < shown.Height; ++y)
      for (int x = 0; x < shown.Width; ++x) wrong += shown.At(x, y) != whole.At(part.left + x, part.top + y);
    EXPECT_EQ(wrong, 0);
  }
}

TEST(PictureArt, ArtThatCannotStandForThePictureThrows) {
  const struct {
    const char* what;
    std::string svg;
    int width, height;
  } cases[] = {
      {"not an SVG", "a picture, honestly", 10, 4},
      {"cut short", Halves.substr(0, Halves.size() / 2), 10, 4},
      {"empty", "", 10, 4},
      {"of another size", Halves, 32, 32},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(RenderPictureArt(Bytes(c.svg), c.width, c.height, 40, 16), MediaFailure) << c.what;
  }
  EXPECT_THROW(RenderPictureArt(Bytes(Halves), 10, 4, 0, 16), MediaFailure) << "no pixels";
}

// The felt keeps the light opaque and about as bright, changes it pixel by pixel at the
// window's size, and is the same every time it is laid.
TEST(PictureArt, FeltGrainsTheLightPixelByPixel) {
  constexpr double Scale = 3.6;
  const int width = static_cast<int>(std::lround(800 * Scale));
  const int height = static_cast<int>(std::lround(600 * Scale));
  const ArgbImage light{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFF1E6A36u)};
  ArgbImage felt = light;
  AddFelt(felt, Scale);
  ArgbImage again = light;
  AddFelt(again, Scale);
  EXPECT_TRUE(felt.Pixels == again.Pixels);
  double sum = 0;
  double steps = 0;
  for (int y = 0; y < height; y += 5) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = felt.At(x, y);
      ASSERT_EQ(p >> 24, 0xFFu);
      sum += (p >> 8) & 0xFF;
      if (x > 0) steps += std::abs(static_cast<int>((p >> 8) & 0xFF) - static_cast<int>((felt.At(x - 1, y) >> 8) & 0xFF));
    }
  }
  const double pixels = static_cast<double>(width) * ((height + 4) / 5);
  EXPECT_NEAR(sum / pixels, 0x6A, 1.0) << "as bright as the light";
  EXPECT_GT(steps / pixels, 1.5) << "the fibres differ from pixel to pixel";
}

}  // namespace
}  // namespace vuzla
