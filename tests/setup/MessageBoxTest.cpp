// The fatal message box with no Qt application running, as when the media layer fails
// early.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "setup/MessageBox.h"

namespace vuzla {
namespace {

TEST(FatalMessage, HeadlessPlatformsAreTheOnesThatDrawNowhere) {
  const std::pair<const char*, bool> cases[] = {
      {"offscreen", true}, {"minimal", true},  {"offscreen:fontengine=freetype", true},
      {"xcb", false},      {"wayland", false}, {"", false},
  };
  for (const auto& [platform, headless] : cases)
    EXPECT_EQ(IsHeadlessPlatform(platform), headless) << platform;
}

// Neither case may block on a box nobody can see, nor end the process; and the box
// leaves standard error to its caller, which has written the message there already.
TEST(FatalMessage, ShowsNoBoxWhereNobodyCouldSeeItAndWritesNothing) {
  const std::function<void()> environments[] = {
      [] { setenv("QT_QPA_PLATFORM", "offscreen", 1); },
      [] {
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
      },
  };
  for (const auto& prepare : environments) {
    prepare();
    testing::internal::CaptureStderr();
    ShowMessageBox("Error in function DirectX() \nError Number: 5\nno display");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
  }
}

// A display that is named but cannot be reached: Qt would end the process inside the
// box (status 134); the box falls back to drawing nowhere and returns.
TEST(FatalMessage, ADisplayThatCannotBeReachedShowsNoBoxAndReturns) {
  unsetenv("QT_QPA_PLATFORM");
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":7391", 1);
  EXPECT_EQ(PlatformFallbackList(), "xcb;offscreen");
  ShowMessageBox("Error in function Form_Load() \nError Number: -1\nbad archive");
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  EXPECT_EQ(PlatformFallbackList(), "xcb;offscreen");
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EXPECT_EQ(PlatformFallbackList(), "");
  unsetenv("DISPLAY");
}

}  // namespace
}  // namespace vuzla
