// The clipped copy: where pictures land, what is cut, what is refused.

#include <gtest/gtest.h>

#include <optional>

#include "media/Display.h"
#include "tests/media/MediaTestSupport.h"
#include "media/Surface.h"

namespace vuzla {
namespace {

// Checks that copying one 16-bit surface onto another changes exactly the pixels it should. The
// table-driven tests fill a destination with Paper, set its clip, copy a numbered source, and
// compare the result with the source, so a pixel still holding Paper was not drawn. CopyCases
// covers placing and cutting, while KeyCases and the row-width test cover the key colour.
// EmptyRect as the source rectangle asks for the whole picture, which is drawn complete or not at
// all, whereas an explicit rectangle is cut to the clip. The last tests repeat this on the
// display's 800 x 600 back buffer.
constexpr std::uint16_t Paper = 0x1234;  // the destination before the copy

// What a copy should have drawn: a width x height block of the source, from its
// (sourceX, sourceY), at (x, y) on the destination.
struct Block {
  // Width and height are what is left after the cut, and the source corner moves with it. Rect{2,
  // 1, 6, 5} drawn at x = -1 loses one of its four columns, so the block starts at source column 3
  // and is 3 wide.
  int x, y, sourceX, sourceY, width, height;
};

struct CopyCase {
  const char* name;
  // The constant EmptyRect stands for the whole source, but another rectangle without area, such
  // as {2, 2, 2, 5}, draws nothing.
  Rect sourceRect;
  int x, y;
  // Right and bottom are exclusive: with a right edge of 40, a copy at x = 36 shows four columns
  // and one at x = 40 shows none.
  Rect clip;
  std::optional<Block> drawn;  // nullopt: nothing drawn
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CopyCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

constexpr Rect FullClip{0, 0, 40, 30};
// Covers the same pixels as EmptyRect does for this source, but takes the rules for explicit
// rectangles and so may be cut at an edge.
constexpr Rect Whole{0, 0, 10, 8};

// A 40 x 30 destination and a 10 x 8 source.
const CopyCase CopyCases[] = {
    {"WholePictureInside", EmptyRect, 5, 5, FullClip, Block{5, 5, 0, 0, 10, 8}},
    {"WholePictureInBottomRightCorner", EmptyRect, 30, 22, FullClip, Block{30, 22, 0, 0, 10, 8}},
    {"WholePictureAcrossRightEdge", EmptyRect, 35, 5, FullClip, std::nullopt},
    {"WholePictureAcrossLeftEdge", EmptyRect, -3, 5, FullClip, std::nullopt},
    {"WholePictureAcrossBottomEdge", EmptyRect, 5, 25, FullClip, std::nullopt},
    {"WholePictureAcrossTopEdge", EmptyRect, 5, -1, FullClip, std::nullopt},
    // Whole pictures are not cut by the clip; only the destination's own size refuses them.
    {"WholePictureOverNarrowClip", EmptyRect, 15, 5, Rect{0, 0, 20, 30}, Block{15, 5, 0, 0, 10, 8}},
    {"WholePictureRightOfNarrowClip", EmptyRect, 25, 5, Rect{0, 0, 20, 30}, std::nullopt},
    {"ExplicitRectInside", Whole, 5, 5, FullClip, Block{5, 5, 0, 0, 10, 8}},
    {"ExplicitRectCutAtLeft", Whole, -4, 5, FullClip, Block{0, 5, 4, 0, 6, 8}},
    {"ExplicitRectCutAtRight", Whole, 36, 5, FullClip, Block{36, 5, 0, 0, 4, 8}},
    {"ExplicitRectCutAtTop", Whole, 5, -3, FullClip, Block{5, 0, 0, 3, 10, 5}},
    {"ExplicitRectCutAtBottom", Whole, 5, 27, FullClip, Block{5, 27, 0, 0, 10, 3}},
    {"ExplicitRectCutAtTopLeftCorner", Whole, -9, -7, FullClip, Block{0, 0, 9, 7, 1, 1}},
    {"ExplicitRectCutAtNarrowClip", Whole, 15, 5, Rect{0, 0, 20, 30}, Block{15, 5, 0, 0, 5, 8}},
    {"ExplicitRectCutAtOffsetClip", Whole, 2, 5, Rect{4, 0, 40, 30}, Block{4, 5, 2, 0, 8, 8}},
    {"ExplicitRectJustBeyondRight", Whole, 40, 5, FullClip, std::nullopt},
    {"ExplicitRectFarBeyondRight", Whole, 45, 5, FullClip, std::nullopt},
    {"ExplicitRectBeyondBottom", Whole, 5, 30, FullClip, std::nullopt},
    {"ExplicitRectFarBeyondLeft", Whole, -10, 5, FullClip, std::nullopt},
    {"PartOfSource", Rect{2, 1, 6, 5}, 10, 10, FullClip, Block{10, 10, 2, 1, 4, 4}},
    {"PartOfSourceCutAtLeft", Rect{2, 1, 6, 5}, -1, 10, FullClip, Block{0, 10, 3, 1, 3, 4}},
    {"EmptyRect", Rect{2, 2, 2, 5}, 5, 5, FullClip, std::nullopt},
    {"InvertedRect", Rect{5, 0, 2, 8}, 5, 5, FullClip, std::nullopt},
    {"RectBeyondSource", Rect{0, 0, 12, 8}, 5, 5, FullClip, std::nullopt},
    {"RectLeftOfSource", Rect{-2, 0, 4, 8}, 5, 5, FullClip, std::nullopt},
    {"NoClipYet", Whole, 5, 5, Rect{}, std::nullopt},
};

class DrawSurfaceCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(DrawSurfaceCopy, DrawsExactlyTheExpectedBlock) {
  const CopyCase& c = GetParam();
  const Surface source = test::NumberedSurface(10, 8);
  Surface destination(40, 30);
  destination.Fill(Paper);
  destination.SetClipRect(c.clip);

