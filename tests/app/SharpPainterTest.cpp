// The sharp painter at three scales, beside the 800 x 600 painter of the same drawing list:
// the same things in the same places, s times larger, the key colour nowhere; the table's
// pictures drawn from their vector art, or from their bitmaps where the art is unusable.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

// The cards of every scale drawn once for all the tests.
const testing::ScratchFolder& SharedCardCache() {
  static const testing::ScratchFolder cache{"vuzla-card-cache"};
  return cache;
}

class SharpPainterTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  SharpPainterTest() {
    const std::vector<unsigned char> art = ReadDeckArt(test::TestResourceRoot(), "Royal");
    EXPECT_FALSE(art.empty()) << "the archive ships the deck's vector art";
    const TableArt tableArt = ReadTableArt(test::TestResourceRoot());
    for (const auto* piece : {&tableArt.Background, &tableArt.ScorePage, &tableArt.HorizontalRule,
                              &tableArt.VerticalRule, &tableArt.Pointer})
      EXPECT_FALSE(piece->empty()) << "the archive ships the table pictures' vector art";
    // The texts from the sheets' cells, as the 800 x 600 painter draws them.
    painter.emplace(table.media, DeckArtSource{"Royal", art}, CardCache(SharedCardCache().Path), SheetFaceFiles{},
                    tableArt);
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
    painter->Prepare(window.canvas.Width(), window.canvas.Height());
    while (!painter->Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    painter->Paint(picture, pointer, window.canvas);
  }

  // A frame of the score page's pictures alone, as the layout places them.
  FramePicture ScorePageAlone() const {
    FramePicture picture;
    picture.Table.ScorePageShown = true;
    picture.ScorePictures = ScorePagePictures(table.game.layout());
    picture.ScoreTexts.Count = 0;
    return picture;
  }

