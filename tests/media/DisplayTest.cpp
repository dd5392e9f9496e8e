// The window on SDL's dummy video driver: opening, presenting, the caption, events.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "media/Display.h"
#include "media/EventPump.h"
#include "media/Exit.h"
#include "media/WindowScale.h"

namespace vuzla {
namespace {

// Composing needs no window: the buffer has its full size from construction, but its clip
// rectangle is empty until SetClipToScreen opens it to the whole picture.
TEST(DisplayWithoutWindow, BackBufferIsReadyForComposing) {
  Display display;
  EXPECT_FALSE(display.IsOpen());
  EXPECT_EQ(display.BackBuffer().Width(), 800);
  EXPECT_EQ(display.BackBuffer().Height(), 600);
  EXPECT_EQ(display.BackBuffer().ClipRect(), Rect{});
  display.SetClipToScreen();
  EXPECT_EQ(display.BackBuffer().ClipRect(), (Rect{0, 0, 800, 600}));
  display.ShowFrame();  // nothing to show, nothing fails
  EXPECT_FALSE(display.WindowMinimized());
}

// The parameter is true for full screen and false for a window; each TEST_P below runs once in
// each mode.
class DisplayOpened : public ::testing::TestWithParam<bool> {};

TEST_P(DisplayOpened, ShowsFramesAndSurvivesADeviceReset) {
  const bool fullScreen = GetParam();
  Display display;
  // Filled before opening, so that the 0 read later at the last pixel can only come from
  // OpenWindow clearing the buffer.
  display.BackBuffer().Fill(0xFFFF);
  display.OpenWindow(fullScreen);
  ASSERT_TRUE(display.IsOpen());
  EXPECT_EQ(display.Windowed(), !fullScreen);
  EXPECT_EQ(display.BackBuffer().At(799, 599), 0) << "opening clears the back buffer";
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "Vuzla");
  const Uint32 flags = SDL_GetWindowFlags(display.Window());
  // SDL's desktop full screen flag is made of two bits, one of them shared with plain full screen.
  // Comparing the masked value with the whole flag keeps plain full screen from passing for it.
  EXPECT_EQ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, fullScreen);
  EXPECT_EQ((flags & SDL_WINDOW_RESIZABLE) != 0, !fullScreen);

  display.BackBuffer().Fill(Rgb565(255, 0, 0));
  display.ShowFrame();
  // SDL sends this event when the renderer's device was reset and its textures are lost.
  // PumpEvents must take it without reporting a request to close, and the next frame must still go
  // through.
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&reset);
  EXPECT_FALSE(PumpEvents(display));
  display.ShowFrame();
  EXPECT_TRUE(display.IsOpen());
}

// The window shows the back buffer: blocks of 100 x 100 pixels in distinct colours, each
// read back at its centre, scaled to the window's size.
TEST_P(DisplayOpened, ShowsTheBackBufferItsColoursUnchanged) {
  Display display;
  display.OpenWindow(GetParam());
  const auto blockColour = [](int column, int row) {
    // The factor is odd, so multiplying by it modulo 65536 maps different numbers to different
    // colours. The blocks are numbered 1 to 48, and none shares a colour with another: block 1
    // gets 0x9E37 and block 2 gets 0x3C6E.
    return static_cast<std::uint16_t>(0x9E37u * static_cast<unsigned>(1 + column + 8 * row));
  };
  for (int y = 0; y < BackBufferHeight; ++y)
    for (int x = 0; x < BackBufferWidth; ++x) display.BackBuffer().Set(x, y, blockColour(x / 100, y / 100));
  display.PresentBackBuffer();

  int width = 0;
  int height = 0;
  std::vector<std::uint16_t> shown;
  // The picture reaches the window either through its framebuffer or through a renderer, and each
  // has its own way of being read back. Both branches leave tightly packed RGB565 pixels in shown,
  // so the comparison below is the same for both.
  if (display.OnWindowFramebuffer()) {
    const SDL_Surface* surface = SDL_GetWindowSurface(display.Window());
    ASSERT_NE(surface, nullptr);
    width = surface->w;
    height = surface->h;
    shown.resize(static_cast<std::size_t>(width) * height);
    // The window surface has a pixel format and a pitch of its own. Converting drops any padding
    // at the row ends, which the index y * width + x below relies on.
    ASSERT_EQ(SDL_ConvertPixels(width, height, surface->format->format, surface->pixels,
                                surface->pitch, SDL_PIXELFORMAT_RGB565, shown.data(),
                                width * static_cast<int>(sizeof(std::uint16_t))),
              0);
  } else {
    SDL_Renderer* renderer = SDL_GetRenderer(display.Window());
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &width, &height), 0);
    shown.resize(static_cast<std::size_t>(width) * height);
    SDL_RenderSetLogicalSize(renderer, 0, 0);  // read the whole window, in its own pixels
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB565, shown.data(),
                                   width * static_cast<int>(sizeof(std::uint16_t))),
              0)
        << SDL_GetError();
  }
  const Rect place = PictureRectInWindow(width, height);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Samples the middle of the block, away from edges where scaling may mix two colours. In a
      // 1920 x 1080 window the picture spans 240 to 1680, so column 0 is read at 240 + 50 * 1440 /
      // 800 = 330. Multiplying first keeps the integer division from losing the scale.
      const int x = place.left + (100 * column + 50) * (place.right - place.left) / BackBufferWidth;
      const int y = place.top + (100 * row + 50) * (place.bottom - place.top) / BackBufferHeight;
      EXPECT_EQ(shown[static_cast<std::size_t>(y) * width + x], blockColour(column, row))
          << "block " << column << ", " << row << " in a window of " << width << " x " << height;
    }
  }
}