  DrawSurface(source, destination, c.sourceRect, c.x, c.y, false);

  // The whole destination is compared, not just the block, so a stray pixel outside it fails too.
  // For a case with nothing drawn every pixel must still be Paper.
  for (int y = 0; y < destination.Height(); ++y) {
    for (int x = 0; x < destination.Width(); ++x) {
      std::uint16_t expected = Paper;
      if (c.drawn) {
        const Block& b = *c.drawn;
        // The offset inside the block is carried over to the source. In ExplicitRectCutAtLeft the
        // block is {0, 5, 4, 0, 6, 8}, so destination (2, 6) must equal source (6, 1).
        if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height)
          expected = source.At(b.sourceX + x - b.x, b.sourceY + y - b.y);
      }
      ASSERT_EQ(destination.At(x, y), expected) << "at (" << x << ", " << y << ")";
    }
  }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DrawSurfaceCopy, ::testing::ValuesIn(CopyCases),
                         [](const auto& c) { return std::string(c.param.name); });

struct KeyCase {
  const char* name;
  int mode;           // passed to SetSurfaceTransColor on the source
  // The key takes effect only when this is true and the source has a key; with either one lacking
  // the copy is opaque.
  bool useColorKey;   // passed to DrawSurface
  bool magentaShows;  // the magenta pixel reaches the destination
  bool blackShows;    // the black pixel reaches the destination
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase KeyCases[] = {
    {"MagentaKeyed", 2, true, false, true},
    {"MagentaKeySetButCopiedOpaque", 2, false, true, true},
    {"BlackKeyed", 1, true, true, false},
    {"NoKeyCopiesOpaque", 0, true, true, true},
};

class DrawSurfaceKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DrawSurfaceKey, SkipsOnlyTheKeyColourOfKeyedCopies) {
  const KeyCase& c = GetParam();
  // Wider than eight pixels, so both the wide and the single-pixel paths are used.
  Surface source = test::NumberedSurface(21, 3);
  // The copy goes to (2, 4), so these three pixels land at (5, 5), (22, 6) and (11, 4), where the
  // checks look for them. Column 20 is the last of 21, beyond two full groups of eight counted
  // from the left.
  source.Set(3, 1, MagentaKey);
  source.Set(20, 2, MagentaKey);
  source.Set(9, 0, 0);
  SetSurfaceTransColor(source, c.mode);
  Surface destination(40, 30);
  destination.Fill(Paper);
  destination.SetClipRect(FullClip);

  DrawSurface(source, destination, EmptyRect, 2, 4, c.useColorKey);