  test::TestTable table{3};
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

enum class Look { Other, Baize, Paper, Trim, Ink };
Look LookOf(std::uint32_t p) {
  const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  if (r > 200 && g > 200 && b > 170) return Look::Paper;
  if (r > g + 60 && r > b + 50 && r < 200) return Look::Trim;         // the trim and the heading
  if (b > r + 50 && b > g + 40 && r < 80) return Look::Ink;           // the rules
  return Look::Other;
}
const char* NameOf(Look look) {
  switch (look) {
    case Look::Baize: return "the baize";
    case Look::Paper: return "paper";
    case Look::Trim: return "the trim's red";
    case Look::Ink: return "ink";
    default: return "something else";
  }
}

// The score page, its heading, trim and rules: where the 800 x 600 painter shows paper,
// red or ink, or leaves the baize (its key colour), with all eight neighbours alike, the
// sharp painter shows the same at the middle of that pixel's scaled place.
TEST_P(SharpPainterTest, TheScorePageShowsWhatItsBitmapShowsInTheSamePlaces) {
  const auto [width, height] = GetParam();
  const FramePicture page = ScorePageAlone();
  Window bare(width, height);
  Window drawn(width, height);
  PaintOn(bare, FramePicture{}, {-100, -100});
  PaintOn(drawn, page, {-100, -100});
  Surface smallBare(800, 600);
  Surface smallDrawn(800, 600);
  for (auto [surface, list] : {std::pair{&smallBare, FramePicture{}}, std::pair{&smallDrawn, page}}) {
    surface->SetClipRect({0, 0, 800, 600});
    BackBufferPainter small(table.media, *surface);
    small.Background();
    PaintFrame(list, small);
  }
  const auto smallLook = [&](int x, int y) {
    const std::uint32_t p = smallDrawn.At(x, y);
    if (p == smallBare.At(x, y)) return Look::Baize;
    const std::uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
    return LookOf(0xFF000000u | (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2));
  };
  const ScaledCanvas& c = drawn.canvas;
  std::map<Look, int> checked;
  int wrong = 0;
  for (int y = 1; y < 599; ++y) {
    for (int x = 1; x < 799; ++x) {
      const Look look = smallLook(x, y);
      if (look == Look::Other) continue;
      bool alike = true;
      for (int dy = -1; dy <= 1 && alike; ++dy)
        for (int dx = -1; dx <= 1 && alike; ++dx) alike = smallLook(x + dx, y + dy) == look;
      if (!alike) continue;
      const int sx = c.Place().left + static_cast<int>((x + 0.5) * c.Scale());
      const int sy = c.Place().top + static_cast<int>((y + 0.5) * c.Scale());
      const Look sharp = drawn.At(sx, sy) == bare.At(sx, sy) ? Look::Baize : LookOf(drawn.At(sx, sy));
      ++checked[look];
      if (sharp != look && ++wrong <= 5)
        ADD_FAILURE() << "at (" << x << ", " << y << ") the 800 x 600 painter shows " << NameOf(look)
                      << ", the sharp one " << NameOf(sharp);
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(checked[Look::Baize], 10000) << "the baize around the card";
  EXPECT_GT(checked[Look::Paper], 100000);
  EXPECT_GT(checked[Look::Trim], 50) << "the heading's letters";
}

// The rules, two pixels wide, ink from end to end at their scaled places, and paper just
// beside them wherever the 800 x 600 painter shows paper there.
TEST_P(SharpPainterTest, TheRulesLieOnTheirScaledPlaces) {
  const auto [width, height] = GetParam();
  Window window(width, height);
  PaintOn(window, ScorePageAlone(), {-100, -100});
  Surface small(800, 600);
  small.SetClipRect({0, 0, 800, 600});
  BackBufferPainter smallPainter(table.media, small);
  smallPainter.Background();
  PaintFrame(ScorePageAlone(), smallPainter);
  const ScaledCanvas& c = window.canvas;
  int rules = 0;
  for (const PicturePlacement& placed : ScorePagePictures(table.game.layout())) {
    if (placed.Picture == ScorePagePicture::Background || placed.Picture == ScorePagePicture::ScorePage) continue;
    ++rules;
    const bool across = placed.Picture != ScorePagePicture::VertLine;
    const int length = across ? 300 : 420;
    // Along the rule's middle, from a little inside one end to a little inside the other.
    const auto layoutPoint = [&](double along, double off) {
      return across ? std::pair{placed.X + along, placed.Y + 1 + off} : std::pair{placed.X + 1 + off, placed.Y + along};
    };
    const auto sharp = [&](double along, double off) {
      const auto [x, y] = layoutPoint(along, off);
      return LookOf(window.At(c.Place().left + static_cast<int>(x * c.Scale()), c.Place().top + static_cast<int>(y * c.Scale())));
    };
    const auto smallLook = [&](double along, double off) {
      const auto [x, y] = layoutPoint(along, off);
      const std::uint32_t p = small.At(static_cast<int>(x), static_cast<int>(y));
      const std::uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
      return LookOf((r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2));
    };
    const int which = static_cast<int>(placed.Picture);
    int besides = 0;
    for (double along = 2; along < length - 2; along += 0.25) {
      for (const double off : {0.0, -0.4, 0.4}) ASSERT_EQ(sharp(along, off), Look::Ink) << which << " at " << along;
      for (const double off : {-2.0, 2.0}) {
        // Beside the rule, where the 800 x 600 painter shows plain paper (no crossing rule,
        // no pad line near): paper.
        if (smallLook(along - 1, off) != Look::Paper || smallLook(along, off) != Look::Paper ||
            smallLook(along + 1, off) != Look::Paper)
          continue;
        ++besides;
        ASSERT_EQ(sharp(along, off), Look::Paper) << which << " at " << along << " beside it";
      }
    }
    EXPECT_GT(besides, length * 2) << which;
    EXPECT_EQ(sharp(-1.5, 0), Look::Paper) << "nothing before the rule's start";
    EXPECT_EQ(sharp(length + 1.5, 0), Look::Paper) << "nothing past the rule's end";
  }
  EXPECT_EQ(rules, 4);
}

// The sight is centred on the middle of the pointer's pixel: its dark rim's extent, the
// dot at the hot spot, the white line around it.
TEST_P(SharpPainterTest, ThePointersHotSpotIsTheMiddleOfTheSight) {
  const auto [width, height] = GetParam();
  for (const Point hotSpot : {Point{400, 300}, Point{123, 457}}) {
    Window bare(width, height);
    Window drawn(width, height);
    PaintOn(bare, FramePicture{}, {-100, -100});
    PaintOn(drawn, FramePicture{}, hotSpot);
    const auto sight = Differences(width, height, [&](int x, int y) { return bare.At(x, y) != drawn.At(x, y); });
    ASSERT_TRUE(sight);
    const ScaledCanvas& c = drawn.canvas;
    const double middleX = c.Place().left + (hotSpot.x + 0.5) * c.Scale();
    const double middleY = c.Place().top + (hotSpot.y + 0.5) * c.Scale();
    EXPECT_NEAR((sight->left + sight->right) / 2.0, middleX, 1.0);
    EXPECT_NEAR((sight->top + sight->bottom) / 2.0, middleY, 1.0);
    EXPECT_NEAR(sight->right - sight->left, 29 * c.Scale(), 2.0) << "the strokes reach 14.5 from the middle";
    const auto brightness = [&](double x, double y) {
      const std::uint32_t p = drawn.At(static_cast<int>(x), static_cast<int>(y));
      return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    };
    EXPECT_LT(brightness(middleX, middleY), 60u) << "the dot at the hot spot";
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}}) {
      EXPECT_GT(brightness(middleX + dx * 9 * c.Scale(), middleY + dy * 9 * c.Scale()), 700u) << "the ring's white line";
      EXPECT_LT(brightness(middleX + dx * 2.5 * c.Scale(), middleY + dy * 2.5 * c.Scale()),
                brightness(middleX + dx * 12 * c.Scale(), middleY + dy * 12 * c.Scale()))
          << "the cloth between the dot and the strokes, white on the strokes";
    }
  }
}