// Without a graphics card (SDL's dummy driver has none) the window's own framebuffer
// shows the picture, and a frame writes only the window pixels of what changed.
TEST(DisplayOnFramebuffer, WritesOnlyWhatChanged) {
  Display display;
  display.OpenWindow(true);
  ASSERT_TRUE(display.OnWindowFramebuffer());
  // Events left over from opening could ask for the whole window to be shown again and spoil the
  // check of an unchanged frame, so they are taken before the first present.
  PumpEvents(display);  // the window's own first events
  display.BackBuffer().Fill(Rgb565(0, 128, 0));
  display.PresentBackBuffer();
  SDL_Surface* surface = SDL_GetWindowSurface(display.Window());
  ASSERT_NE(surface, nullptr);
  // The pitch counts bytes, so the row is found on a byte pointer before the 32-bit pixels are
  // indexed. The result is a reference, used for reading and for writing.
  const auto pixel = [surface](int x, int y) -> std::uint32_t& {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
  };
  // A value unlike the green, white and red drawn in this test, so a pixel still holding it was
  // not written by a present.
  constexpr std::uint32_t Untouched = 0xFF123456u;
  const auto scribble = [&] {
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) pixel(x, y) = Untouched;
  };

  // Writes behind the display's back: the back buffer stays as it was last presented, so the next
  // present has no difference to paint and must leave the marks alone.
  scribble();
  display.PresentBackBuffer();
  for (int y = 0; y < surface->h; y += 7)
    for (int x = 0; x < surface->w; x += 7)
      ASSERT_EQ(pixel(x, y), Untouched) << "an unchanged frame wrote " << x << ", " << y;

  // One card-sized rectangle changes.
  const Rect card{300, 200, 373, 297};
  for (int y = card.top; y < card.bottom; ++y)
    for (int x = card.left; x < card.right; ++x) display.BackBuffer().Set(x, y, 0xFFFF);
  display.PresentBackBuffer();
  const Rect place = PictureRectInWindow(surface->w, surface->h);
  const auto toWindowX = [&](int x) { return place.left + x * (place.right - place.left) / 800; };
  const auto toWindowY = [&](int y) { return place.top + y * (place.bottom - place.top) / 600; };
  for (int y = 0; y < surface->h; y += 3) {
    for (int x = 0; x < surface->w; x += 3) {
      // The pixels within about one of the card's scaled edge count as neither inside nor outside,
      // since rounding and blending may put them on either side.
      const bool inside = x >= toWindowX(card.left) + 1 && x < toWindowX(card.right) - 1 &&
                          y >= toWindowY(card.top) + 1 && y < toWindowY(card.bottom) - 1;
      const bool outside = x < toWindowX(card.left) - 1 || x > toWindowX(card.right) + 1 ||
                           y < toWindowY(card.top) - 1 || y > toWindowY(card.bottom) + 1;
      if (inside) {
        // The top byte is masked off, as only the three colour bytes matter here.
        ASSERT_EQ(pixel(x, y) & 0xFFFFFFu, 0xFFFFFFu) << x << ", " << y;
      }
      if (outside) {
        ASSERT_EQ(pixel(x, y), Untouched) << x << ", " << y;
      }
    }
  }

  // Two cards far apart: two rectangles written and presented, nothing between them.
  scribble();
  for (const Rect& r : {Rect{20, 20, 93, 117}, Rect{700, 480, 773, 577}})
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) display.BackBuffer().Set(x, y, Rgb565(255, 0, 0));
  display.PresentBackBuffer();
  EXPECT_EQ(display.LastPresented().size(), 2u);
  EXPECT_EQ(pixel(toWindowX(50), toWindowY(50)) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(pixel(toWindowX(740), toWindowY(520)) & 0xFFFFFFu, 0xFF0000u);
  // One rectangle around both cards would run from 20, 20 to 773, 577 and cover all three points.
  // That they keep the mark shows that the cards were written separately.
  for (const auto& p : {std::pair{400, 300}, std::pair{50, 520}, std::pair{740, 50}})
    EXPECT_EQ(pixel(toWindowX(p.first), toWindowY(p.second)), Untouched) << p.first << ", " << p.second;

  // Shown again after the window was exposed: the whole framebuffer presented as it
  // stands, nothing painted again.
  const std::uint32_t shownBefore = pixel(toWindowX(10), toWindowY(10));
  // The event carries the real window's id, as SDL's own would. It must not count as a request to
  // close, but TakeEventsSeen must report that something arrived.
  const auto windowEvent = [&](Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(display.Window());
    SDL_PushEvent(&event);
    EXPECT_FALSE(PumpEvents(display));
    EXPECT_TRUE(display.TakeEventsSeen());
  };
  pixel(0, 0) = Untouched;
  windowEvent(SDL_WINDOWEVENT_EXPOSED);
  display.PresentBackBuffer();
  // No pixel of the back buffer changed, yet the whole window is handed over again, because an
  // exposed window may have lost what it showed.
  EXPECT_EQ(display.LastPresented(), (std::vector<Rect>{{0, 0, surface->w, surface->h}}));
  EXPECT_EQ(pixel(0, 0), Untouched);
  EXPECT_EQ(pixel(toWindowX(10), toWindowY(10)), shownBefore);
  display.PresentBackBuffer();
  EXPECT_TRUE(display.LastPresented().empty()) << "once is enough";

  // Resized: written whole, the cloth around the picture included.
  scribble();
  // Only the event is sent and the window keeps its size, so the full repaint must follow from the
  // event and not from a difference in size or picture.
  windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  display.PresentBackBuffer();
  // Green 128 is kept in six bits as 32, and widening it back to eight gives 128 + 2 = 130, which
  // is 0x82.
  EXPECT_EQ(pixel(toWindowX(10), toWindowY(10)) & 0xFFFFFFu, 0x008200u);
  EXPECT_NE(pixel(0, 0), Untouched);
  EXPECT_NE(pixel(surface->w - 1, surface->h - 1), Untouched);
}

