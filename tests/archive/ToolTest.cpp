/*
 * Runs the vuzla-pak program through the shell and checks what a user of it sees: exit status,
 * standard output, standard error and the files left behind. A test typically builds a small
 * resource tree, packs it with create, then lists or extracts the archive and compares the result
 * with the tree. Two status values stand for failure: 1 with a one-line reason for work that could
 * not be done, 2 with the usage text for a wrong command line. Since the program runs as a process
 * of its own, the scratch folder and the command line carry what passes between test and tool.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "archive/PackReader.h"
#include "archive/PakWriter.h"
#include "archive/ResourceTree.h"
#include "tests/archive/ArchiveFixtures.h"

namespace vuzla {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::TextBytes;

// What one run left behind. Status stays -1 unless the command ended by exiting, so it can't be
// mistaken for one of the tool's own results.
struct ToolRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

class ToolTest : public ::testing::Test {
 protected:
  // Runs vuzla-pak with `args` (already quoted where needed), standard output to a
  // file unless `output` redirects it elsewhere.
  ToolRun Run(const std::string& args, const std::string& output = "") {
    // The redirection of standard error comes last and is added for either kind of output, so Err
    // can be checked even when `output` closes standard output or sends it to a device.
    const std::string command = std::string("'") + VUZLA_PAK_TOOL + "' " + args + " " +
                                (output.empty() ? ">'" + (Folder / "out").string() + "'" : output) + " 2>'" +
                                (Folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    ToolRun run;
    // std::system gives a wait status, not an exit code; WEXITSTATUS has a meaning only after
    // WIFEXITED says that the process exited.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // With an `output` of the caller's own, this run does not write the file "out", so Out then
    // says nothing about the run. Only Status and Err count in that case.
    const Bytes out = testing::ReadBytes(Folder / "out");
    const Bytes err = testing::ReadBytes(Folder / "err");
    run.Out.assign(out.begin(), out.end());
    run.Err.assign(err.begin(), err.end());
    return run;
  }

  // Single quotes keep spaces and backslashes from the shell. The path itself must hold no single
  // quote, which would end the quoting early.
  std::string Quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

  // A tree as the unpacking makes it, one or two files per folder.
  fs::path MakeTree(const std::string& name) {
    const fs::path dir = Folder / name;
    // The contents differ from file to file, so an entry extracted from the wrong place shows. The
    // three S_cardback.bmp share a name and can be told apart by folder alone, and empty.bmp
    // covers an entry of length 0.
    const std::pair<const char*, const char*> files[] = {
        {"res/sounds/SIGN1.WAV", "sign"},      {"res/sounds/CARD_FLIP.WAV", "flip"},
        {"res/bitmaps/mouse.bmp", "mouse"},    {"res/bitmaps/Back_800x600.jpg", "jpeg"},
        {"res/fntFonts/fntDigit.bmp", "font"}, {"res/Roya2/S_cardback.bmp", "2"},
        {"res/Royal/S_cardback.bmp", "l"},     {"res/Roya3/S_cardback.bmp", "3"},
        {"res/Roya3/empty.bmp", ""},
    };
    // Nothing else makes `dir` or the folders in it; the test helper has to create them on the way
    // to the file.
    for (const auto& [file, contents] : files) testing::WriteBytes(dir / file, TextBytes(contents));
    return dir;
  }

  // googletest builds a new fixture object for each test, so names such as res106.pak can be used
  // again without meeting another test's files.
  testing::ScratchFolder Folder;
};

// A one-line reason behind the tool's name.
void ExpectOneLineReason(const ToolRun& run, const std::string& part) {
  // rfind with position 0 can match only at the start, so this asks whether the text begins with
  // the tool's name.
  EXPECT_EQ(run.Err.rfind("vuzla-pak: ", 0), 0U) << run.Err;
  // Exactly one newline: a silent failure and a message spread over several lines both fail here.
  EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
  EXPECT_NE(run.Err.find(part), std::string::npos) << run.Err;
}

// Takes a tree through all three commands. The listing fixes entry order, names, offsets and
// lengths; the extraction then compares the bytes with the files they came from.
TEST_F(ToolTest, CreateListExtractRoundTrip) {
  const fs::path tree = MakeTree("tree");
  const fs::path pak = Folder / "res106.pak";
  ASSERT_EQ(Run("create " + Quoted(pak) + " " + Quoted(tree)).Status, 0);

  // The columns are index, name, offset and length. The first offset is 12, and each later one is
  // the offset before it plus that entry's length: 12 + 0 = 12 after the marker, 12 + 4 = 16, and
  // so on to 28 + 5 = 33 after mouse.bmp. Byte order puts capitals before small letters, so
  // Back_800x600.jpg precedes mouse.bmp.
  const ToolRun list = Run("list " + Quoted(pak));
  EXPECT_EQ(list.Status, 0) << list.Err;
  // The marker first, then folder by folder in the tree's order, names in byte order.
  EXPECT_EQ(list.Out,
            "0\tdumm106\t12\t0\n"
            "1\tXntFonts_fntDigit.bmp\t12\t4\n"
            "2\tXounds_CARD_FLIP.WAV\t16\t4\n"
            "3\tXounds_SIGN1.WAV\t20\t4\n"
            "4\tXitmaps_Back_800x600.jpg\t24\t4\n"
            "5\tXitmaps_mouse.bmp\t28\t5\n"
            "6\tXoya2_S_cardback.bmp\t33\t1\n"
            "7\tXoyal_S_cardback.bmp\t34\t1\n"
            "8\tXoya3_S_cardback.bmp\t35\t1\n"
            "9\tXoya3_empty.bmp\t36\t0\n");

  std::istringstream lines(list.Out);
  for (std::string line; std::getline(lines, line);) {
    const std::string index = line.substr(0, line.find('\t'));
    // The name lies between the first and second tab. For "1\tXntFonts_fntDigit.bmp\t12\t4" the
    // index has size 1, the name starts at 2 and the second tab is at 23, which gives a length of
    // 23 - 1 - 1 = 21.
    const std::string name = line.substr(index.size() + 1, line.find('\t', index.size() + 1) - index.size() - 1);
    const fs::path out = Folder / ("entry" + index);
    ASSERT_EQ(Run("extract " + Quoted(pak) + " " + index + " " + Quoted(out)).Status, 0);
    for (const auto& folder : ResourceTree::EntryFolders) {
      // The prefix is exchanged for its folder to find the original: Xounds_SIGN1.WAV is compared
      // with res/sounds/SIGN1.WAV. The marker matches no prefix, so for entry 0 just the exit
      // status is checked.
      if (name.starts_with(folder.Prefix)) {
        EXPECT_EQ(testing::ReadBytes(out), testing::ReadBytes(tree / folder.Folder / name.substr(folder.Prefix.size())))
            << name;
      }
    }
  }
}

TEST_F(ToolTest, SameTreeGivesTheSameBytes) {
  const fs::path first = MakeTree("first");
  // The same files, made in another order and at other times.
  const fs::path second = Folder / "second";
  // Collected into a vector first, because a directory iterator gives no promised order and cannot
  // be walked backwards.
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(first))
    if (item.is_regular_file()) files.push_back(fs::relative(item.path(), first));
  // Writing in reverse order can change the order in which the file system later hands the names
  // out. An archive built in that order, or one holding file times, would differ in the comparison
  // below.
  std::reverse(files.begin(), files.end());
  for (const fs::path& file : files) testing::WriteBytes(second / file, testing::ReadBytes(first / file));

  ASSERT_EQ(Run("create " + Quoted(Folder / "a.pak") + " " + Quoted(first)).Status, 0);
  ASSERT_EQ(Run("create " + Quoted(Folder / "b.pak") + " " + Quoted(second)).Status, 0);
  EXPECT_EQ(testing::ReadBytes(Folder / "a.pak"), testing::ReadBytes(Folder / "b.pak"));
}

TEST_F(ToolTest, CreateRefusesWhatTheUnpackingCouldNotPutBack) {
  // The prefix "Xounds_" takes 7 of the 56 bytes a name may have. 50 letters make 57, one too
  // many; the 49 letters used further down make exactly 56.
  const std::string longName(56 - 7 + 1, 'n');
  // Each path is a legal file name on Linux, a backslash included, yet has no way back through an
  // archive. "Sounds" shows that folder names are matched with their case.
  const std::pair<std::string, std::string> strays[] = {
      {"res/loose.bmp", "lies in no resource folder"},
      {"res/Sounds/CARD_FLIP.WAV", "is not a resource folder"},
      {"res/bitmaps/deeper/mouse.bmp", "is not a resource folder"},
      {"res/sounds/" + longName, "does not fit"},
      {"res/sounds/trailing ", "does not fit"},
      {"res/sounds/back\\slash", "path separator"},
  };
  int treeNumber = 0;
  for (const auto& [stray, reason] : strays) {
    // A new tree for each stray: left in a shared one, the first stray would go on causing the
    // refusal and hide the later cases.
    const fs::path tree = MakeTree("tree-" + std::to_string(++treeNumber));
    testing::WriteBytes(tree / stray, TextBytes("stray"));
    const ToolRun run = Run("create " + Quoted(Folder / "x.pak") + " " + Quoted(tree));
    EXPECT_EQ(run.Status, 1) << stray;
    ExpectOneLineReason(run, reason);
    // A refused create leaves no archive at all, not even a partial one. This holds as a check
    // only while no earlier step has made x.pak, so the accepted case has to come after the loop.
    EXPECT_FALSE(fs::exists(Folder / "x.pak")) << stray;
  }
  // The longest name that fits is accepted.
  const fs::path tree = MakeTree("fits");
  testing::WriteBytes(tree / "res/sounds" / std::string(56 - 7, 'n'), TextBytes("ok"));
  EXPECT_EQ(Run("create " + Quoted(Folder / "x.pak") + " " + Quoted(tree)).Status, 0);

  const ToolRun noTree = Run("create " + Quoted(Folder / "y.pak") + " " + Quoted(Folder / "absent"));
  EXPECT_EQ(noTree.Status, 1);
  ExpectOneLineReason(noTree, "holds no folder \"res\"");
}

TEST_F(ToolTest, BadArchivesAndArgumentsGiveOneLineAndStatusOne) {
  const fs::path tree = MakeTree("tree");
  // Already quoted here, since it is used only as part of command lines and not as a path.
  const std::string pak = Quoted(Folder / "res106.pak");
  ASSERT_EQ(Run("create " + pak + " " + Quoted(tree)).Status, 0);
  testing::WriteBytes(Folder / "bad.pak", TextBytes("pack of lies"));

  // The tree gives entries 0 to 9, so 10 is the first index past the end. "-1" is read as a number
  // and then refused for its range, while 99999999999, too large for 32 bits, is reported like
  // text that is no number. "1x" shows that the whole argument must be digits, not just its start.
  const std::pair<std::string, std::string> cases[] = {
      {"list " + Quoted(Folder / "bad.pak"), "not a pack archive"},
      {"list " + Quoted(Folder / "absent.pak"), "cannot open"},
      {"extract " + Quoted(Folder / "bad.pak") + " 0 " + Quoted(Folder / "o"), "not a pack archive"},
      {"extract " + pak + " ten " + Quoted(Folder / "o"), "not a whole number"},
      {"extract " + pak + " 1x " + Quoted(Folder / "o"), "not a whole number"},
      {"extract " + pak + " 10 " + Quoted(Folder / "o"), "there is no entry 10"},
      {"extract " + pak + " -1 " + Quoted(Folder / "o"), "there is no entry -1"},
      {"extract " + pak + " 99999999999 " + Quoted(Folder / "o"), "not a whole number"},
      {"extract " + pak + " 1 " + Quoted(Folder / "absent" / "o"), "cannot write"},
      {"create " + Quoted(Folder / "absent" / "x.pak") + " " + Quoted(tree), "cannot write"},
  };
  for (const auto& [args, reason] : cases) {
    const ToolRun run = Run(args);
    EXPECT_EQ(run.Status, 1) << args;
    ExpectOneLineReason(run, reason);
  }
  // Folder / "o" is the target of most extract cases, so its absence shows that a refused extract
  // does not leave an empty output file.
  EXPECT_FALSE(fs::exists(Folder / "o"));
}

// The archive is known by its identity: extracting onto it under any name, or creating
// an archive onto a file of the tree being packed, is refused and changes nothing.
TEST_F(ToolTest, NothingIsWrittenOverTheFilesBeingRead) {
  const fs::path tree = MakeTree("tree");
  const fs::path pak = Folder / "X.pak";
  ASSERT_EQ(Run("create " + Quoted(pak) + " " + Quoted(tree)).Status, 0);
  const Bytes archive = testing::ReadBytes(pak);
  fs::create_symlink(pak, Folder / "link.pak");
  // Three spellings of one file: its own path, a symbolic link and a path through ".". Joining
  // paths does not remove the dot, so comparing the paths as text would miss the last two.
  for (const fs::path& target : {pak, Folder / "link.pak", Folder / "." / "X.pak"}) {
    const ToolRun run = Run("extract " + Quoted(pak) + " 5 " + Quoted(target));
    EXPECT_EQ(run.Status, 1) << target;
    ExpectOneLineReason(run, "is the archive being read");
    // Compared after each target, so the message names the one that did the damage. Opening the
    // archive for writing before the check would already have emptied it.
    EXPECT_EQ(testing::ReadBytes(pak), archive) << target;
  }
  const fs::path member = tree / "res/bitmaps/mouse.bmp";
  const Bytes mouse = testing::ReadBytes(member);
  const ToolRun onto = Run("create " + Quoted(member) + " " + Quoted(tree));
  EXPECT_EQ(onto.Status, 1);
  ExpectOneLineReason(onto, "of the tree being read");
  EXPECT_EQ(testing::ReadBytes(member), mouse);
}

// On a disk that fills, create and extract fail and leave the file that was there
// whole (the old archive still lists) and nothing beside it.
TEST_F(ToolTest, AFullDiskLeavesWhatWasThereWhole) {
  testing::SmallDisk disk(64 * 1024);
  // Mounting a disk may not be permitted where the tests run; the test is then skipped rather than
  // failed.
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  const fs::path pak = disk.Path / "res106.pak";
  ASSERT_EQ(Run("create " + Quoted(pak) + " " + Quoted(MakeTree("small"))).Status, 0);
  const fs::path kept = disk.Path / "kept.bin";
  testing::WriteBytes(kept, TextBytes("kept"));
  const Bytes before = testing::ReadBytes(pak);
  const fs::path big = MakeTree("big");
  // The free space is measured after res106.pak and kept.bin are on the disk. One file 4096 bytes
  // larger than it cannot fit, neither packed nor extracted.
  testing::WriteBytes(big / "res/sounds/BIG.WAV", Bytes(disk.FreeBytes() + 4096, 7));
  // Built outside the small disk, so that the extract below has a complete archive to read and
  // fails only in writing.
  const fs::path bigPak = Folder / "big.pak";
  ASSERT_EQ(Run("create " + Quoted(bigPak) + " " + Quoted(big)).Status, 0);

  const ToolRun create = Run("create " + Quoted(pak) + " " + Quoted(big));
  EXPECT_EQ(create.Status, 1);
  ExpectOneLineReason(create, "No space left on device");
  // Entry 2 because the marker is 0, fntDigit.bmp is 1, and BIG.WAV sorts before CARD_FLIP.WAV.
  const ToolRun extract = Run("extract " + Quoted(bigPak) + " 2 " + Quoted(kept));  // BIG.WAV
  EXPECT_EQ(extract.Status, 1);
  ExpectOneLineReason(extract, "No space left on device");

  EXPECT_EQ(testing::ReadBytes(pak), before);
  EXPECT_EQ(Run("list " + Quoted(pak)).Status, 0);
  EXPECT_EQ(testing::ReadBytes(kept), TextBytes("kept"));
  // The full listing shows that no partly written temporary file is left on the disk, which would
  // go on taking up its space.
  EXPECT_EQ(testing::TreeListing(disk.Path), (std::vector<std::string>{"kept.bin", "res106.pak"}));
}

// create looks at every file before it reads one: a FIFO would block it, a link to a
// device or a huge file would make it read until memory runs out.
TEST_F(ToolTest, CreateRefusesFifosDevicesAndHugeFilesBeforeReadingAny) {
  // Add puts one unsuitable file into an otherwise good tree. An ASSERT in such a lambda leaves
  // the lambda only, and the loop below goes on.
  const struct {
    const char* What;
    std::function<void(const fs::path& tree)> Add;
    const char* Reason;
  } cases[] = {
      {"a FIFO", [](const fs::path& tree) { ASSERT_EQ(mkfifo((tree / "res/sounds/PIPE.WAV").c_str(), 0600), 0); },
       "is not a regular file"},
      {"a link to /dev/zero", [](const fs::path& tree) { fs::create_symlink("/dev/zero", tree / "res/sounds/Z.WAV"); },
       "is not a regular file"},
      {"a 3 GiB file",
       [](const fs::path& tree) {
         testing::WriteBytes(tree / "res/sounds/HUGE.WAV", {});
         // 3 GiB is 3221225472 bytes, above the 2147483647 that a signed 32-bit length can hold.
         // The shift is done in std::uintmax_t because it would overflow an int.
         fs::resize_file(tree / "res/sounds/HUGE.WAV", std::uintmax_t{3} << 30);  // sparse: nothing to read
       },
       "do not fit an archive"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const fs::path tree = MakeTree("tree-" + std::to_string(++number));
    c.Add(tree);
    // std::system waits for the tool, so a create that opened the FIFO would hang the test here
    // instead of failing it.
    const ToolRun run = Run("create " + Quoted(Folder / "x.pak") + " " + Quoted(tree));
    EXPECT_EQ(run.Status, 1);
    ExpectOneLineReason(run, c.Reason);
    EXPECT_FALSE(fs::exists(Folder / "x.pak"));
  }
}

// A FIFO as the file to write: with no program reading it, extract and create fail at
// once (an open that waited would block the tool for ever); with a reader it gets the
// bytes, as standard output does.
TEST_F(ToolTest, AFifoTargetFailsAtOnceUnlessSomethingReadsIt) {
  const fs::path tree = MakeTree("tree");
  const fs::path pak = Folder / "X.pak";
  ASSERT_EQ(Run("create " + Quoted(pak) + " " + Quoted(tree)).Status, 0);
  const fs::path fifo = Folder / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& args :
       {"extract " + Quoted(pak) + " 5 " + Quoted(fifo), "create " + Quoted(fifo) + " " + Quoted(tree)}) {
    SCOPED_TRACE(args);
    const ToolRun run = Run(args);
    EXPECT_EQ(run.Status, 1);
    ExpectOneLineReason(run, "a FIFO that no program reads");
    // Still a FIFO: the tool must not put a regular file in its place, as writing beside the
    // target and renaming over it would do.
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
  }
  // A reader is there before the tool opens the FIFO; the entry fits the pipe's buffer.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // With O_NONBLOCK the reading end opens without waiting for a writer, so one thread can open it,
  // run the tool and read afterwards. Entry 1 is the 4 bytes of fntDigit.bmp, so the tool can
  // finish before anything is read.
  ASSERT_GE(reader, 0);
  const ToolRun read = Run("extract " + Quoted(pak) + " 1 " + Quoted(fifo));
  char got[64] = {};
  // If nothing was written, this returns 0 instead of waiting, because the tool has closed its end
  // by now.
  const ssize_t size = ::read(reader, got, sizeof got);
  close(reader);
  EXPECT_EQ(read.Status, 0) << read.Err;
  EXPECT_GT(size, 0);
}

// Names come from outside: control characters never reach the terminal raw, and every
// entry stays on its own line.
TEST_F(ToolTest, ListEscapesControlCharactersInNames) {
  const fs::path pak = Folder / "names.pak";
  // WritePak puts the names straight into the archive, with no files of those names needed on
  // disk.
  WritePak(pak, {{"Xounds_\x1b[2Jbell\a", TextBytes("a")}, {"Xounds_two\nlines\x7f", TextBytes("b")}});
  const ToolRun list = Run("list " + Quoted(pak));
  EXPECT_EQ(list.Status, 0);
  // A control character becomes a backslash, an x and two small hex digits: the newline turns into
  // \x0a and the delete character into \x7f. The newlines left are those that end the two lines.
  EXPECT_EQ(list.Out, "0\tXounds_\\x1b[2Jbell\\x07\t12\t1\n1\tXounds_two\\x0alines\\x7f\t13\t1\n");
}

// Output that does not arrive is a failure, never status 0.
TEST_F(ToolTest, OutputThatDoesNotArriveIsAFailure) {
  const fs::path pak = Folder / "res106.pak";
  ASSERT_EQ(Run("create " + Quoted(pak) + " " + Quoted(MakeTree("tree"))).Status, 0);
  for (const std::string& args : {"list " + Quoted(pak), std::string("--help")}) {
    // /dev/full accepts the open and fails each write for lack of space; ">&-" starts the tool
    // with standard output closed. Output this short may sit in a buffer, so the error can come as
    // late as the final flush, and the status has to wait for that.
    for (const char* output : {">/dev/full", ">&-"}) {
      const ToolRun run = Run(args, output);
      EXPECT_EQ(run.Status, 1) << args << " " << output;
      ExpectOneLineReason(run, "cannot write the output");
    }
  }
}

TEST_F(ToolTest, WrongUsageGivesStatusTwoAndHelpStatusZero) {
  // No command, too few arguments, too many, an unknown command and an option in a command's
  // place. Status 2 rather than 1 shows that the command line is judged before a file is opened.
  for (const char* args : {"", "list", "list a b", "extract a 1", "create a", "unpack a b", "--list a"}) {
    const ToolRun run = Run(args);
    EXPECT_EQ(run.Status, 2) << args;
    EXPECT_EQ(run.Err.rfind("usage: vuzla-pak", 0), 0U) << run.Err;
  }
  const ToolRun help = Run("--help");
  EXPECT_EQ(help.Status, 0);
  EXPECT_NE(help.Out.find("vuzla-pak create ARCHIVE DIR"), std::string::npos);
  // Help that was asked for goes to standard output alone; the usage text on standard error
  // belongs to mistakes.
  EXPECT_EQ(help.Err, "");
}

}  // namespace
}  // namespace vuzla
