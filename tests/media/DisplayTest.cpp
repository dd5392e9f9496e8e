// The frame-rate figure, and the window on SDL's dummy video driver.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "media/Display.h"
#include "media/Exit.h"
#include "media/WindowScale.h"

namespace vuzla {
namespace {

// A clock that the test moves by hand.
struct ManualClock {
  float now = 1000;
  std::function<float()> Reader() {
    return [this] { return now; };
  }
};

TEST(FrameRate, IsRenewedEveryThirtyFrames) {
  ManualClock clock;
  FrameRateMeter meter;
  const auto read = clock.Reader();
  for (int call = 1; call <= 29; ++call) {
    clock.now += 0.02f;
    EXPECT_EQ(meter.Next(read), 0.0f) << "call " << call;
  }
  clock.now += 0.02f;
  const float first = meter.Next(read);  // measured against the clock's start at 0
  EXPECT_NEAR(first, 30.0f / clock.now, 1e-6);
  for (int call = 31; call <= 59; ++call) {
    clock.now += 0.02f;
    EXPECT_EQ(meter.Next(read), first) << "call " << call;
  }
  clock.now += 0.02f;
  EXPECT_NEAR(meter.Next(read), 50.0f, 0.2f);  // 30 frames in 0.6 s

  for (int call = 61; call <= 90; ++call) {
    clock.now += 0.01f;
    meter.Next(read);
  }
  EXPECT_NEAR(meter.Rate, 100.0f, 1.0f);
}

TEST(FrameRate, ThirtyFramesWithinOneClockTickAreMeasuredWhenTheClockMoves) {
  ManualClock clock;
  FrameRateMeter meter;
  const auto read = clock.Reader();
  for (int call = 1; call <= 30; ++call) meter.Next(read);  // first measurement
  ASSERT_EQ(meter.Count, 0);

  for (int call = 1; call <= 100000; ++call) meter.Next(read);  // the clock stands still
  EXPECT_EQ(meter.Count, 100000);
  clock.now += 1000;
  EXPECT_NEAR(meter.Next(read), 100.001f, 0.01f);  // all 100001 frames over 1000 s
  EXPECT_EQ(meter.Count, 0);
}

TEST(FrameRate, KeepsTheLastFigureWhenTheClockRunsBackAtMidnight) {
  float now = 86399.0f;
  FrameRateMeter meter{.Count = 0, .LastTime = 86398.5f, .NowTime = 0, .Rate = 60};
  const std::function<float()> read = [&now] { return now; };
  for (int call = 1; call < 30; ++call) meter.Next(read);
  now = 0.2f;
  EXPECT_EQ(meter.Next(read), 60.0f);
  EXPECT_EQ(meter.LastTime, 0.2f);
}

TEST(TimeOfDay, LiesWithinOneDay) {
  const float seconds = TimeOfDaySeconds();
  EXPECT_GE(seconds, 0.0f);
  EXPECT_LT(seconds, 86401.0f);
}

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

TEST(DisplayWithoutWindow, WindowOffsetIsKept) {
  Display display;
  EXPECT_FALSE(display.ScaleMouse());
  display.SetWindowOffset(23, 0);
  EXPECT_EQ(display.WindowOffsetX(), 23);
  EXPECT_EQ(display.WindowOffsetY(), 0);
  EXPECT_TRUE(display.ScaleMouse());
}

class DisplayOpened : public ::testing::TestWithParam<bool> {};

TEST_P(DisplayOpened, ShowsFramesAndSurvivesADeviceReset) {
  const bool fullScreen = GetParam();
  Display display;
  display.BackBuffer().Fill(0xFFFF);
  display.DirectX(fullScreen, false);
  ASSERT_TRUE(display.IsOpen());
  EXPECT_EQ(display.Windowed(), !fullScreen);
  EXPECT_EQ(display.BackBuffer().At(799, 599), 0) << "opening clears the back buffer";
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "Vuzla");
  const Uint32 flags = SDL_GetWindowFlags(display.Window());
  EXPECT_EQ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, fullScreen);
  EXPECT_EQ((flags & SDL_WINDOW_RESIZABLE) != 0, !fullScreen);

  display.BackBuffer().Fill(Rgb565(255, 0, 0));
  display.ShowFrame();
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
  display.DirectX(GetParam(), false);
  const auto blockColour = [](int column, int row) {
    return static_cast<std::uint16_t>(0x9E37u * static_cast<unsigned>(1 + column + 8 * row));
  };
  for (int y = 0; y < BackBufferHeight; ++y)
    for (int x = 0; x < BackBufferWidth; ++x) display.BackBuffer().Set(x, y, blockColour(x / 100, y / 100));
  display.PresentBackBuffer();

