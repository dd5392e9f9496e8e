// Whole runs of the built program on the dummy drivers: its exit status, its messages,
// and that it leaves nothing on disk on any way out.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "app/ResourceCleanup.h"
#include "archive/PackReader.h"
#include "archive/PakWriter.h"
#include "archive/Unpack.h"
#include "media/Surface.h"
#include "server/TableHost.h"
#include "tests/ScratchFolder.h"

namespace vuzla::test {
namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, named after what it holds.
class Folder : public vuzla::testing::ScratchFolder {
 public:
  explicit Folder(const std::string& what) : ScratchFolder("vuzla-app-" + what) {}

  bool IsEmpty() const { return fs::is_empty(Path); }
  // What is left in the folder, for the failure message.
  std::string Listing() const {
    std::string names;
    for (const auto& entry : fs::recursive_directory_iterator(Path)) names += entry.path().string() + " ";
    return names;
  }
};

struct Outcome {
  int ExitCode = -1;  // -1 when ended by a signal
  int Signal = 0;
  std::string Errors;  // standard error
};

// Changes to the environment of a started program: a variable set, or unset (nullptr).
using Environment = std::vector<std::pair<const char*, const char*>>;

// Where the game finds no display at all, and no driver named to stand in for one.
const Environment NoDisplay{{"DISPLAY", nullptr},
                            {"WAYLAND_DISPLAY", nullptr},
                            {"SDL_VIDEODRIVER", nullptr},
                            {"QT_QPA_PLATFORM", nullptr}};

// A started program, its private folders pointed at `scratch`.
class ProgramProcess {
 public:
  ProgramProcess(const fs::path& program, const std::vector<std::string>& args, const Folder& scratch,
                 const Environment& environment = {})
      : errorsFile_(scratch.Path.string() + ".stderr") {
    pid_ = fork();
    if (pid_ == 0) {
      const int errors = open(errorsFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(errors, STDERR_FILENO);
      // A signal the test sends must arrive, whatever this process was started with.
      for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
      setenv("TMPDIR", scratch.Path.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", scratch.Path.c_str(), 1);
      for (const auto& [name, value] : environment) {
        if (value != nullptr) setenv(name, value, 1); else unsetenv(name);
      }
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
  }
  // A program the test gave up on is ended, so that no run outlives its test.
  ~ProgramProcess() {
    if (!reaped_ && pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    std::remove(errorsFile_.c_str());
  }
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  void Signal(int signal) const { kill(pid_, signal); }
  pid_t Pid() const { return pid_; }

  Outcome Wait() const {
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    Outcome outcome;
    if (WIFEXITED(status)) outcome.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.Signal = WTERMSIG(status);
    std::ifstream errors(errorsFile_);
    outcome.Errors.assign(std::istreambuf_iterator<char>(errors), {});
    return outcome;
  }

 private:
  std::string errorsFile_;
  pid_t pid_ = -1;
  mutable bool reaped_ = false;
};

Outcome RunToEnd(const fs::path& program, const std::vector<std::string>& args, const Folder& scratch,
                 const Environment& environment = {}) {
  return ProgramProcess(program, args, scratch, environment).Wait();
}

// The program alone in a folder of its own, with `archive` beside it when given.
fs::path InstallCopy(const Folder& folder, const std::string& archive) {
  const fs::path program = folder.Path / "vuzla";
  fs::copy_file(VUZLA_GAME, program);
  if (!archive.empty()) std::ofstream(folder.Path / "res106.pak", std::ios::binary) << archive;
  return program;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(ProgramRun, PlaysTheFramesAskedForAndLeavesNothingBehind) {
  Folder scratch("scratch");
  Folder shots("shots");
  const fs::path shot = shots.Path / "frame.png";
  const Outcome outcome = RunToEnd(
      VUZLA_GAME, {"--no-dialog", "--seed", "11", "--frames", "30", "--screenshot-at", "20", shot.string()},
      scratch);
  EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
  const Surface picture = LoadPicture(shot.string());
  EXPECT_EQ(picture.Width(), 800);
  EXPECT_EQ(picture.Height(), 600);
}

// From the command line the game sits at a table server's table and plays its seat
// there; a code that is no table's is refused, and the game says so plainly.
TEST(ProgramRun, SitsAtATableServersTableOrSaysWhyNot) {
  server::HostOptions options;
  options.Address = "127.0.0.1";
  options.FirstPort = 0;
  options.Announce = false;
  options.Table.Rules = server::RulesOf(net::RuleSet::Vuzla, 4, 0);
  server::TableHost host(options);
  const std::string at = "127.0.0.1:" + std::to_string(host.Port());
  {
    Folder scratch("scratch");
    Folder shots("shots");
    const fs::path shot = shots.Path / "frame.png";
    const Outcome outcome =
        RunToEnd(VUZLA_GAME, {"--join", at, host.Code(), "--frames", "240", "--screenshot-at", "240", shot.string()},
                 scratch);
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    const Surface picture = LoadPicture(shot.string());
    EXPECT_EQ(picture.Width(), 800);
  }
  {
    Folder scratch("scratch");
    const Outcome outcome = RunToEnd(VUZLA_GAME, {"--join", at, "WRONG2", "--frames", "30"}, scratch);
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Errors.find("Cannot sit at the table at " + at + ": "), std::string::npos) << outcome.Errors;
  }
}

TEST(ProgramRun, FindsItsArchiveWhenStartedThroughALink) {
  Folder scratch("scratch");
  Folder elsewhere("link");
  const fs::path link = elsewhere.Path / "vuzla";
  fs::create_symlink(VUZLA_GAME, link);
  const Outcome outcome = RunToEnd(link, {"--no-dialog", "--frames", "2"}, scratch);
  EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
}

struct BadArchive {
  const char* Name;
  std::string Archive;  // empty: no archive at all
  const char* Says;
};
// Not the archive's bytes: one of them is half of the real archive.
void PrintTo(const BadArchive& c, std::ostream* os) {
  *os << (c.Archive.empty() ? "no archive" : "a damaged archive") << ", the message says: " << c.Says;
}

class ProgramWithBadArchive : public ::testing::TestWithParam<BadArchive> {};

TEST_P(ProgramWithBadArchive, StopsWithAMessageAndStatusOne) {
  Folder install("install");
  Folder scratch("scratch");
  const fs::path program = InstallCopy(install, GetParam().Archive);
  const Outcome outcome = RunToEnd(program, {"--no-dialog", "--frames", "2"}, scratch);
  EXPECT_EQ(outcome.ExitCode, 1);
  EXPECT_NE(outcome.Errors.find("res106.pak"), std::string::npos) << outcome.Errors;
  EXPECT_NE(outcome.Errors.find(GetParam().Says), std::string::npos) << outcome.Errors;
  const std::string::size_type first = outcome.Errors.find("Error in function Form_Load() ");
  EXPECT_NE(first, std::string::npos) << outcome.Errors;
  EXPECT_EQ(outcome.Errors.find("Error in function", first + 1), std::string::npos)
      << "the message is written once: " << outcome.Errors;
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
}

std::string HalfOfTheRealArchive() {
  const std::string archive = ReadFile(VUZLA_TEST_ARCHIVE);
  return archive.substr(0, archive.size() / 2);
}

// The real archive with one entry's contents replaced.
std::string RealArchiveWith(const std::string& entry, const std::string& contents) {
  PackReader reader;
  reader.Open(VUZLA_TEST_ARCHIVE);
  std::vector<PakFileEntry> entries;
  for (std::int32_t i = 0; i < reader.EntryCount(); ++i) {
    const std::string name = CleanEntryName(reader.EntryName(i));
    entries.push_back({name, name == entry ? std::vector<std::uint8_t>(contents.begin(), contents.end())
                                           : reader.EntryData(i)});
  }
  const std::vector<std::uint8_t> bytes = BuildPak(entries);
  return {bytes.begin(), bytes.end()};
}

// A JPEG of a few bytes whose frame header declares 16000 x 16000 pixels.
std::string HugeJpeg() {
  const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x3E, 0x80, 0x3E, 0x80, 0x03, 0x01,
                                 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
  return {std::begin(bytes), std::end(bytes)};
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ProgramWithBadArchive,
    ::testing::Values(BadArchive{"Missing", "", "is missing"},
                      BadArchive{"NotAnArchive", "this is not a pack archive at all", "cannot be unpacked"},
                      BadArchive{"CutShort", HalfOfTheRealArchive(), "cannot be unpacked"},
                      // The background's header is read before it is decoded.
                      BadArchive{"HugeBackground", RealArchiveWith("Xitmaps_Back_800x600.jpg", HugeJpeg()),
                                 "\"Xitmaps_Back_800x600.jpg\" cannot be converted to a bitmap: cannot "
                                 "decode picture: the picture declares 16000 x 16000 pixels"}),
    [](const auto& param) { return std::string(param.param.Name); });

// Without a display the game says so in one line, before Qt or SDL could end it or
// fall back to a driver that shows nothing; a display that is named but cannot be
// reached is refused as well, and a fatal error there still shows no box and removes
// the tree.
TEST(ProgramRun, WithoutADisplayStopsWithOneClearLine) {
  Folder scratch("scratch");
  for (const char* dialog : {"with the dialog", "--no-dialog"}) {
    SCOPED_TRACE(dialog);
    std::vector<std::string> args{"--frames", "2"};
    if (std::string(dialog) == "--no-dialog") args.push_back(dialog);
    const Outcome outcome = RunToEnd(VUZLA_GAME, args, scratch, NoDisplay);
    EXPECT_EQ(outcome.ExitCode, 1) << "signal " << outcome.Signal;
    EXPECT_EQ(outcome.Errors, "Vuzla needs a graphical display: DISPLAY and WAYLAND_DISPLAY are not set\n");
    EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
  }
}

TEST(ProgramRun, ADisplayThatCannotBeReachedIsRefusedAndNeverAborts) {
  Folder install("install");
  Folder scratch("scratch");
  const fs::path damaged = InstallCopy(install, "this is not a pack archive at all");
  // Qt's attempt at the display it cannot reach leaves an allocation of the session bus
  // library behind, which the leak checker of a sanitized build would end the run for.
  Environment unreachable = NoDisplay;
  unreachable.emplace_back("DISPLAY", ":7391");
  unreachable.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
  const struct {
    const char* Name;
    fs::path Program;
    std::vector<std::string> Args;
    Environment Changes;
    const char* Says;
  } cases[] = {
      {"dialog", VUZLA_GAME, {"--frames", "2"}, unreachable, "cannot reach the graphical display"},
      {"game window", VUZLA_GAME, {"--no-dialog", "--frames", "2"}, unreachable, "cannot reach the graphical display"},
      {"message box of a fatal error", damaged, {"--no-dialog", "--frames", "2"},
       {{"DISPLAY", ":7391"}, {"SDL_VIDEODRIVER", "dummy"}, {"QT_QPA_PLATFORM", nullptr}, {"ASAN_OPTIONS", "detect_leaks=0"}},
       "cannot be unpacked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Outcome outcome = RunToEnd(c.Program, c.Args, scratch, c.Changes);
    EXPECT_EQ(outcome.ExitCode, 1) << "signal " << outcome.Signal << "; " << outcome.Errors;
    EXPECT_NE(outcome.Errors.find(c.Says), std::string::npos) << outcome.Errors;
    EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
  }
}

// A picture that cannot be loaded is named as the archive names it: the private
// folder it was read from is gone by the time the player reads the message.
TEST(ProgramRun, ADamagedPictureIsNamedByItsArchiveEntry) {
  Folder install("install");
  Folder scratch("scratch");
  const fs::path program = InstallCopy(install, RealArchiveWith("Xitmaps_mouse.bmp", "BM but nothing else"));
  const Outcome outcome = RunToEnd(program, {"--no-dialog", "--frames", "2"}, scratch);
  EXPECT_EQ(outcome.ExitCode, 1) << "signal " << outcome.Signal << "; " << outcome.Errors;
  EXPECT_NE(outcome.Errors.find("cannot decode picture the archive entry \"Xitmaps_mouse.bmp\""), std::string::npos)
      << outcome.Errors;
  EXPECT_EQ(outcome.Errors.find(scratch.Path.string()), std::string::npos) << outcome.Errors;
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
}

// With TMPDIR naming a folder that is missing and no runtime folder, the game unpacks
// into /tmp, and leaves nothing of its own there.
TEST(ProgramRun, AMissingTemporaryFolderFallsBackToTmp) {
  Folder scratch("scratch");
  const ProgramProcess game(VUZLA_GAME, {"--no-dialog", "--frames", "2"}, scratch,
                            {{"XDG_RUNTIME_DIR", nullptr}, {"TMPDIR", "/nonexistent/vuzla-tmp"}});
  const Outcome outcome = game.Wait();
  EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
  const std::string itsFolders = "vuzla-res-" + std::to_string(game.Pid()) + "-";
  for (const auto& item : fs::directory_iterator("/tmp"))
    EXPECT_FALSE(item.path().filename().string().starts_with(itsFolders)) << item.path();
}

// The screenshot is written whole or not at all: on a full disk the file that was there
// stays as it was, nothing is left beside it, and the run ends with status 1.
TEST(ProgramRun, AScreenshotOnAFullDiskIsNotWrittenAndTheRunFails) {
  Folder scratch("scratch");
  Folder disk("small-disk");
  if (mount("tmpfs", disk.Path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") != 0)
    GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(errno) << ")";
  const fs::path shot = disk.Path / "frame.png";
  std::ofstream(shot) << "the old picture";
  const Outcome outcome =
      RunToEnd(VUZLA_GAME, {"--no-dialog", "--frames", "3", "--screenshot-at", "2", shot.string()}, scratch);
  const std::string old = ReadFile(shot);
  const std::vector<std::string> left = [&] {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(disk.Path)) names.push_back(item.path().filename().string());
    return names;
  }();
  umount2(disk.Path.c_str(), MNT_DETACH);
  EXPECT_EQ(outcome.ExitCode, 1) << outcome.Errors;
  EXPECT_NE(outcome.Errors.find("The screenshot was not saved"), std::string::npos) << outcome.Errors;
  EXPECT_EQ(old, "the old picture");
  EXPECT_EQ(left, std::vector<std::string>{"frame.png"});
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
}

// The screenshot's file is refused before the game starts when it is one of the game's
// own files under any name, or no file a picture can replace; nothing is written to it.
TEST(ProgramRun, AScreenshotIsNeverWrittenOverTheGameOrIntoAFifoOrDevice) {
  Folder scratch("scratch");
  Folder installed("installed");
  const fs::path program = InstallCopy(installed, ReadFile(VUZLA_TEST_ARCHIVE));
  const fs::path archive = installed.Path / "res106.pak";
  fs::create_hard_link(archive, installed.Path / "archive.png");
  fs::create_symlink(program, installed.Path / "program.png");
  ASSERT_EQ(mkfifo((installed.Path / "pipe.png").c_str(), 0600), 0);
  const std::string archiveBytes = ReadFile(archive);
  const std::string programBytes = ReadFile(program);
  const struct {
    fs::path Target;
    const char* Reason;
  } cases[] = {
      {archive, "one of the game's own files"},
      {installed.Path / "archive.png", "one of the game's own files"},
      {installed.Path / "program.png", "one of the game's own files"},
      {installed.Path / "." / "vuzla", "one of the game's own files"},
      {installed.Path / "pipe.png", "is a FIFO"},
      {"/dev/null", "is a device"},
      {installed.Path, "is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Target.string());
    const Outcome outcome =
        RunToEnd(program, {"--no-dialog", "--frames", "3", "--screenshot-at", "2", c.Target.string()}, scratch);
    EXPECT_EQ(outcome.ExitCode, 2) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find(c.Reason), std::string::npos) << outcome.Errors;
  }
  EXPECT_EQ(ReadFile(archive), archiveBytes);
  EXPECT_EQ(ReadFile(program), programBytes);
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
}

// The largest --frames there is plays frame after frame as any other: no sum overflows
// into a wait without end. The frames go on to the screenshot; a signal ends the run.
TEST(ProgramRun, TheLargestFrameLimitPlaysOn) {
  Folder scratch("scratch");
  Folder shots("shots");
  const fs::path shot = shots.Path / "frame.png";
  const ProgramProcess game(
      VUZLA_GAME, {"--no-dialog", "--frames", "9223372036854775807", "--screenshot-at", "120", shot.string()}, scratch);
  for (int wait = 0; wait < 600 && !fs::exists(shot); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(fs::exists(shot)) << "frame 120 never came";
  game.Signal(SIGTERM);
  const Outcome outcome = game.Wait();
  EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
  EXPECT_EQ(outcome.Errors.find("runtime error"), std::string::npos) << outcome.Errors;
}

// A screenshot of a frame the game never shows (the player left before it) is reported.
TEST(ProgramRun, AScreenshotOfAFrameThatNeverCameIsAFailure) {
  Folder scratch("scratch");
  Folder shots("shots");
  const fs::path shot = shots.Path / "late.png";
  const ProgramProcess game(VUZLA_GAME, {"--no-dialog", "--screenshot-at", "100000", shot.string()}, scratch,
                            {{"VUZLA_STARTUP_TIMES", "1"}});
  // Left once the first frame has shown, as a player who closes the window.
  const auto shown = [&] { return ReadFile(scratch.Path.string() + ".stderr").find("first frame shown") != std::string::npos; };
  for (int wait = 0; wait < 600 && !shown(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  game.Signal(SIGTERM);
  const Outcome outcome = game.Wait();
  EXPECT_EQ(outcome.ExitCode, 1) << outcome.Errors;
  EXPECT_NE(outcome.Errors.find("before frame 100000"), std::string::npos) << outcome.Errors;
  EXPECT_FALSE(fs::exists(shot));
}

// Output that does not reach its destination is a failure, never status 0: the game's
// help and the simulator's lines, to a full disk and to a closed output.
TEST(ProgramRun, OutputThatCannotBeWrittenIsAFailure) {
  const std::vector<std::vector<const char*>> commands{
      {VUZLA_GAME, "--help"},
      {VUZLA_SIM, "--help"},
      {VUZLA_SIM, "--deals", "2", "--seed", "3"},
      {VUZLA_SIM, "--rules-only", "--deals", "2"},
      {VUZLA_SIM, "--matches", "1", "--target", "100"}};
  for (const auto& command : commands) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(std::string(command[0]) + " " + command[1] + (closed ? ", closed output" : ", /dev/full"));
      std::vector<char*> argv;
      for (const char* word : command) argv.push_back(const_cast<char*>(word));
      argv.push_back(nullptr);
      const pid_t child = fork();
      if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        if (closed) {
          close(STDOUT_FILENO);
        } else {
          dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
      }
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    }
  }
}

TEST(ProgramRun, RefusesAnUnknownOptionWithTheUsage) {
  Folder scratch("scratch");
  const Outcome outcome = RunToEnd(VUZLA_GAME, {"--frames", "zero"}, scratch);
  EXPECT_EQ(outcome.ExitCode, 2);
  EXPECT_NE(outcome.Errors.find("Usage: vuzla"), std::string::npos);
}

class ProgramSignalled : public ::testing::TestWithParam<int> {};

TEST_P(ProgramSignalled, EndsTheGameAsEscapeDoes) {
  Folder scratch("scratch");
  Folder shots("shots");
  const fs::path firstFrame = shots.Path / "first.bmp";
  const ProgramProcess game(VUZLA_GAME, {"--no-dialog", "--screenshot-at", "1", firstFrame.string()},
                            scratch);
  // Once the first frame is out the main loop runs; when it ends, the unpacked tree is gone.
  for (int i = 0; i < 400 && !fs::exists(firstFrame); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(fs::exists(firstFrame)) << "the game showed no frame";
  game.Signal(GetParam());
  const Outcome outcome = game.Wait();
  EXPECT_EQ(outcome.ExitCode, 0) << "signal " << outcome.Signal << "; " << outcome.Errors;
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramSignalled, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& param) { return std::string(sigabbrev_np(param.param)); });

// The one place a fatal error ends: the tree is gone before the box is shown (the box
// may wait for the player, or never return when it cannot reach the display), and a
// box that fails changes nothing.
TEST(ReportFatalError, RemovesTheTreeBeforeTheMessageIsShown) {
  Folder scratch("scratch");
  for (const bool boxFails : {false, true}) {
    ResourceCleanup cleanup;
    cleanup.Hold(UnpackedResources::Unpack(VUZLA_TEST_ARCHIVE, ConvertJpegToBmp, scratch.Path));
    ASSERT_FALSE(scratch.IsEmpty());
    std::string shown;
    bool treeLeftAtTheBox = true;
    ::testing::internal::CaptureStderr();
    const int status = ReportFatalError(FatalError("the reason", 3), cleanup, [&](const std::string& text) {
      shown = text;
      treeLeftAtTheBox = !scratch.IsEmpty();
      if (boxFails) throw std::runtime_error("no box");
    });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "the reason\n");
    EXPECT_EQ(status, 3);
    EXPECT_EQ(shown, "the reason");
    EXPECT_FALSE(treeLeftAtTheBox) << scratch.Listing();
  }
}

// While a fatal message box waits for the player, an ending signal still ends the
// program, with the signal, and the unpacked tree is gone.
TEST(ReportFatalError, AnEndingSignalEndsTheProgramWhileTheBoxIsShown) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    Folder scratch("scratch");
    int shown[2];
    ASSERT_EQ(pipe(shown), 0);
    const pid_t child = fork();
    if (child == 0) {
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
      close(shown[0]);
      ResourceCleanup cleanup;
      cleanup.WatchSignals();
      cleanup.Hold(UnpackedResources::Unpack(VUZLA_TEST_ARCHIVE, ConvertJpegToBmp, scratch.Path));
      cleanup.EnterMainLoop();  // the game was playing when the error came
      ReportFatalError(FatalError("the reason", 3), cleanup, [&](const std::string&) {
        const char up = 1;
        if (write(shown[1], &up, 1) != 1) _exit(2);
        for (;;) pause();  // a box the player never closes
      });
      _exit(0);
    }
    close(shown[1]);
    char up = 0;
    ASSERT_EQ(read(shown[0], &up, 1), 1) << "the box was never shown";
    close(shown[0]);
    kill(child, signal);
    int status = 0;
    for (int wait = 0; wait < 250 && waitpid(child, &status, WNOHANG) == 0; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (waitpid(child, nullptr, WNOHANG) == 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      ADD_FAILURE() << "the program went on showing the box";
      continue;
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
  }
}

// An ending signal at any moment of the start, the unpacking above all, leaves nothing
// on disk: the private folder is known to the cleanup before its first file is written.
// The moments are spread over the unpacking and the loading after it.
TEST(ProgramRun, ASignalAtAnyMomentOfTheStartLeavesNothingBehind) {
  Folder scratch("scratch");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    for (int moment = 0; moment < 12; ++moment) {
      const ProgramProcess game(VUZLA_GAME, {"--no-dialog", "--frames", "600"}, scratch);
      std::this_thread::sleep_for(std::chrono::microseconds(moment * 5000 + signal * 300));
      game.Signal(signal);
      const Outcome outcome = game.Wait();
      EXPECT_TRUE(outcome.Signal == signal || outcome.ExitCode == 0)
          << sigabbrev_np(signal) << " after " << moment * 5 << " ms: status " << outcome.ExitCode << ", signal "
          << outcome.Signal << "; " << outcome.Errors;
      ASSERT_TRUE(scratch.IsEmpty()) << sigabbrev_np(signal) << " after " << moment * 5 << " ms: " << scratch.Listing();
    }
  }
}

// A run killed outright cannot clean up; the next one sweeps what it left.
TEST(ProgramRun, TheNextRunSweepsWhatAKilledRunLeft) {
  Folder scratch("scratch");
  for (int moment = 0; moment < 6; ++moment) {
    const ProgramProcess game(VUZLA_GAME, {"--no-dialog", "--frames", "600"}, scratch);
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + moment * 4));
    game.Signal(SIGKILL);
    game.Wait();
  }
  const Outcome outcome = RunToEnd(VUZLA_GAME, {"--no-dialog", "--frames", "2"}, scratch);
  EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
}

TEST(ResourceCleanupDeathTest, ASignalWhileLoadingRemovesTheTreeBeforeTheEnd) {
  Folder scratch("scratch");
  EXPECT_EXIT(
      {
        ResourceCleanup cleanup;
        cleanup.WatchSignals();
        cleanup.Hold(UnpackedResources::Unpack(VUZLA_TEST_ARCHIVE, ConvertJpegToBmp, scratch.Path));
        kill(getpid(), SIGTERM);
        for (;;) pause();
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_TRUE(scratch.IsEmpty()) << scratch.Listing();
}

}  // namespace
}  // namespace vuzla::test