// The baize covers the table's whole place and nothing beside it; under the lamp and in the
// corners it is as light as the 800 x 600 picture scaled, and its felt is grained pixel by
// pixel at the window's size, where the scaled picture is a blur.
TEST_P(SharpPainterTest, TheBaizeFillsTheTableWithFineFelt) {
  const auto [width, height] = GetParam();
  Window window(width, height);
  PaintOn(window, FramePicture{}, {-100, -100});
  const ScaledCanvas& c = window.canvas;
  const Rect& place = c.Place();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = window.At(x, y);
      const bool inside = x >= place.left && x < place.right && y >= place.top && y < place.bottom;
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (inside) {
        ASSERT_TRUE(g > r + 30 && g > b + 15) << "not the cloth at " << x << ", " << y;
      } else {
        ASSERT_TRUE(g > r + 20 && g > b + 10) << "not the cloth beside the table at " << x << ", " << y;
      }
    }
  }
  const ArgbImage scaled = ScalePicture(table.media.BackgroundSurface, {0, 0, 800, 600}, place.right - place.left,
                                        place.bottom - place.top, false);
  const auto green = [](std::uint32_t p) { return static_cast<double>((p >> 8) & 0xFF); };
  // Block by block, the mean light; over all, the mean step from a pixel to the next.
  for (int by = 0; by < 4; ++by) {
    for (int bx = 0; bx < 4; ++bx) {
      double sharp = 0, small = 0;
      int count = 0;
      for (int y = scaled.Height * by / 4; y < scaled.Height * (by + 1) / 4; y += 3)
        for (int x = scaled.Width * bx / 4; x < scaled.Width * (bx + 1) / 4; x += 3, ++count) {
          sharp += green(window.At(place.left + x, place.top + y));
          small += green(scaled.At(x, y));
        }
      EXPECT_NEAR(sharp / count, small / count, 2.5) << "block " << bx << ", " << by;
    }
  }
  double sharpSteps = 0, smallSteps = 0;
  for (int y = 0; y < scaled.Height; y += 7)
    for (int x = 1; x < scaled.Width; ++x) {
      sharpSteps += std::abs(green(window.At(place.left + x, place.top + y)) - green(window.At(place.left + x - 1, place.top + y)));
      smallSteps += std::abs(green(scaled.At(x, y)) - green(scaled.At(x - 1, y)));
    }
  EXPECT_GT(sharpSteps, 1.5 * smallSteps) << "the felt is as fine as the window's pixels";
}

