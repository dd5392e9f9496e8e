/*
 * Turns the argument list into launch options or one error text, and answers a few questions that
 * come up around the start. ParseCommandLine goes through the list once with an ArgumentReader;
 * the helpers report a failure by filling the shared error string and returning nothing, and a
 * filled error ends the loop. Rules that join two options are checked after the loop, so their
 * order on the command line does not matter. ApplyLaunchOptions then lays the replay, deal and
 * join options over the dialog's settings. The remaining functions check the screenshot's target
 * and the display, and give the help text.
 */
#include "app/CommandLine.h"

#include "replay/DealNumber.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>

#include "app/Loading.h"
#include "archive/FileBytes.h"
#include "archive/PackReader.h"
#include "rules/Settings.h"
#include "setup/DialogModule.h"

namespace vuzla {
namespace {

// Reads the whole text as one decimal number, or gives nothing.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and takes no plus sign, and takes a minus only for signed kinds, so
  // "-1" is refused as a seed.
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  // Empty or overflowing text sets error; rest catches trailing characters, as in "12a", where it
  // stops at the a.
  if (error != std::errc{} || rest != end) return std::nullopt;
  return value;
}

// Steps through the arguments once, front to back. It keeps a reference, so the vector must
// outlive it and stay unchanged.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  bool Done() const { return next_ >= arguments_.size(); }
  // Call only while Done() is false, since the index is not checked.
  const std::string& Take() { return arguments_[next_++]; }

  // The value after an option; sets error when it is missing or not a number of the kind.
  template <typename Number>
  std::optional<Number> TakeNumber(const std::string& option, std::string& error, Number least) {
    const std::optional<std::string> text = TakeText(option, error);
    if (!text) return std::nullopt;
    const std::optional<Number> value = ParseNumber<Number>(*text);
    // A value that is no number and one below least share the same message.
    if (!value || *value < least) {
      error = option + " needs a whole number of at least " + std::to_string(least) +
              ", not \"" + *text + "\"";
      return std::nullopt;
    }
    return value;
  }

