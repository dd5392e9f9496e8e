// The window painted only where the frame's calls changed, rectangle by rectangle,
// through the display's own window framebuffer (SDL's dummy driver, full screen at its
// desktop's size): every frame the same pixels as the frame painted whole, and cards far
// apart repainted as rectangles of their own.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "app/Loading.h"
#include "app/PaintRecord.h"
#include "app/SharpPainter.h"
#include "media/Display.h"
#include "media/WindowScale.h"
#include "tests/ScratchFolder.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla {
namespace {

// The table of the aids (labels that fade, the score strip) on the window's framebuffer,
// and the same frames painted whole beside it.
class Repaint : public ::testing::Test {
 protected:
  Repaint() {
    Settings withAids = DefaultDialogSettings();
    withAids.ShowTableAids = true;
    table.emplace(3, withAids);
    display.OpenWindow(true);
    surface = SDL_GetWindowSurface(display.Window());
    painter.emplace(table->media, DeckArtSource{"Royal", ReadDeckArt(test::TestResourceRoot(), "Royal")},
                    CardCache(cache.Path), ReadSheetFaces(test::TestResourceRoot()));
    painter->Prepare(surface->w, surface->h);
    while (!painter->Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    whole.resize(static_cast<std::size_t>(surface->w) * surface->h);
    wholeCanvas.Attach(whole.data(), surface->w * 4, surface->w, surface->h);
  }

  // The frame presented where its calls differ from the last frame's, as the game
  // presents it; the same frame painted whole.
  void Present(const FramePicture& picture, Point pointer) {
    std::vector<PaintCall> calls = RecordFrame(table->media, picture, pointer);
    display.PresentFrame([&](ScaledCanvas& canvas) { painter->Paint(picture, pointer, canvas); },
                         ChangedPlaces(painted, calls));
    painted = std::move(calls);
    painter->Paint(picture, pointer, wholeCanvas);
  }

  // The first pixel in which the window differs from the frame painted whole.
  std::optional<Point> FirstDifference() const {
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * surface->pitch);
      const std::uint32_t* expected = whole.data() + static_cast<std::size_t>(y) * surface->w;
      if (std::memcmp(row, expected, static_cast<std::size_t>(surface->w) * 4) == 0) continue;
      for (int x = 0; x < surface->w; ++x)
        if (row[x] != expected[x]) return Point{x, y};
    }
    return std::nullopt;
  }

  long WindowArea() const { return static_cast<long>(surface->w) * surface->h; }

  std::optional<test::TestTable> table;
  Display display;
  SDL_Surface* surface = nullptr;
  testing::ScratchFolder cache{"vuzla-repaint"};
  std::optional<SharpPainter> painter;
  std::vector<std::uint32_t> whole;
  ScaledCanvas wholeCanvas;
  std::vector<PaintCall> painted;
};

// From one frame's calls to the next: the places of the calls only one of them has, and
// of those drawn in another order.
TEST(ChangedPlaces, AreWhereTheCallsDiffer) {
  const PaintCall background{PaintCall::Kind::Background, 0, 0, 0, 0, 0, {}, {0, 0, 800, 600}};
  const auto card = [](int id, int x, int y) {
    return PaintCall{PaintCall::Kind::Card, id, x, y, 0, 0, {}, {x, y, x + 73, y + 97}};
  };
  const auto shade = [](std::uint32_t colour) {
    return PaintCall{PaintCall::Kind::Shade, 10, 20, 30, 40, colour, {}, {10, 20, 30, 40}};
  };
  const auto text = [](const char* what) {
    return PaintCall{PaintCall::Kind::Text, 0, 100, 500, 0, 0, what, {100, 500, 180, 520}};
  };
  const Rect a{100, 100, 173, 197};
  const Rect b{150, 120, 223, 217};
  struct Case {
    const char* what;
    std::vector<PaintCall> before, now;
    std::vector<Rect> changed;
  };
  for (const Case& c : {
           Case{"the same calls", {background, card(1, 100, 100), text("12:05")},
                {background, card(1, 100, 100), text("12:05")}, {}},
           Case{"a card moved", {background, card(1, 100, 100)}, {background, card(1, 150, 120)}, {b, a}},
           Case{"a card turned over", {background, card(1, 100, 100)}, {background, card(2, 100, 100)}, {a, a}},
           Case{"a card dealt", {background}, {background, card(1, 100, 100)}, {a}},
           Case{"a card taken off a stack of the same", {background, card(-1, 100, 100), card(-1, 100, 100)},
                {background, card(-1, 100, 100)}, {a}},
           Case{"two cards in the other order", {background, card(1, 100, 100), card(2, 150, 120)},
                {background, card(2, 150, 120), card(1, 100, 100)}, {a}},
           Case{"a label a step lighter", {background, shade(0x80FFFFFF)}, {background, shade(0x7FFFFFFF)},
                {{10, 20, 30, 40}, {10, 20, 30, 40}}},
           Case{"the clock's next minute", {background, text("12:05")}, {background, text("12:06")},
                {{100, 500, 180, 520}, {100, 500, 180, 520}}},
       }) {
    EXPECT_EQ(ChangedPlaces(c.before, c.now), c.changed) << c.what;
  }
}

