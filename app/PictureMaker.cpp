/*
 * Draws a deck's and the table's sharp pictures for one window size into the card cache, and
 * manages a child process started for such work. MakeSharpPictures does the drawing and reports 0
 * or 1. Start spawns the program with the deck, size and language as arguments; Running polls the
 * child without blocking, and End stops it and clears away its unfinished cache files.
 */
#include "app/PictureMaker.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <exception>
#include <iostream>
#include <vector>

#include "app/GameMedia.h"
#include "app/GameServices.h"
#include "app/Loading.h"
#include "app/SharpPainter.h"
#include "match/Game.h"
#include "media/DeckArt.h"
#include "media/Surface.h"

extern char** environ;

namespace vuzla {

int MakeSharpPictures(const std::string& pakFile, std::string_view deck, int width, int height,
                      const std::string& language, ResourceCleanup& cleanup) {
  try {
    UnpackedResources tree = UnpackedResources::Unpack(pakFile, ConvertJpegToBmp, DefaultUnpackParent(), &cleanup);
    const std::filesystem::path root = tree.Root();
    // From here the cleanup owns the unpacked tree, so root is copied out first and both the
    // normal path and the catch remove the files through it.
    cleanup.Hold(std::move(tree));
    Settings settings = DefaultDialogSettings();
    settings.DeckFolder = std::string(deck);
    GameMedia media;
    media.Texts.PicturesLanguage = language;  // the score card the game itself loads
    GameServices services(0, media.Sounds, {});
    Game game(settings, services);
    LoadImages(media, root, settings, game);
    std::vector<unsigned char> art = ReadDeckArt(root, deck);
    TableArt tableArt = ReadTableArt(root, language);
    // The pictures and art are in memory by now, so the tree can go before the slow drawing
    // starts.
    cleanup.Remove();
    if (art.empty()) throw std::runtime_error("the deck has no vector art");
    SharpPainter painter(media, DeckArtSource{std::string(deck), std::move(art)}, CardCache(CardCache::DefaultFolder()),
                         SheetFaceFiles{}, std::move(tableArt));
    if (!painter.MakeIntoCache(width, height)) throw std::runtime_error("the card cache cannot be written");
    return 0;
  } catch (const std::exception& failure) {
    cleanup.Remove();
    std::cerr << "vuzla: the pictures for the window were not made: " << failure.what() << std::endl;
    return 1;
  }
}

std::optional<PictureMaker> PictureMaker::Start(const std::string& program, std::string_view deck, int width,
                                                int height, const std::string& language) {
  std::vector<std::string> arguments{"vuzla", "--make-pictures", std::string(deck),
                                     std::to_string(width) + "x" + std::to_string(height)};
  if (!language.empty()) arguments.insert(arguments.end(), {"--pictures-language", language});
  std::vector<char*> argv;
  // These pointers lead into the strings of arguments, which must not grow or change after this;
  // the list ends with a null pointer, as posix_spawn requires.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The game blocks the ending signals for its own thread that waits for them; the
  // maker waits for them in a thread of its own too, once it runs.
  pid_t pid = -1;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  return PictureMaker(pid);
}

// Ends the child this object already holds before taking over the other's, and leaves the other
// with -1 so that one object alone waits for each process.
PictureMaker& PictureMaker::operator=(PictureMaker&& other) noexcept {
  if (this != &other) {
    End();
    pid_ = other.pid_;
    status_ = other.status_;
    other.pid_ = -1;
  }
  return *this;
}

void PictureMaker::End() noexcept {
  if (pid_ < 0) return;
  const pid_t pid = pid_;
  pid_ = -1;
  ::kill(pid, SIGTERM);
  int status = 0;
  // Waits until the child is really gone, retrying when a signal interrupts, so it can write no
  // further part file while the folder is swept.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Ended while it wrote an entry: the part it wrote goes too (an entry itself is only
  // ever renamed into place whole).
  const std::string part = ".part" + std::to_string(pid);
  const std::filesystem::path folder = CardCache::DefaultFolder();
  std::error_code error;
  if (folder.empty()) return;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().ends_with(part)) std::filesystem::remove(entry->path(), error);
  }
}

bool PictureMaker::Running() {
  if (pid_ < 0) return false;
  int status = 0;
  const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
  if (ended == 0) return true;
  // A normal exit keeps its code; a child killed by a signal, or a failed wait, gives -1. Clearing
  // pid_ afterwards keeps End from signalling a process number that may since have been reused.
  status_ = ended == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  pid_ = -1;
  return false;
}

}  // namespace vuzla