  int width = 0;
  int height = 0;
  std::vector<std::uint16_t> shown;
  if (display.OnWindowFramebuffer()) {
    const SDL_Surface* surface = SDL_GetWindowSurface(display.Window());
    ASSERT_NE(surface, nullptr);
    width = surface->w;
    height = surface->h;
    shown.resize(static_cast<std::size_t>(width) * height);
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
  display.DirectX(true, false);
  ASSERT_TRUE(display.OnWindowFramebuffer());
  PumpEvents(display);  // the window's own first events
  display.BackBuffer().Fill(Rgb565(0, 128, 0));
  display.PresentBackBuffer();
  SDL_Surface* surface = SDL_GetWindowSurface(display.Window());
  ASSERT_NE(surface, nullptr);
  const auto pixel = [surface](int x, int y) -> std::uint32_t& {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
  };
  constexpr std::uint32_t Untouched = 0xFF123456u;
  const auto scribble = [&] {
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) pixel(x, y) = Untouched;
  };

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
      const bool inside = x >= toWindowX(card.left) + 1 && x < toWindowX(card.right) - 1 &&
                          y >= toWindowY(card.top) + 1 && y < toWindowY(card.bottom) - 1;
      const bool outside = x < toWindowX(card.left) - 1 || x > toWindowX(card.right) + 1 ||
                           y < toWindowY(card.top) - 1 || y > toWindowY(card.bottom) + 1;
      if (inside) {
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
  for (const auto& p : {std::pair{400, 300}, std::pair{50, 520}, std::pair{740, 50}})
    EXPECT_EQ(pixel(toWindowX(p.first), toWindowY(p.second)), Untouched) << p.first << ", " << p.second;

  // Shown again after the window was exposed: the whole framebuffer presented as it
  // stands, nothing painted again.
  const std::uint32_t shownBefore = pixel(toWindowX(10), toWindowY(10));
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
  EXPECT_EQ(display.LastPresented(), (std::vector<Rect>{{0, 0, surface->w, surface->h}}));
  EXPECT_EQ(pixel(0, 0), Untouched);
  EXPECT_EQ(pixel(toWindowX(10), toWindowY(10)), shownBefore);
  display.PresentBackBuffer();
  EXPECT_TRUE(display.LastPresented().empty()) << "once is enough";

  // Resized: written whole, bars black.
  scribble();
  windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  display.PresentBackBuffer();
  EXPECT_EQ(pixel(toWindowX(10), toWindowY(10)) & 0xFFFFFFu, 0x008200u);
  if (place.left > 0) {
    EXPECT_EQ(pixel(0, surface->h / 2) & 0xFFFFFFu, 0u);
  }
  if (place.top > 0) {
    EXPECT_EQ(pixel(surface->w / 2, 0) & 0xFFFFFFu, 0u);
  }
}

// The picture's place in windows of several shapes: scaled to fit, centred.
TEST(PictureInWindow, FitsAndCentres) {
  struct Case {
    int width, height;
    Rect place;
  };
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
    for (const Rect& r : c.given) {
      EXPECT_TRUE(std::any_of(joined.begin(), joined.end(), [&](const Rect& j) {
        return j.left <= r.left && j.top <= r.top && j.right >= r.right && j.bottom >= r.bottom;
      })) << c.what;
    }
  }
}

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

INSTANTIATE_TEST_SUITE_P(Modes, DisplayOpened, ::testing::Values(true, false),
                         [](const auto& c) { return c.param ? "FullScreen" : "Windowed"; });