  std::optional<std::string> TakeText(const std::string& option, std::string& error) {
    if (Done()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    // Whatever comes next is the value, even when it looks like an option: "--seed --windowed"
    // fails because "--windowed" is no number.
    return Take();
  }

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

// A window's size, WxH, each side from SmallestWindowSide to LargestWindowSide.
std::optional<std::pair<int, int>> TakeWindowSize(ArgumentReader& reader, const std::string& option,
                                                  std::string& error) {
  const std::optional<std::string> text = reader.TakeText(option, error);
  // For "1920x1080" by is 4, so the width is read from "1920" and the height from "1080". A second
  // x stays in the height's text and makes it fail.
  const std::size_t by = text ? text->find('x') : std::string::npos;
  const std::optional<int> width = by != std::string::npos ? ParseNumber<int>(text->substr(0, by)) : std::nullopt;
  const std::optional<int> height = width ? ParseNumber<int>(text->substr(by + 1)) : std::nullopt;
  // The height is read only after a good width, so a height present means both can be
  // dereferenced. "0x600" gets this message, "100x600" the one about the range.
  if (text && (!height || *width < 1 || *height < 1)) {
    error = option + " needs a size such as 1920x1080, not \"" + *text + "\"";
  } else if (height && (*width < SmallestWindowSide || *height < SmallestWindowSide || *width > LargestWindowSide ||
                        *height > LargestWindowSide)) {
    error = option + " needs each side from " + std::to_string(SmallestWindowSide) + " to " +
            std::to_string(LargestWindowSide) + " pixels, not \"" + *text + "\"";
  } else if (height) {
    return std::make_pair(*width, *height);
  }
  // When the value itself is missing, TakeText has already set the error.
  return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  LaunchOptions& options = parsed.Options;
  std::string& error = parsed.Error;
  ArgumentReader reader(arguments);
  // Held back until the loop ends, because --make-pictures may come after --pictures-language.
  std::string picturesLanguage;
  while (!reader.Done() && error.empty()) {
    // The reference stays good while further values are taken, because Take only moves an index.
    const std::string& option = reader.Take();
    if (option == "--help" || option == "-h") {
      // The loop goes on, so a later bad argument can still set an error beside ShowHelp.
      parsed.ShowHelp = true;
    } else if (option == "--windowed") {
      options.Windowed = true;
    } else if (option == "--window-size") {
      if (const std::optional<std::pair<int, int>> size = TakeWindowSize(reader, option, error)) {
        // Set only for a size that was accepted.
        options.Windowed = true;
        options.WindowSize = size;
      }
    } else if (option == "--make-pictures") {
      const std::optional<std::string> deck = reader.TakeText(option, error);
      // The deck is checked before the size is read, so a wrong deck is the error reported.
      if (deck && !DeckFolderPath(*deck)) {
        error = option + " needs a deck, Royal, Roya2 or Roya3, not \"" + PrintableName(*deck) + "\"";
      } else if (deck) {
        if (const std::optional<std::pair<int, int>> size = TakeWindowSize(reader, option, error))
          parsed.MakePictures = PictureOrder{*deck, size->first, size->second, ""};
      }
    } else if (option == "--pictures-language") {
      if (const std::optional<std::string> language = reader.TakeText(option, error)) {
        if (std::find(PictureLanguages.begin(), PictureLanguages.end(), *language) == PictureLanguages.end())
          error = option + " needs el, tr, sq, sr or sr_Latn, not \"" + PrintableName(*language) + "\"";
        else
          picturesLanguage = *language;
      }
    } else if (option == "--show-frame-rate") {
      options.ShowFrameRate = true;
    } else if (option == "--no-dialog") {
      options.SkipDialog = true;
    } else if (option == "--seed") {
      options.Seed = reader.TakeNumber<std::uint64_t>(option, error, 0);
    } else if (option == "--replay") {
      if (const std::optional<std::string> file = reader.TakeText(option, error)) options.ReplayFile = *file;
    } else if (option == "--deal") {
      const std::optional<std::string> number = reader.TakeText(option, error);
      // Parsed here only as a check; the option keeps the text as typed.
      if (number && !ParseDealNumber(*number)) {
        error = option + " needs a deal number such as 4F7K-2M9Q-XH03, not \"" + *number +
                "\": a letter is wrong or missing";
      } else if (number) {
        options.DealNumber = *number;
      }
    } else if (option == "--join") {
      const std::optional<std::string> address = reader.TakeText(option, error);
      // The address and the code are stored together or not at all.
      const std::optional<std::string> code = address ? reader.TakeText(option, error) : std::nullopt;
      if (address && code) {
        options.JoinAddress = *address;
        options.JoinCode = *code;
      }
    } else if (option == "--frames") {
      options.FrameLimit = reader.TakeNumber<long>(option, error, 1);
    } else if (option == "--screenshot-at") {
      const std::optional<long> frame = reader.TakeNumber<long>(option, error, 1);
      const std::optional<std::string> file = frame ? reader.TakeText(option, error) : std::nullopt;
      if (frame && file) {
        options.ScreenshotFrame = *frame;
        options.ScreenshotFile = *file;
      }
    } else {
      error = "unknown option \"" + option + "\"";
    }
  }
  // Without --screenshot-at the frame is 0, which is below any limit, as limits start at 1. With
  // --frames 10, frame 10 is accepted and frame 11 refused.
  if (error.empty() && options.FrameLimit && options.ScreenshotFrame > *options.FrameLimit)
    error = "--screenshot-at " + std::to_string(options.ScreenshotFrame) + " asks for a frame after the last of --frames " +
            std::to_string(*options.FrameLimit);
  if (error.empty() && !picturesLanguage.empty()) {
    if (parsed.MakePictures)
      parsed.MakePictures->Language = picturesLanguage;
    else
      error = "--pictures-language goes with --make-pictures";
  }
  return parsed;
}

// Empty text means the option was not given. The address alone decides whether both join fields
// are replaced.
void ApplyLaunchOptions(const LaunchOptions& options, int showing, Settings& settings) {
  if (!options.ReplayFile.empty()) settings.ReplayFile = options.ReplayFile;
  if (showing == 0 && !options.DealNumber.empty()) settings.DealNumber = options.DealNumber;
  if (showing == 0 && !options.JoinAddress.empty()) {
    settings.JoinAddress = options.JoinAddress;
    settings.JoinCode = options.JoinCode;
  }
}

std::vector<std::string> OwnFiles(const std::string& programFolder) {
  // On Linux /proc/self/exe leads to the running program whatever its file is called. The other
  // two names are appended directly, hence the separator the folder must end in.
  return {"/proc/self/exe", programFolder + DefaultDialogSettings().PakFileName, programFolder + DialogModuleFile};
}

std::string ScreenshotTargetProblem(const std::string& file, const std::vector<std::string>& ownFiles) {
  struct stat status {};
  // stat follows symbolic links, so a link is judged by the file it leads to.
  if (::stat(file.c_str(), &status) != 0) return {};  // not there yet: it is made
  if (!S_ISREG(status.st_mode))
    return "\"" + PrintableName(file) + "\" is " + FileKindText(status.st_mode) + ", not a file a picture can replace";
  const FileIdentity target{status.st_dev, status.st_ino};
  // Comparing identities rather than paths is what catches other names of the same file.
  for (const std::string& own : ownFiles)
    if (IdentityOf(own) == target)
      return "\"" + PrintableName(file) + "\" is one of the game's own files; the screenshot would destroy it";
  return {};
}

// The side limits and language codes are written out here, so a change to SmallestWindowSide,
// LargestWindowSide or PictureLanguages must be repeated in this text.
std::string UsageText() {
  return "Usage: vuzla [options]\n"
         "\n"
         "Starts the game. Players need no options; these make a run repeatable for tests\n"
         "and measurements:\n"
         "  --no-dialog              start at once with the options dialog's first choices\n"
         "  --windowed               play in a window instead of full screen\n"
         "  --window-size WxH        play in a window W pixels wide and H high (each from\n"
         "                           200 to 16384)\n"
         "  --seed N                 shuffle from the number N instead of the time of day\n"
         "  --deal NUMBER            deal the deal of NUMBER (shown on the score page) first\n"
         "  --join HOST:PORT CODE    sit at the table of CODE served at HOST:PORT\n"
         "  --replay FILE            watch the replay kept in FILE, without the dialog\n"
         "  --frames N               end after N frames, as if Escape was pressed\n"
         "  --screenshot-at N FILE   save frame N (1 is the first) as a PNG picture, or as\n"
         "                           a Windows bitmap when FILE ends in .bmp\n"
         "  --show-frame-rate        the window's title shows the pointer's place and the\n"
         "                           frame rate instead of the game's name\n"
         "  --make-pictures DECK WxH make the pictures of DECK's cards and of the table for\n"
         "                           a window W pixels wide and H high into the picture\n"
         "                           cache, and end (a first start does this by itself)\n"
         "  --pictures-language CODE with --make-pictures: draw the score card of CODE\n"
         "                           (el, tr, sq, sr, sr_Latn) rather than the English one\n"
         "  --help                   show this text\n";
}

namespace {

// A variable set to empty text counts as not set.
bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

// Looks only at variables and opens no display, so an empty answer does not prove that one can be
// reached.
std::string MissingDisplayText(bool showsDialog) {
  if (EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY")) return {};
  // With the dialog shown, SDL_VIDEODRIVER alone is not enough, because the dialog needs a driver
  // of its own.
  if (EnvironmentSet("SDL_VIDEODRIVER") && (!showsDialog || EnvironmentSet("QT_QPA_PLATFORM"))) return {};
  return "Vuzla needs a graphical display: DISPLAY and WAYLAND_DISPLAY are not set";
}

}  // namespace vuzla