// The cloth around the picture in windows of every shape, written whole: every edge
// pixel green cloth, the picture's place exactly the picture scaled, as in a 4:3 window
// of the same scale.
TEST(PictureInWindow, TheClothReachesEveryEdge) {
  Surface picture(800, 600);
  // Neighbouring pixels differ in colour, so a picture shifted or scaled differently would show up
  // in the pixel by pixel comparison below.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) picture.Set(x, y, static_cast<std::uint16_t>(x * 81 + y * 7));
  const auto write = [&picture](int width, int height) {
    // The fill has a zero top byte, while the cloth test asks for 0xFF there, so an edge pixel the
    // scaler skipped fails the test.
    std::vector<std::uint32_t> window(static_cast<std::size_t>(width) * height, 0x00ABCDEFu);
    WindowScaler scaler;
    EXPECT_EQ(scaler.Write(picture, {}, true, window.data(), width * 4, width, height), (Rect{0, 0, width, height}));
    return window;
  };
  const struct {
    int Width, Height;
  } shapes[] = {{1920, 1080}, {2560, 1080}, {3840, 1080}, {1366, 768}, {1080, 1920}, {1600, 1200}, {801, 600}};
  // The shapes leave cloth at the sides, above and below, or nowhere, as in 1600 x 1200. At 801 x
  // 600 a single column, x 800, is cloth.
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.Width) + " x " + std::to_string(shape.Height));
    const std::vector<std::uint32_t> window = write(shape.Width, shape.Height);
    const auto at = [&](int x, int y) { return window[static_cast<std::size_t>(y) * shape.Width + x]; };
    const auto cloth = [&](int x, int y) {
      const std::uint32_t p = at(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      return (p >> 24) == 0xFF && g > r + 20 && g > b + 10;
    };
    const Rect place = PictureRectInWindow(shape.Width, shape.Height);
    const auto onPicture = [&](int x, int y) {
      return x >= place.left && x < place.right && y >= place.top && y < place.bottom;
    };
    for (int y = 0; y < shape.Height; ++y) {
      // The first and last rows are walked pixel by pixel. In the others the step is the width
      // less one, so only the two end columns are visited: 0 and 1919 in a window 1920 wide.
      for (int x = 0; x < shape.Width; x += (y == 0 || y == shape.Height - 1) ? 1 : shape.Width - 1) {
        if (!onPicture(x, y)) {
          ASSERT_TRUE(cloth(x, y)) << "the edge at " << x << ", " << y;
        }
      }
    }
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    // The same picture written into a window of exactly its scaled size, 1440 x 1080 for a 1920 x
    // 1080 shape, has no cloth and serves as the reference.
    const std::vector<std::uint32_t> alone = write(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(at(place.left + x, place.top + y), alone[static_cast<std::size_t>(y) * width + x]) << x << ", " << y;
  }
}