// A kept window place among screens as a desktop may have them: the main one, and one
// to its right that is smaller and lower.
TEST(WindowedPlaceOnScreens, StaysVisibleWholeOnTheScreenItMostlyLiesOn) {
  const Rect screens[] = {{0, 0, 1920, 1050}, {1920, 200, 3200, 1000}};
  const struct {
    const char* Name;
    WindowedPlace Kept;
    WindowedPlace Opens;
  } cases[] = {
      {"inside the main screen", {100, 50, 900, 700, false}, {100, 50, 900, 700, false}},
      {"maximised, kept as it is", {100, 50, 900, 700, true}, {100, 50, 900, 700, true}},
      {"partly off the right", {1500, 100, 800, 600, false}, {1120, 100, 800, 600, false}},
      {"partly off the top left", {-300, -40, 800, 600, false}, {0, 0, 800, 600, false}},
      {"partly off the bottom", {200, 900, 800, 600, false}, {200, 450, 800, 600, false}},
      {"larger than the screen", {-10, -10, 4000, 3000, false}, {0, 0, 1920, 1050, false}},
      {"mostly on the second screen", {1800, 300, 700, 500, false}, {1920, 300, 700, 500, false}},
      {"too tall for the second screen", {2000, 100, 700, 1000, false}, {2000, 200, 700, 800, false}},
      {"on a screen since unplugged", {5000, 100, 800, 600, false}, {560, 225, 800, 600, false}},
      {"above every screen", {0, -2000, 800, 600, true}, {560, 225, 800, 600, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const WindowedPlace opens = FitOnScreens(c.Kept, screens);
    EXPECT_EQ(opens, c.Opens) << opens.X << ", " << opens.Y << " " << opens.Width << " x " << opens.Height;
  }
  EXPECT_EQ(FitOnScreens({5000, 5000, 640, 480, false}, {}), (WindowedPlace{5000, 5000, 640, 480, false}))
      << "no screen known: nothing to fit to";
}

WindowedPlace WindowNow(const Display& display) {
  WindowedPlace place;
  SDL_GetWindowPosition(display.Window(), &place.X, &place.Y);
  SDL_GetWindowSize(display.Window(), &place.Width, &place.Height);
  return place;
}

// On the dummy driver's one screen of 1024 x 768: the window opens at the place given,
// fitted to the screen, follows the window as it is moved and sized, and F11 there and
// back keeps it.
TEST(DisplayWindowedPlace, OpensWhereItWasAndFollowsTheWindow) {
  {
    Display display;
    display.DirectX(true, false);
    EXPECT_FALSE(display.WindowedPlaceNow()) << "never in a window, no place given";
    display.ToggleFullScreen();
    EXPECT_EQ(WindowNow(display), (WindowedPlace{112, 84, 800, 600, false})) << "the usual, centred";
    EXPECT_EQ(display.WindowedPlaceNow(), WindowNow(display));
  }
  const struct {
    const char* Name;
    WindowedPlace Given;
    WindowedPlace Opens;
  } cases[] = {
      {"as it was", {30, 40, 640, 480, false}, {30, 40, 640, 480, false}},
      {"partly off the screen", {900, -50, 500, 400, false}, {524, 0, 500, 400, false}},
      {"larger than the screen", {0, 0, 3000, 2000, false}, {0, 0, 1024, 768, false}},
      {"on a screen since unplugged", {-3000, 100, 800, 600, false}, {112, 84, 800, 600, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Display display;
    display.SetWindowedPlace(c.Given);
    display.DirectX(false, false);
    EXPECT_EQ(WindowNow(display), c.Opens);
    EXPECT_EQ(display.WindowedPlaceNow(), c.Opens);

    SDL_SetWindowPosition(display.Window(), 10, 20);
    SDL_SetWindowSize(display.Window(), 700, 500);
    EXPECT_FALSE(PumpEvents(display));
    const WindowedPlace moved{10, 20, 700, 500, false};
    EXPECT_EQ(display.WindowedPlaceNow(), moved);

    display.ToggleFullScreen();
    EXPECT_FALSE(display.Windowed());
    EXPECT_EQ(display.WindowedPlaceNow(), moved) << "full screen: the place it comes back to";
    display.ToggleFullScreen();
    EXPECT_EQ(WindowNow(display), moved);
    EXPECT_EQ(display.WindowedPlaceNow(), moved);
  }
  // Opened full screen with a place given: F11 brings the window there.
  Display display;
  display.SetWindowedPlace({200, 100, 600, 450, false});
  display.DirectX(true, false);
  EXPECT_EQ(display.WindowedPlaceNow(), (WindowedPlace{200, 100, 600, 450, false}));
  display.ToggleFullScreen();
  EXPECT_EQ(WindowNow(display), (WindowedPlace{200, 100, 600, 450, false}));
}

TEST(DisplayCaption, ReachesTheWindowOnlyWhenItChanges) {
  Display display;
  display.SetCaption("before the window");
  display.DirectX(false, false);
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "before the window");

  display.SetCaption("   1   2    Frames per Second =60.0");
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "   1   2    Frames per Second =60.0");

  // Someone else renames the window: an unchanged caption is not sent again.
  SDL_SetWindowTitle(display.Window(), "elsewhere");
  display.SetCaption("   1   2    Frames per Second =60.0");
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "elsewhere");
  display.SetCaption("   1   3    Frames per Second =60.0");
  EXPECT_STREQ(SDL_GetWindowTitle(display.Window()), "   1   3    Frames per Second =60.0");
  EXPECT_EQ(display.Caption(), "   1   3    Frames per Second =60.0");
}

TEST(PumpEvents, ReportsARequestToClose) {
  Display display;
  display.DirectX(false, false);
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
  EXPECT_FALSE(PumpEvents(display));
}

TEST(DisplayDeathTest, NoVideoDeviceIsAFatalError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        Display display;
        try {
          display.DirectX(true, false);
        } catch (const FatalError& error) {
          std::fputs(error.what(), stderr);
          std::_Exit(error.Status());
        }
      },
      ::testing::ExitedWithCode(1), "^Error in function DirectX\\(\\) \r\nError Number: -1\r\n.+");
}

}  // namespace
}  // namespace vuzla