  EXPECT_EQ(destination.At(5, 5), c.magentaShows ? MagentaKey : Paper);
  EXPECT_EQ(destination.At(22, 6), c.magentaShows ? MagentaKey : Paper);
  EXPECT_EQ(destination.At(11, 4), c.blackShows ? 0 : Paper);
  EXPECT_EQ(destination.At(2, 4), source.At(0, 0));
  // The direct neighbour of the keyed pixel in column 20 must still be copied.
  EXPECT_EQ(destination.At(21, 6), source.At(19, 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawSurfaceKey, ::testing::ValuesIn(KeyCases),
                         [](const auto& c) { return std::string(c.param.name); });

// Rows are copied eight pixels at a time with the rest handled apart: every row width
// around those steps must keep exactly the non-key pixels.
TEST(DrawSurfaceKeyedRows, EveryWidthKeepsExactlyTheNonKeyPixels) {
  // The widths lie below, on and just above multiples of eight. The largest, 38, still leaves one
  // column of paper on each side of the 40-pixel destination.
  for (int width : {1, 2, 7, 8, 9, 15, 16, 17, 23, 24, 25, 38}) {
    Surface source = test::NumberedSurface(width, 2);
    // A step of three shifts against the groups of eight: columns 0, 3, 6, then 9, 12, 15, then
    // 18, 21 put the key once at each of the eight places in a group.
    for (int x = 0; x < width; x += 3) source.Set(x, 0, MagentaKey);
    source.Set(width - 1, 1, MagentaKey);
    SetSurfaceTransColor(source, 2);
    Surface destination(40, 30);
    destination.Fill(Paper);
    destination.SetClipRect(FullClip);
    const int left = (40 - width) / 2;

    DrawSurface(source, destination, EmptyRect, left, 3, true);

    for (int y = 0; y < destination.Height(); ++y) {
      for (int x = 0; x < destination.Width(); ++x) {
        const bool inside = x >= left && x < left + width && y >= 3 && y < 5;
        // Pixels outside the picture are given the key colour here, so that the next line turns
        // them into Paper just like the keyed pixels inside.
        const std::uint16_t drawn = inside ? source.At(x - left, y - 3) : MagentaKey;
        const std::uint16_t shown = drawn == MagentaKey ? Paper : drawn;
        ASSERT_EQ(destination.At(x, y), shown) << "width " << width << " at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(SetSurfaceTransColor, OnlyModesOneAndTwoSetAKey) {
  // Mode 1 makes black, 0x0000, the key, which is not the same as having no key; the optional
  // keeps the two apart.
  const std::pair<int, std::optional<std::uint16_t>> cases[] = {
      {0, std::nullopt}, {1, 0x0000}, {2, 0xF81F}, {3, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [mode, key] : cases) {
    // A new surface for each mode, since a key set by one mode would survive a later mode that
    // sets none.
    Surface surface(2, 2);
    SetSurfaceTransColor(surface, mode);
    EXPECT_EQ(surface.ColorKey(), key) << "mode " << mode;
  }
}

TEST(SetSurfaceTransColor, OtherModesKeepAnEarlierKey) {
  Surface surface(2, 2);
  SetSurfaceTransColor(surface, 2);
  SetSurfaceTransColor(surface, 3);
  EXPECT_EQ(surface.ColorKey(), MagentaKey);
}

TEST(SamePixels, ComparesSizeAndEveryPixel) {
  const Surface picture = test::NumberedSurface(5, 4);
  Surface copy = picture.Clone();
  EXPECT_TRUE(SamePixels(picture, copy));
  // Changes only the last pixel of the 5 x 4 picture, so a comparison that stops early would miss
  // it.
  copy.Set(4, 3, 0);
  EXPECT_FALSE(SamePixels(picture, copy));
  EXPECT_FALSE(SamePixels(Surface(4, 5), Surface(5, 4)));  // same pixel count, other shape
}

// The 32 x 32 pointer on the 800 x 600 back buffer, clipped to the screen.
TEST(DrawSurfaceOnBackBuffer, PointerIsCutAtTheScreenEdges) {
  Display display;
  // The pointer is drawn with an explicit rectangle, which needs a clip: with an empty one nothing
  // would be drawn.
  display.SetClipToScreen();
  Surface& backBuffer = display.BackBuffer();
  const Surface pointer = test::NumberedSurface(32, 32);
  const Rect pointerRect{0, 0, 32, 32};

  backBuffer.Fill(Paper);
  DrawSurface(pointer, backBuffer, pointerRect, -10, 100, false);
  EXPECT_EQ(backBuffer.At(0, 100), pointer.At(10, 0));    // right 22 columns from x = 0
  EXPECT_EQ(backBuffer.At(21, 131), pointer.At(31, 31));
  EXPECT_EQ(backBuffer.At(22, 100), Paper);

  // Clears away the first pointer, so that the checks below see only the second copy.
  backBuffer.Fill(Paper);
  DrawSurface(pointer, backBuffer, pointerRect, 790, 100, false);
  EXPECT_EQ(backBuffer.At(790, 100), pointer.At(0, 0));   // left 10 columns
  EXPECT_EQ(backBuffer.At(799, 131), pointer.At(9, 31));
  EXPECT_EQ(backBuffer.At(789, 100), Paper);
}

TEST(DrawSurfaceOnBackBuffer, BackgroundIsDrawnOnlyWhole) {
  Display display;
  display.SetClipToScreen();
  Surface background(800, 600);
  background.Fill(0x0F0F);

  // At x = 1 the picture would end at column 801 of 800, so the copy is refused and the last pixel
  // keeps the 0 it started with.
  DrawSurface(background, display.BackBuffer(), EmptyRect, 1, 0, false);
  EXPECT_EQ(display.BackBuffer().At(799, 599), 0);
  DrawSurface(background, display.BackBuffer(), EmptyRect, 0, 0, false);
  EXPECT_EQ(display.BackBuffer().At(0, 0), 0x0F0F);
  EXPECT_EQ(display.BackBuffer().At(799, 599), 0x0F0F);

  display.ClearBackBuffer();
  EXPECT_EQ(display.BackBuffer().At(400, 300), 0);
}

}  // namespace
}  // namespace vuzla