// The table's frame in windows of every shape: the baize and its light reach every edge,
// with no step where the table's picture ends, and the table itself is the frame of a 4:3
// window at the same scale, pixel for pixel, centred.
TEST(SharpPainterShapes, TheFeltFillsTheWindowAndTheTableStaysAsLaidOut) {
  test::TestTable table{3};
  const std::vector<unsigned char> deck = ReadDeckArt(test::TestResourceRoot(), "Royal");
  SharpPainter painter(table.media, DeckArtSource{"Royal", deck}, CardCache(SharedCardCache().Path), SheetFaceFiles{},
                       ReadTableArt(test::TestResourceRoot()));
  FramePicture frame;
  ComposeFramePicture(table.game, {12, 34}, frame);
  const auto paint = [&](int width, int height) {
    auto window = std::make_unique<Window>(width, height);
    painter.Prepare(width, height);
    while (!painter.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    painter.Paint(frame, {400, 300}, window->canvas);
    return window;
  };
  const struct {
    int Width, Height;
    int TableWidth, TableHeight;  // the 4:3 window of the same scale
  } shapes[] = {{1920, 1080, 1440, 1080}, {2560, 1080, 1440, 1080}, {1366, 768, 1024, 768},
                {1080, 1920, 1080, 810},  {1600, 1200, 1600, 1200}, {801, 600, 800, 600}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.Width) + " x " + std::to_string(shape.Height));
    const auto wide = paint(shape.Width, shape.Height);
    const auto cloth = [&](int x, int y) {
      const std::uint32_t p = wide->At(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      return (p >> 24) == 0xFF && g > r + 20 && g > b + 10;
    };
    for (int x = 0; x < shape.Width; ++x) {
      ASSERT_TRUE(cloth(x, 0)) << "top edge at " << x;
      ASSERT_TRUE(cloth(x, shape.Height - 1)) << "bottom edge at " << x;
    }
    for (int y = 0; y < shape.Height; ++y) {
      ASSERT_TRUE(cloth(0, y)) << "left edge at " << y;
      ASSERT_TRUE(cloth(shape.Width - 1, y)) << "right edge at " << y;
    }
    const Rect place = wide->canvas.Place();
    ASSERT_EQ(place.right - place.left, shape.TableWidth);
    ASSERT_EQ(place.bottom - place.top, shape.TableHeight);
    const auto alone = paint(shape.TableWidth, shape.TableHeight);
    for (int y = 0; y < shape.TableHeight; ++y)
      for (int x = 0; x < shape.TableWidth; ++x)
        ASSERT_EQ(wide->At(place.left + x, place.top + y), alone->At(x, y)) << "the table at " << x << ", " << y;
    // Where the table's picture ends, the light goes on: the mean green of the line of
    // pixels just outside it within a few steps of the line just inside.
    const auto green = [&](int x, int y) { return static_cast<double>((wide->At(x, y) >> 8) & 0xFF); };
    const auto meanAlong = [&](bool column, int at, int from, int to) {
      double sum = 0;
      for (int i = from; i < to; ++i) sum += column ? green(at, i) : green(i, at);
      return sum / (to - from);
    };
    if (place.left > 0) {
      EXPECT_NEAR(meanAlong(true, place.left - 1, place.top, place.bottom),
                  meanAlong(true, place.left, place.top, place.bottom), 3.0);
      EXPECT_NEAR(meanAlong(true, place.right, place.top, place.bottom),
                  meanAlong(true, place.right - 1, place.top, place.bottom), 3.0);
    }
    if (place.top > 0) {
      EXPECT_NEAR(meanAlong(false, place.top - 1, place.left, place.right),
                  meanAlong(false, place.top, place.left, place.right), 3.0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, SharpPainterTest,
                         ::testing::Values(std::pair{1600, 1200}, std::pair{1920, 1080}, std::pair{3840, 2160}));

// A table picture whose vector art is missing, damaged, of another size or empty is its
// bitmap scaled, as when the archive holds no art at all; never a crash, never a hole.
TEST(SharpPainterArt, UnusableArtFallsBackToTheScaledBitmap) {
  test::TestTable table{3};
  const testing::ScratchFolder cache{"vuzla-card-cache"};
  const std::vector<unsigned char> deck = ReadDeckArt(test::TestResourceRoot(), "Royal");
  const TableArt good = ReadTableArt(test::TestResourceRoot());
  const auto bytes = [](std::string_view text) { return std::vector<unsigned char>(text.begin(), text.end()); };
  TableArt unusable;
  unusable.Background = std::vector<unsigned char>(good.Background.begin(),
                                                   good.Background.begin() + good.Background.size() / 2);
  unusable.ScorePage = good.Pointer;  // art of another size
  unusable.HorizontalRule = bytes("not an SVG at all");
  unusable.VerticalRule = bytes("<svg xmlns='http://www.w3.org/2000/svg' width='2' height='420'/>");  // draws nothing
  // and no pointer art

  FramePicture page;
  page.Table.ScorePageShown = true;
  page.ScorePictures = ScorePagePictures(table.game.layout());
  page.ScoreTexts.Count = 0;
  const auto paint = [&](const TableArt& art) {
    SharpPainter painter(table.media, DeckArtSource{"Royal", deck}, CardCache(cache.Path), SheetFaceFiles{}, art);
    Window window(1920, 1080);
    painter.Prepare(window.canvas.Width(), window.canvas.Height());
    while (!painter.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    painter.Paint(page, {400, 300}, window.canvas);
    return window.pixels;
  };
  const std::vector<std::uint32_t> withoutArt = paint(TableArt{});
  EXPECT_TRUE(paint(unusable) == withoutArt);
  EXPECT_FALSE(paint(good) == withoutArt) << "usable art is drawn, not the bitmaps";
  // One damaged piece leaves the others drawn from their art.
  TableArt oneDamaged = good;
  oneDamaged.ScorePage = bytes("<svg");
  const std::vector<std::uint32_t> mixed = paint(oneDamaged);
  EXPECT_FALSE(mixed == withoutArt);
  EXPECT_FALSE(mixed == paint(good));
}

}  // namespace
}  // namespace vuzla

namespace vuzla {
namespace {

namespace fs = std::filesystem;

// The table's pictures at a scale are kept in the card cache beside the cards: a later
// painter at that scale reads them back and paints the same frame; an entry that is
// damaged is made again.
TEST(SharpPainterArt, TablePicturesAreKeptInTheCache) {
  test::TestTable table{3};
  const testing::ScratchFolder cache{"vuzla-picture-cache"};
  const std::vector<unsigned char> deck = ReadDeckArt(test::TestResourceRoot(), "Royal");
  const TableArt art = ReadTableArt(test::TestResourceRoot());
  FramePicture page;
  page.Table.ScorePageShown = true;
  page.ScorePictures = ScorePagePictures(table.game.layout());
  page.ScoreTexts.Count = 0;
  const auto paint = [&] {
    SharpPainter painter(table.media, DeckArtSource{"Royal", deck}, CardCache(cache.Path), SheetFaceFiles{}, art);
    Window window(1920, 1080);
    painter.Prepare(window.canvas.Width(), window.canvas.Height());
    while (!painter.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    painter.Paint(page, {400, 300}, window.canvas);
    return window.pixels;
  };
  const auto entries = [&] {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(cache.Path)) {
      if (entry.path().filename().string().starts_with("table-")) found.push_back(entry.path());
    }
    return found;
  };
  const std::vector<std::uint32_t> made = paint();
  const std::vector<fs::path> kept = entries();
  ASSERT_EQ(kept.size(), 1u) << "one entry for the table's pictures at 1920 x 1080";
  const auto written = fs::last_write_time(kept[0]);
  EXPECT_TRUE(paint() == made) << "read back from the cache";
  EXPECT_EQ(fs::last_write_time(kept[0]), written) << "found, not made again";

  const auto whole = fs::file_size(kept[0]);
  fs::resize_file(kept[0], whole / 2);
  EXPECT_TRUE(paint() == made) << "a damaged entry is made again";
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(fs::file_size(entries()[0]), whole);
}

}  // namespace
}  // namespace vuzla
