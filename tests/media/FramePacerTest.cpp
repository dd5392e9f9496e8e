// The frame-rate figure and the time of day it is read from.

#include <gtest/gtest.h>

#include <functional>

#include "media/FramePacer.h"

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

}  // namespace
}  // namespace vuzla
