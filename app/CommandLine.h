#pragma once
// The few command-line options. Players need none; they fix what a test or a
// measurement must repeat exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vuzla {

struct LaunchOptions {
  std::optional<std::uint64_t> Seed;  // else from the time of day
  bool Windowed = false;              // else as the settings say
  bool SkipDialog = false;            // start at once with the dialog's first choices
  std::optional<long> FrameLimit;     // end, as after Escape, once this many frames showed
  long ScreenshotFrame = 0;           // save this frame (1 is the first) ...
  std::string ScreenshotFile;         // ... here: a PNG picture, or a bitmap for ".bmp"
};

struct ParsedCommandLine {
  LaunchOptions Options;
  bool ShowHelp = false;
  std::string Error;  // empty when the command line was understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();

}  // namespace vuzla