// The picture's place in windows of several shapes: scaled to fit, centred.
TEST(PictureInWindow, FitsAndCentres) {
  struct Case {
    int width, height;
    Rect place;
  };
  // The tighter side sets the scale and the rest is split in two. At 1920 x 1080 the height gives
  // 1.8, so the picture is 1440 wide with 240 on either side; at 1024 x 1000 the width gives a
  // height of 768 and 116 above and below. An odd spare pixel goes to the right.
  for (const Case& c : {Case{800, 600, {0, 0, 800, 600}}, Case{1920, 1080, {240, 0, 1680, 1080}},
                        Case{3840, 2160, {480, 0, 3360, 2160}}, Case{1024, 1000, {0, 116, 1024, 884}},
                        Case{801, 600, {0, 0, 800, 600}}}) {
    EXPECT_EQ(PictureRectInWindow(c.width, c.height), c.place) << c.width << " x " << c.height;
  }
}

TEST(ChangedPart, IsTheSmallestRectangleAroundEveryDifference) {
  Surface before(800, 600);
  Surface now(800, 600);
  EXPECT_FALSE(ChangedRect(now, before));
  now.Set(5, 7, 1);
  now.Set(799, 300, 1);
  now.Set(100, 599, 1);
  // Right and bottom are exclusive: the last differing column 799 gives 800, and row 599 gives
  // 600. Each side may come from a different pixel.
  EXPECT_EQ(ChangedRect(now, before), (Rect{5, 7, 800, 600}));
}

// Per tile, the smallest rectangle around its differences; every difference in one.
TEST(ChangedPart, AreTheDifferencesOfEachTile) {
  Surface before(800, 600);
  Surface now(800, 600);
  EXPECT_TRUE(ChangedParts(now, before).empty());
  now.Set(5, 7, 1);
  now.Set(9, 12, 1);      // the same tile
  now.Set(799, 599, 1);   // the last one
  now.Set(16, 16, 1);     // the next tile along and down
  // The first two pixels share a tile and give one rectangle, 5, 7 to 10, 13. The vectors are
  // compared in order, so the parts must also come from the top left tile to the bottom right one.
  EXPECT_EQ(ChangedParts(now, before),
            (std::vector<Rect>{{5, 7, 10, 13}, {16, 16, 17, 17}, {799, 599, 800, 600}}));
}

