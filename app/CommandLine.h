#pragma once
// The few command-line options. Players need none; they fix what a test or a
// measurement must repeat exactly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/Settings.h"

namespace vuzla {

struct LaunchOptions {
  std::optional<std::uint64_t> Seed;  // else from the time of day
  bool Windowed = false;              // else as the settings say
  std::optional<std::pair<int, int>> WindowSize;  // width, height; implies Windowed
  bool SkipDialog = false;            // start at once with the dialog's first choices
  std::optional<long> FrameLimit;     // end, as after Escape, once this many frames showed
  long ScreenshotFrame = 0;           // save this frame (1 is the first) ...
  std::string ScreenshotFile;         // ... here: a PNG picture, or a bitmap for ".bmp"
  bool ShowFrameRate = false;         // the window's title shows the pointer and frame rate
  std::string ReplayFile;             // watch this replay instead of playing; no dialog
  std::string DealNumber;             // the first deal is this number's (read, with its check)
  std::string JoinAddress;            // HOST:PORT: sit at this table server's table; no dialog
  std::string JoinCode;               // ... the table of this code
};

// The sides --window-size takes, in pixels: a window the table can be seen in, and no
// more than a window system makes.
inline constexpr int SmallestWindowSide = 200;
inline constexpr int LargestWindowSide = 16384;

// --make-pictures DECK WxH: the order of the process the game starts on a first start to
// make the sharp pictures of a window of that size into the card cache.
struct PictureOrder {
  std::string Deck;
  int Width = 0;
  int Height = 0;
  // The picture suffix of the language whose score card is drawn ("el", "sr_Latn"),
  // "" for the English one: the game's own, so that it finds the pictures made.
  std::string Language;
};

// The picture suffixes of the languages whose score cards differ from the English one.
inline constexpr std::array<const char*, 5> PictureLanguages{"el", "tr", "sq", "sr", "sr_Latn"};

struct ParsedCommandLine {
  LaunchOptions Options;
  std::optional<PictureOrder> MakePictures;
  bool ShowHelp = false;
  std::string Error;  // empty when the command line was understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What the command line sets in the settings of a game started from the dialog's
// showing number `showing` (0 the first): the replay to watch every time, the deal's
// number only the first time, so that a game the dialog starts again deals as it says.
// What the command line leaves out stays as the dialog chose it.
void ApplyLaunchOptions(const LaunchOptions& options, int showing, Settings& settings);

// The files the game itself is made of, in the program's folder (ending in a
// separator): the program, its archive and its dialog module.
std::vector<std::string> OwnFiles(const std::string& programFolder);

// Why the screenshot cannot be written to `file`, or empty when it can: it must be a
// regular file or not be there yet, and none of `ownFiles` under any name (a link, a
// hard link, another spelling of the path: the same device and inode).
std::string ScreenshotTargetProblem(const std::string& file, const std::vector<std::string>& ownFiles);

// The text of --help.
std::string UsageText();

// Why the game cannot start here, or empty when it can: with neither DISPLAY nor
// WAYLAND_DISPLAY set there is no display for the dialog and the game window, unless
// the environment itself names the drivers to use instead (SDL_VIDEODRIVER for the
// game, and QT_QPA_PLATFORM as well when the dialog is shown), as the tests do.
std::string MissingDisplayText(bool showsDialog);

}  // namespace vuzla
