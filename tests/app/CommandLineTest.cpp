// The command line and the program's folder.

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/ProgramFolder.h"

namespace vuzla {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, NoArgumentsPlaysAsTheSettingsSay) {
  const ParsedCommandLine parsed = ParseCommandLine({});
  EXPECT_TRUE(parsed.Error.empty());
  EXPECT_FALSE(parsed.ShowHelp);
  EXPECT_FALSE(parsed.Options.Seed || parsed.Options.FrameLimit);
  EXPECT_FALSE(parsed.Options.Windowed || parsed.Options.SkipDialog);
  // Frame 0 is what remains when --screenshot-at is absent.
  EXPECT_EQ(parsed.Options.ScreenshotFrame, 0);
}

TEST(CommandLine, ReadsEveryOption) {
  // The seed is 2^64 - 1, the largest an unsigned 64-bit number holds, so reading it through a
  // signed or narrower type would fail here. --screenshot-at takes two values, the frame and the
  // file, and its frame 12 lies within the 600 of --frames, as it must to be accepted.
  const ParsedCommandLine parsed =
      ParseCommandLine({"--seed", "18446744073709551615", "--windowed", "--no-dialog", "--frames",
                        "600", "--screenshot-at", "12", "shot.png", "--show-frame-rate"});
  ASSERT_TRUE(parsed.Error.empty()) << parsed.Error;
  EXPECT_EQ(parsed.Options.Seed, 18446744073709551615ULL);
  EXPECT_TRUE(parsed.Options.Windowed);
  EXPECT_TRUE(parsed.Options.SkipDialog);
  EXPECT_EQ(parsed.Options.FrameLimit, 600);
  EXPECT_EQ(parsed.Options.ScreenshotFrame, 12);
  EXPECT_EQ(parsed.Options.ScreenshotFile, "shot.png");
  EXPECT_TRUE(parsed.Options.ShowFrameRate);
  EXPECT_FALSE(ParseCommandLine({}).Options.ShowFrameRate);
  EXPECT_TRUE(ParseCommandLine({"--help"}).ShowHelp);
  // --windowed is not given, so only the size itself can have set Windowed.
  const LaunchOptions sized = ParseCommandLine({"--window-size", "1920x1080"}).Options;
  EXPECT_TRUE(sized.Windowed) << "a window's size asks for a window";
  EXPECT_EQ(sized.WindowSize, std::make_pair(1920, 1080));
  EXPECT_FALSE(parsed.MakePictures);
  const ParsedCommandLine order = ParseCommandLine({"--make-pictures", "Roya3", "3840x2160"});
  // Stops the test when there is no order, because the lines below reach through MakePictures.
  ASSERT_TRUE(order.MakePictures) << order.Error;
  EXPECT_EQ(order.MakePictures->Deck, "Roya3");
  EXPECT_EQ(order.MakePictures->Width, 3840);
  EXPECT_EQ(order.MakePictures->Height, 2160);
  EXPECT_EQ(order.MakePictures->Language, "") << "the English score card unless told";
  EXPECT_FALSE(order.Options.Windowed) << "the pictures are made without a window";
  const ParsedCommandLine latin = ParseCommandLine({"--make-pictures", "Royal", "800x600", "--pictures-language", "sr_Latn"});
  ASSERT_TRUE(latin.MakePictures) << latin.Error;
  EXPECT_EQ(latin.MakePictures->Language, "sr_Latn");
}

// Arguments that must be refused, with a piece of the error they must give. A piece is enough, so
// a row can check the reason, the offending value or both.
struct BadCase {
  Arguments Args;
  const char* Mentions;
};

