// The sharp painter at two scales, beside the 800 x 600 painter of the same drawing list:
// the same things in the same places, s times larger, the key colour nowhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <thread>
#include <tuple>
#include <optional>
#include <vector>

#include "app/BackBufferPainter.h"
#include "app/Loading.h"
#include "app/SharpPainter.h"
#include "match/TableDrawing.h"
#include "tests/ScratchFolder.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla {
namespace {

struct Window {
  Window(int width, int height)
      : pixels(static_cast<std::size_t>(width) * height, 0x00ABCDEFu) {
    canvas.Attach(pixels.data(), width * 4, width, height);
  }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * canvas.Width() + x]; }
  std::vector<std::uint32_t> pixels;
  ScaledCanvas canvas;
};

// The smallest rectangle of pixels in which two pictures differ.
template <typename At>
std::optional<Rect> Differences(int width, int height, At&& differs) {
  Rect box{width, height, -1, -1};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (differs(x, y)) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
  if (box.right < 0) return std::nullopt;
  return box;
}

class SharpPainterTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  SharpPainterTest() {
    const std::vector<unsigned char> art = ReadDeckArt(test::TestResourceRoot(), "Royal");
    EXPECT_FALSE(art.empty()) << "the archive ships the deck's vector art";
    painter.emplace(table.media, DeckArtSource{"Royal", art}, CardCache(cache.Path));
  }

  // The rectangle each painter changes when `what` is added to an empty table, the
  // sharp one's taken back into the 800 x 600 layout.
  struct Footprints {
    Rect small;
    Rect sharp;
    double scale;
  };
  Footprints FootprintOf(const FramePicture& what) {
    const auto [width, height] = GetParam();
    FramePicture empty;
    empty.ClockX = what.ClockX;
    empty.ClockY = what.ClockY;
    Window bare(width, height);
    Window drawn(width, height);
    PaintOn(bare, empty, {-100, -100});
    PaintOn(drawn, what, {-100, -100});
    const auto sharp = Differences(width, height, [&](int x, int y) { return bare.At(x, y) != drawn.At(x, y); });

    Surface smallBare(800, 600);
    Surface smallDrawn(800, 600);
    smallBare.SetClipRect({0, 0, 800, 600});
    smallDrawn.SetClipRect({0, 0, 800, 600});
    BackBufferPainter bareSmall(table.media, smallBare);
    BackBufferPainter drawnSmall(table.media, smallDrawn);
    bareSmall.Background();
    PaintFrame(empty, bareSmall);
    drawnSmall.Background();
    PaintFrame(what, drawnSmall);
    const auto small = Differences(800, 600, [&](int x, int y) { return smallBare.At(x, y) != smallDrawn.At(x, y); });
    EXPECT_TRUE(sharp) << "the sharp painter drew nothing";
    EXPECT_TRUE(small) << "the 800 x 600 painter drew nothing";
    const ScaledCanvas& c = drawn.canvas;
    const auto back = [&](int v, int origin) { return static_cast<int>(std::lround((v - origin) / c.Scale())); };
    return {small.value_or(Rect{}),
            {back(sharp->left, c.Place().left), back(sharp->top, c.Place().top), back(sharp->right, c.Place().left),
             back(sharp->bottom, c.Place().top)},
            c.Scale()};
  }

  void PaintOn(Window& window, const FramePicture& picture, Point pointer) {
    painter->Prepare(window.canvas.Scale());
    while (!painter->Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    painter->Paint(picture, pointer, window.canvas);
  }

  test::TestTable table{3};
  testing::ScratchFolder cache{"vuzla-card-cache"};
  std::optional<SharpPainter> painter;
};

