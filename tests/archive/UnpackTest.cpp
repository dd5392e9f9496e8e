/*
 * Checks how a resource archive is unpacked into a private folder, how that folder is removed, and
 * how its parent is chosen. Most tests write an archive into one scratch folder and unpack it
 * under another, with a fake picture converter, then compare listings and contents. Failures must
 * come as ArchiveError and leave the parent folder empty. The later tests cover the watcher told
 * of a new folder, the sweep of folders left by ended processes, and the choice of parent from
 * environment variables, which they set and put back.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "archive/PakWriter.h"
#include "archive/ResourceTree.h"
#include "archive/Unpack.h"
#include "tests/archive/ArchiveFixtures.h"

namespace vuzla {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::TextBytes;

// Stands in for the picture converter: the "bitmap" is the JPEG's bytes
// behind a marker, so the test can tell that it was made from that file.
void FakeConvert(const fs::path& jpeg, const fs::path& bmp) {
  Bytes bytes = TextBytes("BM:");
  const Bytes source = testing::ReadBytes(jpeg);
  bytes.insert(bytes.end(), source.begin(), source.end());
  testing::WriteBytes(bmp, bytes);
}

// One file for each resource folder, the two known markers, and the background.
std::vector<PakFileEntry> SmallTree() {
  // Order and count matter to other tests: the JPEG is entry 4, and entries added at the end start
  // at 9. Unpacked, the nine entries give 15 names: 7 files, the converted bitmap, and 7 folders
  // with res itself.
  return {
      {"dumm106", {}},
      {"XntFonts_fntDigit.bmp", TextBytes("digits")},
      {"Xounds_CARD_FLIP.WAV", TextBytes("flip")},
      {"Xitmaps_mouse.bmp", TextBytes("mouse")},
      {"Xitmaps_Back_800x600.jpg", TextBytes("jpeg")},
      {"dummy2_anything", TextBytes("never written")},
      {"Xoya2_S_cardback.bmp", TextBytes("back 2")},
      {"Xoyal_S_cardback.bmp", TextBytes("back l")},
      {"Xoya3_S_cardback.bmp", TextBytes("back 3")},
  };
}

// Keeps the archive's folder and the parent of the private folders apart, so a test can show that
// the first is unchanged and the second is empty again.
class UnpackTest : public ::testing::Test {
 protected:
  fs::path WritePakFile(const std::vector<PakFileEntry>& entries) {
    // The path is the same on each call, so a second archive in one test replaces the first.
    const fs::path path = Program / "res106.pak";
    WritePak(path, entries);
    return path;
  }

  // The parent is passed in, so these tests do not depend on the environment variables that
  // otherwise choose it.
  UnpackedResources Unpack(const fs::path& pak) { return UnpackedResources::Unpack(pak, FakeConvert, Parent.Path); }
  UnpackedResources Unpack(const std::vector<PakFileEntry>& entries) { return Unpack(WritePakFile(entries)); }

  // The message of the ArchiveError that unpacking `pak` raises.
  std::string UnpackError(const fs::path& pak) {
    try {
      Unpack(pak);
    } catch (const ArchiveError& e) {
      return e.what();
    }
    // ADD_FAILURE records the failure but does not return, hence the empty message for the caller.
    ADD_FAILURE() << "unpacked without an error";
    return {};
  }

  testing::ScratchFolder Program;  // where the archive lies
  testing::ScratchFolder Parent;   // where private folders are made
};

TEST_F(UnpackTest, EveryEntryLandsInItsFolderAndTheBackgroundIsConverted) {
  const UnpackedResources resources = Unpack(SmallTree());
  const fs::path root = resources.Root();
  EXPECT_EQ(root.parent_path(), Parent.Path);
  // The two markers leave no file, and the JPEG stays beside the bitmap made from it. The names
  // are in byte order, so Roya3 comes before Royal.
  EXPECT_EQ(testing::TreeListing(root),
            (std::vector<std::string>{"res", "res/Roya2", "res/Roya2/S_cardback.bmp", "res/Roya3",
                                      "res/Roya3/S_cardback.bmp", "res/Royal", "res/Royal/S_cardback.bmp",
                                      "res/bitmaps", "res/bitmaps/Back_800x600.bmp", "res/bitmaps/Back_800x600.jpg",
                                      "res/bitmaps/mouse.bmp", "res/fntFonts", "res/fntFonts/fntDigit.bmp",
                                      "res/sounds", "res/sounds/CARD_FLIP.WAV"}));
  // The first element is written as std::pair so that the list's type can be deduced from it; the
  // plain braces after it follow that type.
  for (const auto& [file, contents] : {std::pair{"res/fntFonts/fntDigit.bmp", "digits"},
                                       {"res/sounds/CARD_FLIP.WAV", "flip"},
                                       {"res/bitmaps/mouse.bmp", "mouse"},
                                       {"res/bitmaps/Back_800x600.bmp", "BM:jpeg"},
                                       {"res/Roya2/S_cardback.bmp", "back 2"},
                                       {"res/Royal/S_cardback.bmp", "back l"},
                                       {"res/Roya3/S_cardback.bmp", "back 3"}})
    EXPECT_EQ(testing::ReadBytes(root / file), TextBytes(contents)) << file;
}

TEST_F(UnpackTest, PrivateFolderIsFreshAndClosedToOthers) {
  const UnpackedResources first = Unpack(SmallTree());
  const UnpackedResources second = Unpack(SmallTree());
  // Both objects are alive here, so two unpackings by the same process must not share a folder.
  EXPECT_NE(first.Root(), second.Root());
  struct stat info {};
  ASSERT_EQ(stat(first.Root().c_str(), &info), 0);
  // The mask keeps the permission bits alone: everything for the owner, nothing for group and
  // others.
  EXPECT_EQ(info.st_mode & 0777, 0700U);
}

TEST_F(UnpackTest, RemovalLeavesNothingAndTouchesNothingElse) {
  // Has the same relative path as an unpacked file. Unpacking beside the archive, or removing
  // there, would hit this file.
  testing::WriteBytes(Program / "res" / "sounds" / "CARD_FLIP.WAV", TextBytes("the user's own"));
  const fs::path pak = WritePakFile(SmallTree());
  const std::vector<std::string> programBefore = testing::TreeListing(Program.Path);
  {
    UnpackedResources resources = Unpack(pak);
    const fs::path root = resources.Root();
    EXPECT_TRUE(resources.Remove());
    EXPECT_FALSE(fs::exists(root));
    // An empty root marks an object that owns no folder, and Remove on such an object reports
    // success.
    EXPECT_TRUE(resources.Root().empty());
    EXPECT_TRUE(resources.Remove());  // again: nothing to do
  }
  { const UnpackedResources dropped = Unpack(pak); }  // the destructor removes it
  EXPECT_TRUE(fs::is_empty(Parent.Path));
  EXPECT_EQ(testing::TreeListing(Program.Path), programBefore);
}

TEST_F(UnpackTest, MovedResourcesAreRemovedOnceByTheirNewOwner) {
  UnpackedResources first = Unpack(SmallTree());
  const fs::path root = first.Root();
  UnpackedResources owner = std::move(first);
  // The move must empty the source. Had it kept the path, this call would delete the folder that
  // `owner` now holds.
  EXPECT_TRUE(first.Remove());  // NOLINT(bugprone-use-after-move): the moved-from object owns nothing
  EXPECT_TRUE(fs::exists(root / "res/sounds/CARD_FLIP.WAV"));
  // The right side is unpacked before the assignment runs, so both folders exist for a moment. The
  // assignment must then remove the old one, since no object would know of it afterwards.
  owner = Unpack(SmallTree());  // the folder it held goes first
  EXPECT_FALSE(fs::exists(root));
  EXPECT_TRUE(fs::exists(owner.Root()));
}

TEST_F(UnpackTest, LinkInsideThePrivateFolderIsRemovedNotFollowed) {
  testing::WriteBytes(Program / "keep.txt", TextBytes("keep"));
  UnpackedResources resources = Unpack(SmallTree());
  // Points at a folder outside the private one. A removal that walked through the link would
  // delete keep.txt there; removing the link itself leaves it alone.
  fs::create_directory_symlink(Program.Path, resources.Root() / "res/sounds/link");
  EXPECT_TRUE(resources.Remove());
  EXPECT_EQ(testing::ReadBytes(Program / "keep.txt"), TextBytes("keep"));
}

// One refused entry name and a part of the message that must explain the refusal.
struct HostileName {
  const char* Name;
  const char* Reason;
};

// googletest finds this overload by its argument type and prints the name in its messages, instead
// of the raw bytes of two pointers.
void PrintTo(const HostileName& name, std::ostream* out) { *out << name.Name; }

// Adds a parameter to the fixture, so the test below runs once for each hostile name with fresh
// scratch folders.
class HostileNameTest : public UnpackTest, public ::testing::WithParamInterface<HostileName> {};

TEST_P(HostileNameTest, IsRefusedAndNothingStaysOnDisk) {
  testing::WriteBytes(Program / "evil", TextBytes("before"));
  std::vector<PakFileEntry> entries = SmallTree();
  // Inserted at index 3, after the marker and two good files, so a refusal that comes too late
  // would leave those behind.
  entries.insert(entries.begin() + 3, {GetParam().Name, TextBytes("after")});
  const fs::path pak = WritePakFile(entries);
  const std::vector<std::string> programBefore = testing::TreeListing(Program.Path);
  const std::string error = UnpackError(pak);
  // The name is searched for as it stands, so a backslash in it must appear in the message once,
  // not doubled.
  EXPECT_NE(error.find(std::string("entry 3 \"") + GetParam().Name + "\""), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().Reason), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(Parent.Path));
  EXPECT_EQ(testing::TreeListing(Program.Path), programBefore);
  // TreeListing gives names, not contents, so a file overwritten in place has to be caught by
  // reading it.
  EXPECT_EQ(testing::ReadBytes(Program / "evil"), TextBytes("before"));
}

// The cases are path separators of both kinds, the two names that mean a folder, a prefix with
// nothing after it, names with no known prefix, and markers close to the known ones. "xounds_evil"
// shows that the prefix is matched with its case, and "dummy" that part of a known marker is not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileNameTest,
    ::testing::Values(HostileName{"Xounds_../../evil", "path separator"}, HostileName{"Xounds_..", "names a folder"},
                      HostileName{"Xounds_.", "names a folder"}, HostileName{"Xounds_/evil", "path separator"},
                      HostileName{"Xounds_sub/evil", "path separator"}, HostileName{"Xounds_..\\evil", "path separator"},
                      HostileName{"Xounds_", "empty"}, HostileName{"evil", "no resource folder"},
                      HostileName{"/evil", "no resource folder"}, HostileName{"xounds_evil", "no resource folder"},
                      HostileName{"dummy", "unknown marker"}, HostileName{"dumm105", "unknown marker"},
                      HostileName{"dumm", "unknown marker"}),
    [](const auto& testCase) {
      // A test name may hold letters, digits and underscores only, and must be unique; the index
      // sees to the second. "Xounds_/evil" at index 3 becomes "3_Xounds__evil".
      std::string name = std::to_string(testCase.index) + "_";
      // std::isalnum is undefined for negative values, which a plain char can have, hence the
      // cast.
      for (char c : std::string(testCase.param.Name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(UnpackTest, KnownMarkersAreSkippedWhateverFollowsThem) {
  std::vector<PakFileEntry> entries = SmallTree();
  // Markers are recognised by how they begin, so text after them changes nothing, and their bytes
  // are not written out.
  entries.push_back({"dumm106 and more", TextBytes("x")});
  entries.push_back({"dummy2_", TextBytes("x")});
  const UnpackedResources resources = Unpack(entries);
  EXPECT_EQ(testing::TreeListing(resources.Root()).size(), 15U);  // the same tree as without them
}

TEST_F(UnpackTest, FailuresAreReportedAndTheFolderRemoved) {
  // Throws a plain runtime_error while the loop below catches ArchiveError, so Unpack has to
  // translate what a converter throws.
  const auto failingConvert = [](const fs::path&, const fs::path&) { throw std::runtime_error("not a JPEG"); };
  const struct {
    const char* What;
    std::function<void()> Run;
    const char* Reason;
  } cases[] = {
      {"missing archive", [&] { UnpackedResources::Unpack(Program / "absent.pak", FakeConvert, Parent.Path); },
       "cannot read the resource archive"},
      {"damaged archive",
       [&] {
         testing::RawPak bad;
         // Claims a directory length that the file does not back up, so the reader must compare it
         // with the file's size before using it.
         bad.DirLength = 64;
         testing::WriteBytes(Program / "bad.pak", bad.Build());
         UnpackedResources::Unpack(Program / "bad.pak", FakeConvert, Parent.Path);
       },
       "outside the file"},
      {"converter failure", [&] { UnpackedResources::Unpack(WritePakFile(SmallTree()), failingConvert, Parent.Path); },
       "not a JPEG"},
      {"no parent folder",
       [&] { UnpackedResources::Unpack(WritePakFile(SmallTree()), FakeConvert, Parent / "absent"); },
       "cannot make a private folder"},
  };
  for (const auto& c : cases) {
    try {
      c.Run();
      ADD_FAILURE() << c.What << ": no error";
    } catch (const ArchiveError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << c.What << ": " << e.what();
    }
    // Holds for the last case too: the absent parent must not be created on the way to the error.
    EXPECT_TRUE(fs::is_empty(Parent.Path)) << c.What;
  }
}

// Entries that share their bytes: the archive is small, what it would unpack is not.
TEST_F(UnpackTest, EntriesThatTogetherHoldFarMoreThanTheArchiveAreRefusedBeforeAnyWrite) {
  testing::RawPak shared;
  shared.Data = Bytes(100 * 1024, 'x');
  // All 1000 entries point at offset 12 and the same 102400 bytes. Unpacked they would take
  // 102400000 bytes, far over twice the size of the archive, so the lengths must be added up
  // before the first file is written.
  for (int i = 0; i < 1000; ++i)
    shared.Records.push_back({"Xounds_" + std::to_string(i) + ".WAV", 12, static_cast<std::int32_t>(shared.Data.size())});
  testing::WriteBytes(Program / "shared.pak", shared.Build());
  const std::string error = UnpackError(Program / "shared.pak");
  EXPECT_NE(error.find("more than 2 times the archive's"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(Parent.Path));

  // Two entries may share bytes as long as the whole stays small.
  shared.Records.resize(2);
  // Two entries ask for 204800 bytes. The archive is larger than the 102400 bytes of shared data,
  // so this stays under twice its size.
  testing::WriteBytes(Program / "two.pak", shared.Build());
  // The temporary object lives to the end of the full expression, so its folder still exists while
  // it is listed. Nine names are the two files and the 7 folders, which are made even when no
  // entry goes into them.
  EXPECT_EQ(testing::TreeListing(Unpack(Program / "two.pak").Root()).size(), 9U);
}

// The entry is named as the archive names it (the private folder is gone when the
// player reads the message), with its control characters escaped; an archive that is
// not a regular file is refused before anything is read.
TEST_F(UnpackTest, MessagesNameTheEntryAndEscapeItsControlCharacters) {
  const auto failingConvert = [](const fs::path& jpeg, const fs::path&) {
    // Puts the private path into the message on purpose. The expected text below has "picture:
    // damaged", so Unpack must cut the path out and name the entry instead.
    throw std::runtime_error("cannot decode picture " + jpeg.string() + ": damaged");
  };
  try {
    UnpackedResources::Unpack(WritePakFile(SmallTree()), failingConvert, Parent.Path);
    ADD_FAILURE() << "no error";
  } catch (const ArchiveError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("entry 4 \"Xitmaps_Back_800x600.jpg\" cannot be converted to a bitmap: cannot decode "
                           "picture: damaged"),
              std::string::npos)
        << message;
    // Checks for the parent's path as well, so no remainder of the private path can slip through.
    EXPECT_EQ(message.find(Parent.Path.string()), std::string::npos) << message;
  }
  std::vector<PakFileEntry> entries = SmallTree();
  entries.push_back({"Xounds_\x1b]0;title\a", TextBytes("a")});
  // The same name again, as entry 10 after entry 9. Unpacking both would let the second overwrite
  // the first, so the second is refused, with its escape and bell characters written as \x1b and
  // \x07.
  entries.push_back({"Xounds_\x1b]0;title\a", TextBytes("b")});
  const std::string twice = UnpackError(WritePakFile(entries));
  EXPECT_NE(twice.find("entry 10 \"Xounds_\\x1b]0;title\\x07\" is refused: an earlier entry has the same file name"),
            std::string::npos)
      << twice;

  ASSERT_EQ(mkfifo((Program / "fifo.pak").c_str(), 0600), 0);
  // Opening a FIFO for reading waits for a writer, and here there is none, so the type has to be
  // known before an ordinary open.
  EXPECT_NE(UnpackError(Program / "fifo.pak").find("is a FIFO"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(Parent.Path));
}

// Whoever removes the folder on a signal knows of it before the first file is in it,
// and the unpacking writes only while it holds the watcher's lock.
TEST_F(UnpackTest, TheWatcherKnowsTheFolderBeforeAnythingIsWrittenIntoIt) {
  // Notes what it sees at the moment of the call and leaves the checks to the end: by the time
  // Unpack returns, the folder is full and its first state is gone.
  struct Recorder : UnpackWatcher {
    void FolderMade(const fs::path& folder) override {
      made = folder;
      emptyWhenMade = fs::is_directory(folder) && fs::is_empty(folder);
      lockedWhenMade = !mutex.try_lock();
      if (!lockedWhenMade) mutex.unlock();
    }
    std::mutex& Writing() override { return mutex; }
    std::mutex mutex;
    fs::path made;
    bool emptyWhenMade = false;
    bool lockedWhenMade = false;
  } watcher;
  const UnpackedResources resources =
      UnpackedResources::Unpack(WritePakFile(SmallTree()), FakeConvert, Parent.Path, &watcher);
  EXPECT_EQ(watcher.made, resources.Root());
  EXPECT_TRUE(watcher.emptyWhenMade);
  EXPECT_TRUE(watcher.lockedWhenMade);
}

// The pid of a process that has ended.
pid_t DeadProcess() {
  const pid_t child = fork();
  // _exit skips the exit handlers and buffers copied from the parent, which would otherwise run or
  // be written twice.
  if (child == 0) _exit(0);
  // Waiting also reaps the child. Until then it would stay in the process table as a zombie, and
  // its pid would still look taken.
  waitpid(child, nullptr, 0);
  return child;
}

// Folders of runs that ended without removing them are swept at the next start; a
// living run's folder, anything not named as the game names its folders, a link and
// a file are never touched.
TEST_F(UnpackTest, TheFoldersOfDeadRunsAreSweptAndNothingElse) {
  // A private folder's name is "vuzla-res-", the pid of the process that made it, a dash and six
  // characters.
  const std::string dead = "vuzla-res-" + std::to_string(DeadProcess()) + "-";
  testing::WriteBytes(Parent / (dead + "aB3xYz") / "res/sounds/CARD_FLIP.WAV", TextBytes("left behind"));
  // Each name fails one condition for sweeping. substr(10) drops "vuzla-res-" and leaves the dead
  // pid with its dash, so "toolong" is wrong by its seven characters alone. The last two names
  // have the right shape and a dead pid, so their type must save them.
  const std::vector<std::string> kept{
      "vuzla-res-1-aB3xYz",               // pid 1 lives
      "vuzla-res-" + dead.substr(10) + "toolong",  // not the name's shape
      "vuzla-res-x-aB3xYz", "vuzla-other-aB3xYz", dead + "file00", dead + "link00"};
  // Makes all of them folders first; the next lines replace two of them with a file and a link.
  for (const std::string& name : kept) testing::WriteBytes(Parent / name / "mine", TextBytes("mine"));
  fs::remove_all(Parent / (dead + "file00"));
  testing::WriteBytes(Parent / (dead + "file00"), TextBytes("a file"));
  fs::remove_all(Parent / (dead + "link00"));
  fs::create_directory_symlink(Program.Path, Parent / (dead + "link00"));
  testing::WriteBytes(Program / "keep.txt", TextBytes("keep"));

  // The sweep is not called by name here: unpacking is what has to start it.
  const UnpackedResources resources = Unpack(SmallTree());
  std::vector<std::string> left;
  for (const auto& item : fs::directory_iterator(Parent.Path))
    if (item.path() != resources.Root()) left.push_back(item.path().filename().string());
  // A directory iterator promises no order, so both lists are sorted before they are compared.
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(testing::ReadBytes(Program / "keep.txt"), TextBytes("keep"));
  EXPECT_TRUE(resources.Root().filename().string().starts_with("vuzla-res-" + std::to_string(getpid()) + "-"));
}

TEST_F(UnpackTest, AFolderOfAnotherUserIsNeverSwept) {
  // Giving a file away with chown needs root's rights, so other users skip the test.
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  // Shape, dead pid and type all fit a folder to be swept, which leaves the owner as the one
  // reason to keep it.
  const fs::path foreign = Parent / ("vuzla-res-" + std::to_string(DeadProcess()) + "-aB3xYz");
  fs::create_directory(foreign);
  ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
  EXPECT_EQ(SweepDeadRuns(Parent.Path), 0);
  EXPECT_TRUE(fs::exists(foreign));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : Name(name) {
    // The value is copied before Set runs, since setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) Old = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(Old); }
  // A copy would restore the old value a second time, perhaps after another test had set its own.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    // An empty optional means unset, which differs from set to an empty string; both occur as
    // cases below.
    if (value) setenv(Name, value->c_str(), 1);
    else unsetenv(Name);
  }
  // Holds the pointer, not a copy, so the name must outlive the object; the callers pass string
  // literals.
  const char* Name;
  std::optional<std::string> Old;
};

TEST(UnpackParentTest, RuntimeFolderWhenUsableElseTheTemporaryFolder) {
  testing::ScratchFolder runtime;
  {
    const ScopedEnvironment set("XDG_RUNTIME_DIR", runtime.Path.string());
    EXPECT_EQ(DefaultUnpackParent(), runtime.Path);
  }
  // Unset, empty, naming a folder that does not exist, and relative. Each must lead to the
  // temporary folder rather than to an error.
  for (const std::optional<std::string>& unusable :
       {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional{(runtime / "absent").string()},
        std::optional<std::string>{"."}}) {  // a folder, but not an absolute path
    const ScopedEnvironment set("XDG_RUNTIME_DIR", unusable);
    EXPECT_EQ(DefaultUnpackParent(), fs::temp_directory_path()) << unusable.value_or("(unset)");
  }
}

// With no folder usable at all, the message names each folder and what is wrong with
// it, not the archive. /tmp is made read-only in a mount namespace of a child process
// of its own, where the machine allows one.
TEST(UnpackParentDeathTest, NoUsableFolderIsNamedFolderByFolder) {
  // In this style the child runs the test binary afresh instead of going on from a fork of a
  // process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child, so its mounts and variables do not reach the other tests. The
  // mounts are made private before /tmp is covered, as a shared mount would carry the change back
  // to the parent's namespace. The pattern accepts either outcome: no namespace allowed, or the
  // full message.
  EXPECT_EXIT(
      {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "/tmp", "tmpfs", MS_RDONLY, "size=4k") != 0) {
          std::fputs("no mount namespace here\n", stderr);  // nothing to check
          std::_Exit(0);
        }
        setenv("XDG_RUNTIME_DIR", "relative/run", 1);
        setenv("TMPDIR", "/nonexistent/vuzla-tmp", 1);
        try {
          // If this returns without throwing, nothing is printed, the pattern finds no match and
          // the test fails, although the exit code is still 0.
          DefaultUnpackParent();
        } catch (const ArchiveError& e) {
          std::fprintf(stderr, "%s\n", e.what());
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0),
      "no mount namespace here|there is no folder to unpack the resources in: XDG_RUNTIME_DIR names relative/run, "
      "which is not an absolute path; TMPDIR names /nonexistent/vuzla-tmp, which does not exist; /tmp cannot be "
      "written in");
}

// A temporary folder that is named but missing is passed over for /tmp, as the order
// of the folders says, instead of failing.
TEST(UnpackParentTest, AMissingTemporaryFolderFallsBackToTmp) {
  testing::ScratchFolder scratch;
  // Unset first, because a usable runtime folder would be chosen before TMPDIR is looked at.
  const ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", std::nullopt);
  // std::filesystem::temp_directory_path reports an error when TMPDIR names no folder, so its
  // result alone would not lead to /tmp.
  const ScopedEnvironment missing("TMPDIR", (scratch / "absent").string());
  EXPECT_EQ(DefaultUnpackParent(), fs::path("/tmp"));
}

}  // namespace
}  // namespace vuzla