TEST(CommandLine, RefusesWhatItCannotUseAndSaysWhy) {
  // Several rows sit just past a limit: 199 and 16385 miss the range 200 to 16384 by one, and
  // --frames 0 misses its minimum by one. 99999999999 is too big for 32 bits and the long --frames
  // value for a signed 64-bit number, so neither may wrap or be cut to something usable. An option
  // with two values is refused when only the first is there, as in "--screenshot-at 5". Frame 6
  // with --frames 5 is wrong only as a pair, and is caught though --frames comes second.
  const BadCase cases[] = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "12x"}, "not \"12x\""},
      {{"--frames", "0"}, "at least 1"},
      {{"--frames", "1.5"}, "--frames needs a whole number"},
      {{"--screenshot-at", "5"}, "--screenshot-at needs a value"},
      {{"--screenshot-at", "frame", "x.png"}, "--screenshot-at needs a whole number"},
      {{"--screenshot-at", "6", "x.png", "--frames", "5"}, "asks for a frame after the last of --frames 5"},
      {{"--window-size"}, "--window-size needs a value"},
      {{"--window-size", "1920"}, "needs a size such as 1920x1080, not \"1920\""},
      {{"--window-size", "0x600"}, "not \"0x600\""},
      {{"--window-size", "800x-600"}, "not \"800x-600\""},
      {{"--window-size", "199x600"}, "each side from 200 to 16384 pixels, not \"199x600\""},
      {{"--window-size", "800x16385"}, "not \"800x16385\""},
      {{"--window-size", "99999999999x600"}, "not \"99999999999x600\""},
      {{"--frames", "99999999999999999999"}, "--frames needs a whole number"},
      {{"--make-pictures"}, "--make-pictures needs a value"},
      {{"--make-pictures", "Royal"}, "--make-pictures needs a value"},
      {{"--make-pictures", "../Royal", "800x600"}, "needs a deck, Royal, Roya2 or Roya3, not \"../Royal\""},
      {{"--make-pictures", "Royal", "800"}, "needs a size such as 1920x1080"},
      {{"--make-pictures", "Royal", "800x100"}, "each side from 200 to 16384 pixels"},
      {{"--join", "127.0.0.1:47150"}, "--join needs a value"},
      {{"--make-pictures", "Royal", "800x600", "--pictures-language", "../el"}, "needs el, tr, sq, sr or sr_Latn"},
      {{"--make-pictures", "Royal", "800x600", "--pictures-language", "en"}, "not \"en\""},
      {{"--pictures-language", "el"}, "goes with --make-pictures"},
  };
  for (const BadCase& bad : cases) {
    const std::string error = ParseCommandLine(bad.Args).Error;
    // Arguments that are wrongly accepted fail here too: their error is empty, and no piece of
    // text is found in it.
    EXPECT_NE(error.find(bad.Mentions), std::string::npos)
        << "for " << ::testing::PrintToString(bad.Args) << " the error was: " << error;
  }
}

TEST(CommandLine, UsageNamesEveryOption) {
  for (const char* option : {"--no-dialog", "--windowed", "--window-size", "--seed", "--frames", "--screenshot-at", "--show-frame-rate",
                             "--make-pictures", "--join", "--help"}) {
    EXPECT_NE(UsageText().find(option), std::string::npos) << option;
  }
}

// The root is the edge case: it is a separator already, so adding one without looking would give
// "//".
TEST(ProgramFolder, EndsInExactlyOneSeparator) {
  EXPECT_EQ(WithTrailingSeparator("/usr/games"), "/usr/games/");
  EXPECT_EQ(WithTrailingSeparator("/usr/games/"), "/usr/games/");
  EXPECT_EQ(WithTrailingSeparator("/"), "/");
}

// --deal deals the first game's first deal; a game the dialog starts again, after the
// table's menu went back to it, deals as the dialog says. A replay is watched each time.
TEST(CommandLine, TheDealNumberIsAppliedToTheFirstGameOnly) {
  LaunchOptions options;
  options.DealNumber = "4F7K-2M9Q-XH03";
  // Showing counts from 0, the dialog's first time. The first row puts the launch number into
  // empty settings; the second and third leave them empty on later showings. The last has a number
  // from the dialog itself, which must come through unchanged and not be cleared or replaced by
  // the launch number.
  const struct {
    int Showing;
    std::string FromDialog, Dealt;
  } cases[] = {{0, "", "4F7K-2M9Q-XH03"}, {1, "", ""}, {2, "", ""}, {1, "AAAA-BBBB-CCCC", "AAAA-BBBB-CCCC"}};
  for (const auto& c : cases) {
    // Fresh settings for each row, since ApplyLaunchOptions changes them in place and a number
    // from one row would otherwise carry into the next.
    Settings settings = DefaultDialogSettings();
    settings.DealNumber = c.FromDialog;
    ApplyLaunchOptions(options, c.Showing, settings);
    EXPECT_EQ(settings.DealNumber, c.Dealt) << "showing " << c.Showing;
  }
  LaunchOptions replay;
  replay.ReplayFile = "match.vuzlareplay";
  // Showings 0 and 1 must give the same result here, unlike the deal number above. The empty
  // DealNumber shows that a replay brings no deal number with it.
  for (const int showing : {0, 1}) {
    Settings settings = DefaultDialogSettings();
    ApplyLaunchOptions(replay, showing, settings);
    EXPECT_EQ(settings.ReplayFile, replay.ReplayFile);
    EXPECT_EQ(settings.DealNumber, "");
  }
  // The opposite direction: launch options without a replay must not overwrite the dialog's choice
  // with their own empty name.
  Settings chosen = DefaultDialogSettings();
  chosen.ReplayFile = "chosen.vuzlareplay";
  ApplyLaunchOptions(LaunchOptions{}, 1, chosen);
  EXPECT_EQ(chosen.ReplayFile, "chosen.vuzlareplay") << "the dialog's replay";
}

}  // namespace
}  // namespace vuzla