TEST_P(SharpPainterTest, CardsLieWhereTheSmallPainterPutsThemAndShowTheirCorners) {
  const auto [width, height] = GetParam();
  FramePicture picture;
  picture.Table.CardCount = 2;
  picture.Table.Cards[0] = {0, 120, 200};         // the ace of clubs
  picture.Table.Cards[1] = {CardBack, 400, 250};  // a back, over nothing
  picture.ClockX = 700;
  picture.ClockY = 570;
  const Footprints card = FootprintOf(picture);
  // Both cards: from the ace's top-left to the back's bottom-right, within a pixel of
  // the layout.
  EXPECT_NEAR(card.sharp.left, card.small.left, 1);
  EXPECT_NEAR(card.sharp.top, card.small.top, 1);
  EXPECT_NEAR(card.sharp.right, card.small.right, 1);
  EXPECT_NEAR(card.sharp.bottom, card.small.bottom, 1);

  Window window(width, height);
  PaintOn(window, picture, {-100, -100});
  const ScaledCanvas& c = window.canvas;
  const int left = c.WindowX(120);
  const int top = c.WindowY(200);
  const int cardWidth = c.Length(table.media.CardBackSurface.Width());
  const int cardHeight = c.Length(153);
  const auto isWhite = [](std::uint32_t p) { return (p & 0xFFFFFF) == 0xFFFFFF; };
  const auto isCloth = [](std::uint32_t p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return g > r + 40 && g > b + 20;
  };
  // The card's paper just inside each edge's middle, the cloth just outside it.
  EXPECT_TRUE(isWhite(window.At(left + cardWidth / 2, top + 3)));
  EXPECT_TRUE(isWhite(window.At(left + 3, top + cardHeight / 2)));
  EXPECT_TRUE(isWhite(window.At(left + cardWidth - 4, top + cardHeight / 2)));
  EXPECT_TRUE(isWhite(window.At(left + cardWidth / 2, top + cardHeight - 4)));
  EXPECT_TRUE(isCloth(window.At(left - 3, top + cardHeight / 2)));
  EXPECT_TRUE(isCloth(window.At(left + cardWidth + 2, top + cardHeight / 2)));
  EXPECT_TRUE(isCloth(window.At(left + cardWidth / 2, top - 3)));
  EXPECT_TRUE(isCloth(window.At(left + cardWidth / 2, top + cardHeight + 2)));
  // Rounded corners: the cloth shows at the box's very corners.
  EXPECT_TRUE(isCloth(window.At(left, top)));
  EXPECT_TRUE(isCloth(window.At(left + cardWidth - 1, top + cardHeight - 1)));
  // The index in the top-left corner is ink, fully dark somewhere, not a grey blur.
  int darkest = 255;
  for (int y = top + c.Length(4); y < top + c.Length(30); ++y)
    for (int x = left + c.Length(2); x < left + c.Length(18); ++x)
      darkest = std::min<int>(darkest, static_cast<int>((window.At(x, y) >> 8) & 0xFF));
  EXPECT_LT(darkest, 40);
}

TEST_P(SharpPainterTest, TextsAreScaledInTheirPlaces) {
  for (const auto& [font, x, y, text] : {std::tuple{ClockFont, 640, 560, "12:34 PM"},
                                         std::tuple{0, 300, 200, "Score 123"}}) {
    FramePicture picture;
    picture.ClockX = 640;
    picture.ClockY = 560;
    if (font == ClockFont) {
      picture.Clock = text;
    } else {
      picture.Table.ScorePageShown = false;
      picture.ScoreTexts.Count = 0;
    }
    if (font != ClockFont) {
      // A score line drawn on its own, through the same list.
      picture.Table.ScorePageShown = true;
      picture.ScorePictures = {};
      for (PicturePlacement& placement : picture.ScorePictures) placement = {ScorePagePicture::HorzLine1, -500, -500, true};
      picture.ScoreTexts.Lines[0] = {font, x, y, text};
      picture.ScoreTexts.Count = 1;
    }
    const Footprints ink = FootprintOf(picture);
    const int slack = 2;
    EXPECT_NEAR(ink.sharp.left, ink.small.left, slack) << text;
    EXPECT_NEAR(ink.sharp.top, ink.small.top, slack) << text;
    EXPECT_NEAR(ink.sharp.right, ink.small.right, slack) << text;
    EXPECT_NEAR(ink.sharp.bottom, ink.small.bottom, slack) << text;
  }
}

