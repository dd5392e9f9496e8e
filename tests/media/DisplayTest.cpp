// The frame-rate figure, and the window on SDL's dummy video driver.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "media/Display.h"
#include "media/Exit.h"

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
  EXPECT_TRUE(display.DisplayReady());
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

INSTANTIATE_TEST_SUITE_P(Modes, DisplayOpened, ::testing::Values(true, false),
                         [](const auto& c) { return c.param ? "FullScreen" : "Windowed"; });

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

TEST(DisplayDeathTest, NoVideoDeviceIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        Display display;
        display.DirectX(true, false);
      },
      ::testing::ExitedWithCode(1), "^Error in function DirectX\\(\\) \r\nError Number: -1\r\n.+");
}

}  // namespace
}  // namespace vuzla