// The calls of a frame where the 800 x 600 painter leaves ink: every pixel the back
// buffer's frame changes lies in the place of a call the two frames do not share.
TEST(ChangedPlaces, HoldEveryPixelTheBackBufferChanges) {
  test::TestTable table(5);
  std::vector<PaintCall> before = RecordFrame(table.media, table.frame.Picture(), table.frame.PointerAt());
  Surface shown(800, 600);
  for (int frame = 0; frame < 1500; ++frame) {
    if (frame % 11 == 0) table.host.pointer = {frame * 7 % 800, frame * 3 % 600};
    table.StepAsPlayer();
    std::vector<PaintCall> now = RecordFrame(table.media, table.frame.Picture(), table.frame.PointerAt());
    const std::vector<Rect> changed = ChangedPlaces(before, now);
    for (const Rect& part : ChangedParts(table.backBuffer, shown)) {
      for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x) {
          if (table.backBuffer.At(x, y) == shown.At(x, y)) continue;
          const bool held = std::any_of(changed.begin(), changed.end(), [&](const Rect& r) {
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
          });
          ASSERT_TRUE(held || frame == 0) << "frame " << frame << ": (" << x << ", " << y << ") changed outside every place";
        }
    }
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) shown.Set(x, y, table.backBuffer.At(x, y));
    before = std::move(now);
  }
}

// A whole deal, the pointer wandering over the table: no frame leaves a trail or a stale
// pixel, and most frames present far less than the window, some in several rectangles.
TEST_F(Repaint, ByRectanglesEveryFrameEqualsTheFrameWhole) {
  ASSERT_TRUE(display.OnWindowFramebuffer());
  long frames = 0;
  long severalRectangles = 0;
  long smallFrames = 0;
  while (table->frames < 20000) {
    if (table->frames % 7 == 0) table->host.pointer = {static_cast<int>(table->frames * 13 % 800), static_cast<int>(table->frames * 5 % 600)};
    if (table->StepAsPlayer() != FrameResult::Composed) continue;
    const FramePicture& picture = table->frame.Picture();
    Present(picture, table->frame.PointerAt());
    const std::optional<Point> wrong = FirstDifference();
    ASSERT_FALSE(wrong) << "frame " << table->frames << ": the window differs from the whole frame at ("
                        << wrong->x << ", " << wrong->y << ")";
    ++frames;
    long area = 0;
    for (const Rect& r : display.LastPresented()) area += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
    if (display.LastPresented().size() > 1) ++severalRectangles;
    if (area < WindowArea() / 4) ++smallFrames;
    if (picture.Table.ScorePageShown) break;  // the deal is over
  }
  EXPECT_TRUE(table->frame.Picture().Table.ScorePageShown) << "the deal came to its end";
  EXPECT_GT(frames, 500);
  EXPECT_GT(severalRectangles, 10);
  EXPECT_GT(smallFrames, frames / 2);
}

// A card from one corner to the other: its old place and its new one, two rectangles,
// the baize between them not painted, nothing left where it was.
TEST_F(Repaint, ACardMovedFarRepaintsItsOldAndNewPlacesAlone) {
  ASSERT_TRUE(display.OnWindowFramebuffer());
  FramePicture picture;
  picture.ClockX = 700;
  picture.ClockY = 570;
  picture.Table.CardCount = 1;
  const Point pointer{-100, -100};
  int shown = 0;
  for (const Point at : {Point{40, 30}, Point{600, 400}, Point{590, 395}}) {
    picture.Table.Cards[0] = {12, at.x, at.y};
    Present(picture, pointer);
    const std::optional<Point> wrong = FirstDifference();
    ASSERT_FALSE(wrong) << "card at " << at.x << ", " << at.y << ": the window differs at (" << wrong->x << ", "
                        << wrong->y << ")";
    if (++shown == 2) {
      EXPECT_EQ(display.LastPresented().size(), 2u) << "the old place and the new one";
      long area = 0;
      for (const Rect& r : display.LastPresented()) area += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
      EXPECT_LT(area, WindowArea() / 4);
    }
  }
  // A step of a few pixels: one rectangle around both places.
  EXPECT_EQ(display.LastPresented().size(), 1u);
}

}  // namespace
}  // namespace vuzla