// Each character of a UTF-8 text in the cell the 800 x 600 painter draws it from: where
// that painter leaves a pixel and its neighbours as the baize, or inks them all, the
// sharp painter does the same at the middle of the pixel's scaled place. A text read byte
// by byte draws other cells, two for each letter beyond ASCII, and pushes the rest along.
TEST_P(SharpPainterTest, UnicodeTextsDrawTheCellsOfTheSmallPainter) {
  const auto [width, height] = GetParam();
  for (const char* text : {"12 \u00B7 34", "\u039A\u03B1\u03C1\u03C4\u03AD\u03C2 \u00B7 \u041A\u0430\u0440\u0442\u0435",
                           "\u00C7\u015F\u011E\u0131 \u2603?"}) {  // the snowman: no cell, the box
    FramePicture empty;
    empty.Table.ScorePageShown = true;
    for (PicturePlacement& placement : empty.ScorePictures) placement = {ScorePagePicture::HorzLine1, -500, -500, true};
    FramePicture picture = empty;
    picture.ScoreTexts.Lines[0] = {0, 100, 300, text};
    picture.ScoreTexts.Count = 1;

    Window bare(width, height);
    Window drawn(width, height);
    PaintOn(bare, empty, {-100, -100});
    PaintOn(drawn, picture, {-100, -100});
    Surface smallBare(800, 600);
    Surface smallDrawn(800, 600);
    for (auto [surface, list] : {std::pair{&smallBare, &empty}, std::pair{&smallDrawn, &picture}}) {
      surface->SetClipRect({0, 0, 800, 600});
      BackBufferPainter small(table.media, *surface);
      small.Background();
      PaintFrame(*list, small);
    }
    const auto inked = [&](int x, int y) { return smallBare.At(x, y) != smallDrawn.At(x, y); };
    const ScaledCanvas& c = drawn.canvas;
    int inkChecked = 0;
    int bareChecked = 0;
    int wrong = 0;
    for (int y = 290; y < 340; ++y) {
      for (int x = 90; x < 400; ++x) {
        const bool ink = inked(x, y);
        bool alike = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) alike = alike && inked(x + dx, y + dy) == ink;
        if (!alike) continue;
        const int sx = c.Place().left + static_cast<int>((x + 0.5) * c.Scale());
        const int sy = c.Place().top + static_cast<int>((y + 0.5) * c.Scale());
        const bool sharpInk = bare.At(sx, sy) != drawn.At(sx, sy);
        (ink ? inkChecked : bareChecked) += 1;
        if (sharpInk != ink && ++wrong <= 5)
          ADD_FAILURE() << text << ": at (" << x << ", " << y << ") the 800 x 600 painter "
                        << (ink ? "inks" : "leaves the baize") << ", the sharp one does not";
      }
    }
    EXPECT_EQ(wrong, 0) << text;
    EXPECT_GT(inkChecked, 10) << text << ": the 800 x 600 painter drew the text";
    EXPECT_GT(bareChecked, 10) << text;
  }
}

// A whole busy table and the score page: not one pixel of the magenta key.
TEST_P(SharpPainterTest, TheKeyColourNeverShows) {
  const auto [width, height] = GetParam();
  int checked = 0;
  while (checked < 2 && table.frames < 20000) {
    table.StepAsPlayer();
    const bool busy = table.frames == 700;
    const bool scorePage = table.frame.Picture().Table.ScorePageShown;
    if (!busy && !scorePage) continue;
    Window window(width, height);
    PaintOn(window, table.frame.Picture(), {400, 300});
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = window.At(x, y);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        ASSERT_FALSE(r > 160 && b > 160 && g < 100) << "magenta at " << x << ", " << y << " frame " << table.frames;
        ASSERT_NE(p, 0x00ABCDEFu) << "a pixel left unpainted at " << x << ", " << y;
      }
    }
    ++checked;
    if (scorePage) break;
  }
  EXPECT_EQ(checked, 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, SharpPainterTest,
                         ::testing::Values(std::pair{1600, 1200}, std::pair{1920, 1080}));

}  // namespace
}  // namespace vuzla
