// How the program ends: status, message, sink and hooks.

#include <gtest/gtest.h>

#include <cstdio>

#include "media/Display.h"
#include "media/Exit.h"

namespace vuzla {
namespace {

class ExitProgramDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void InstallRecorders() {
  SetMessageSink([](const std::string& message) { std::fprintf(stderr, "sink<%s>\n", message.c_str()); });
  AddExitHook([] { std::fputs("first hook\n", stderr); });
  AddExitHook([] { std::fputs("second hook\n", stderr); });
}

TEST_F(ExitProgramDeathTest, EmptyMessageEndsWithStatusZeroAndNoMessage) {
  EXPECT_EXIT(
      {
        // A sink that is called would end the process with another status.
        SetMessageSink([](const std::string&) { std::_Exit(3); });
        ExitProgram("");
      },
      ::testing::ExitedWithCode(0), "^$");
}

TEST_F(ExitProgramDeathTest, MessageGoesToStandardErrorAndTheSinkThenHooksRun) {
  EXPECT_EXIT(
      {
        InstallRecorders();
        ExitProgram("the reason");
      },
      ::testing::ExitedWithCode(1), "^the reason\nsink<the reason>\nfirst hook\nsecond hook\n$");
}

TEST_F(ExitProgramDeathTest, HooksRunOnTheNormalExitToo) {
  EXPECT_EXIT(
      {
        InstallRecorders();
        ExitProgram("");
      },
      ::testing::ExitedWithCode(0), "^first hook\nsecond hook\n$");
}

TEST_F(ExitProgramDeathTest, FailingSinkAndHooksDoNotStopTheEnd) {
  EXPECT_EXIT(
      {
        SetMessageSink([](const std::string&) { throw std::runtime_error("no message box"); });
        AddExitHook([] { throw std::runtime_error("cannot remove"); });
        AddExitHook([] { std::fputs("still ran\n", stderr); });
        ExitProgram("bad");
      },
      ::testing::ExitedWithCode(1), "still ran");
}

TEST_F(ExitProgramDeathTest, ClosesAnOpenWindow) {
  EXPECT_EXIT(
      {
        Display display;
        display.DirectX(false, false);
        ExitProgram("");
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(FatalErrorText, HasTheMessageForm) {
  EXPECT_EQ(FatalErrorText("DirectX", 2, "no display"),
            "Error in function DirectX() \r\nError Number: 2\r\nno display");
}

}  // namespace
}  // namespace vuzla