// Two rectangles far apart stay two; near, overlapping or inside one another they are
// one; whatever is joined, every pixel given is covered.
TEST(ChangedPart, JoinsOnlyWhereOneRectangleIsCheaper) {
  struct Case {
    const char* what;
    std::vector<Rect> given;
    std::vector<Rect> joined;
  };
  const Rect card{100, 100, 300, 400};
  // What counts is the area of the rectangle around both. Side by side it is 120000 pixels, no
  // more than the two cards together, so they join. Overlapping by a corner it is 350 x 550 =
  // 192500 against 120000, so they stay apart. In the last case the first two are too far apart
  // until the third fills the space between them.
  for (const Case& c : {
           Case{"far apart", {card, {1500, 800, 1700, 1100}}, {card, {1500, 800, 1700, 1100}}},
           Case{"side by side", {card, {300, 100, 500, 400}}, {{100, 100, 500, 400}}},
           Case{"overlapping", {card, {150, 150, 350, 450}}, {{100, 100, 350, 450}}},
           Case{"overlapping a corner only", {card, {250, 350, 450, 650}}, {card, {250, 350, 450, 650}}},
           Case{"one inside the other", {card, {120, 120, 130, 130}}, {card}},
           Case{"a row of tiles", {{0, 0, 40, 40}, {40, 0, 80, 40}, {80, 0, 120, 40}}, {{0, 0, 120, 40}}},
           Case{"a thin pair far apart", {{0, 0, 2000, 1}, {0, 1000, 2000, 1001}},
                {{0, 0, 2000, 1}, {0, 1000, 2000, 1001}}},
           Case{"three that join once two have", {{0, 0, 60, 60}, {1000, 0, 1060, 60}, {60, 0, 1000, 60}},
                {{0, 0, 1060, 60}}},
       }) {
    const std::vector<Rect> joined = JoinWhereCheaper(c.given, 64 * 64);
    EXPECT_EQ(joined, c.joined) << c.what;
    // Each given rectangle must lie wholly inside a single joined one; being covered by several
    // together is not enough.
    for (const Rect& r : c.given) {
      EXPECT_TRUE(std::any_of(joined.begin(), joined.end(), [&](const Rect& j) {
        return j.left <= r.left && j.top <= r.top && j.right >= r.right && j.bottom >= r.bottom;
      })) << c.what;
    }
  }
}

// The last argument names the two runs, so a failure reads FullScreen or Windowed instead of a
// bare index.
INSTANTIATE_TEST_SUITE_P(Modes, DisplayOpened, ::testing::Values(true, false),
                         [](const auto& c) { return c.param ? "FullScreen" : "Windowed"; });

// A caption set before there is a window is kept and given to it on opening.
TEST(DisplayCaption, ReachesTheWindowOnlyWhenItChanges) {
  Display display;
  display.SetCaption("before the window");
  display.OpenWindow(false);
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "before the window");

  display.SetCaption("   1   2    Frames per Second =60.0");
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "   1   2    Frames per Second =60.0");

  // Someone else renames the window: an unchanged caption is not sent again.
  SDL_SetWindowTitle(display.Window(), "elsewhere");
  // The new caption is compared with the one last set here, not with the window's present title,
  // so the foreign title stays until the text differs.
  display.SetCaption("   1   2    Frames per Second =60.0");
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "elsewhere");
  display.SetCaption("   1   3    Frames per Second =60.0");
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "   1   3    Frames per Second =60.0");
  EXPECT_EQ(display.Caption(), "   1   3    Frames per Second =60.0");
}

TEST(PumpEvents, ReportsARequestToClose) {
  Display display;
  display.OpenWindow(false);
  EXPECT_FALSE(PumpEvents(display));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(PumpEvents(display));

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(display.Window());
  SDL_PushEvent(&close);
  EXPECT_TRUE(PumpEvents(display));
  // Each request is reported once: with the events taken from the queue, the next call returns
  // false again.
  EXPECT_FALSE(PumpEvents(display));
}

TEST(DisplayDeathTest, NoVideoDeviceIsAFatalError) {
  // In this style the death test runs in a freshly started copy of the program, so neither SDL's
  // state from earlier tests nor the driver name set below crosses between the two.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        Display display;
        try {
          display.OpenWindow(true);
        } catch (const FatalError& error) {
          // EXPECT_EXIT matches its pattern against the child's standard error, so the message is
          // printed there before the process ends with the error's own status, which must be 1. If
          // OpenWindow did not throw, the child would not exit this way and the test would fail.
          std::fputs(error.what(), stderr);
          std::_Exit(error.Status());
        }
      },
      ::testing::ExitedWithCode(1), "^Error in function DirectX\\(\\) \r\nError Number: -1\r\n.+");
}

}  // namespace
}  // namespace vuzla
