/*
 * Exercises the archive reader against files written for each test, some by the real writer and
 * some built by hand with damaged fields. Bytes go to a scratch folder, the fixture's one
 * PackReader opens them, and the tests then compare entry names, offsets, sizes and data, or saved
 * files, with what was put in. A refused archive is expected to leave the reader empty with a
 * reason in LastError(), whereas a bad index or a failed read or save is expected to throw and,
 * where checked afterwards, to leave the open archive usable. The hand-built files rest on one
 * layout: a 12-byte header, then data, then 64-byte directory records.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <limits>

#include "archive/PackReader.h"
#include "archive/PakWriter.h"
#include "tests/archive/ArchiveFixtures.h"

namespace vuzla {
namespace {

using testing::Bytes;
using testing::RawPak;
using testing::RawRecord;
using testing::TextBytes;

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The form a plain byte has inside an archive. The sum is made as an int and the cast keeps its
// low eight bits, so a large byte wraps round modulo 256.
std::uint8_t Stored(std::uint8_t plain) { return static_cast<std::uint8_t>(plain + PackByteShift); }

class ReaderTest : public ::testing::Test {
 protected:
  // Writes `bytes` as an archive file and opens it.
  std::string Open(const Bytes& bytes, const std::string& fileName = "test.pak") {
    // The path is returned as the same string that was given to the reader, so that a test can
    // compare it with Path() or look for it in LastError(). Whether the archive was accepted is
    // not checked here: the refusal tests come through this method too.
    const auto path = (Folder / fileName).string();
    testing::WriteBytes(path, bytes);
    // Whether the archive was accepted is not checked here, since the refusal tests come through
    // this method too. The path is returned so that a test can compare it with Path() or look for
    // it in LastError().
    Reader.Open(path);
    return path;
  }

  // Two entries of plain data "ab" and "xyz", through the writer.
  std::string OpenTwoEntries() {
    return Open(BuildPak({{"Xounds_A.WAV", testing::TextBytes("ab")}, {"Xitmaps_b.bmp", testing::TextBytes("xyz")}}));
  }

  // What a reader without an archive looks like, the same after a refused file as after a missing
  // one. Index 0 must throw too, which shows that no record of a half-read directory, or of an
  // archive opened before, is left behind.
  void ExpectNotLoaded() const {
    EXPECT_FALSE(Reader.IsOpen());
    EXPECT_EQ(Reader.Path(), "");
    EXPECT_EQ(Reader.EntryCount(), 0);
    EXPECT_THROW(Reader.EntryName(0), std::out_of_range);
  }

  // Declared before the reader, so destroyed after it: the reader is gone before the folder's own
  // destructor runs.
  testing::ScratchFolder Folder;
  PackReader Reader;
};

struct Refusal {
  const char* What;
  Bytes File;
  const char* Reason;  // a part of LastError()
};

// GoogleTest finds this by the namespace of Refusal and prints the short description in its
// messages, in place of a dump of the struct's raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.What; }

// With neither data nor records the file is the 12 header bytes alone, so whatever directory the
// fields claim is not there. Offset 12 with length 0 would be a valid empty archive, which leaves
// the magic as the one fault in the cases that use those two values.
Bytes Header(const std::string& magic, std::int32_t dirOffset, std::int32_t dirLength) {
  RawPak pak;
  pak.Magic = magic;
  pak.DirOffset = dirOffset;
  pak.DirLength = dirLength;
  return pak.Build();
}

// The file is 12 + 4 + 64 = 80 bytes long and its header is truthful, so a refusal can come only
// from the entry's own offset and size.
Bytes OneEntry(std::int32_t offset, std::int32_t size) {
  RawPak pak;
  pak.Data = {1, 2, 3, 4};
  pak.Records = {{"Xounds_A.WAV", offset, size}};
  return pak.Build();
}

// Adds the parameter to the existing fixture, so the refusal cases share Open() and
// ExpectNotLoaded() with the plain tests.
class ReaderRefusalTest : public ReaderTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ReaderRefusalTest, LeavesTheReaderNotLoadedAndSaysWhy) {
  const Refusal& refusal = GetParam();
  const std::string path = Open(refusal.File);
  ExpectNotLoaded();
  EXPECT_NE(Reader.LastError().find(path), std::string::npos) << Reader.LastError();
  EXPECT_NE(Reader.LastError().find(refusal.Reason), std::string::npos) << Reader.LastError();
}

// The numbers sit on the edges of the checks. Int32Max - 63 is 2147483584, a multiple of 64, so it
// gets past the length check and must be stopped by the range check. Int32Max + (Int32Max - 63)
// would wrap to -65 in 32 bits and seem to lie inside the file, so the sum needs a wider type. In
// the 80-byte file of OneEntry, offset 12 with size 69 ends at 81, one byte too far, and offset 81
// is refused even with size 0.
INSTANTIATE_TEST_SUITE_P(
    DamagedArchives, ReaderRefusalTest,
    ::testing::Values(
        Refusal{"empty file", {}, "too short"}, Refusal{"three bytes", {'P', 'A', 'C'}, "too short"},
        Refusal{"header cut short", {'P', 'A', 'C', 'K', 12, 0, 0, 0, 0, 0, 0}, "too short"},
        Refusal{"lower-case magic", Header("pack", 12, 0), "PACK"},
        Refusal{"other magic", Header("PAKC", 12, 0), "PACK"},
        Refusal{"length not a multiple of 64", Header("PACK", 12, 100), "multiple of 64"},
        Refusal{"negative length", Header("PACK", 12, -64), "multiple of 64"},
        Refusal{"negative directory offset", Header("PACK", -1, 0), "outside the file"},
        Refusal{"directory past the end", Header("PACK", 12, 64), "outside the file"},
        Refusal{"directory starts past the end", Header("PACK", 1000, 0), "outside the file"},
        // A huge directory in a tiny file: refused before anything is allocated.
        Refusal{"huge directory", Header("PACK", 12, Int32Max - 63), "outside the file"},
        Refusal{"offset and length overflow", Header("PACK", Int32Max, Int32Max - 63), "outside the file"},
        Refusal{"negative entry offset", OneEntry(-1, 1), "entry 0 \"Xounds_A.WAV\""},
        Refusal{"negative entry size", OneEntry(12, -1), "entry 0"},
        Refusal{"entry past the end", OneEntry(12, 4 + 64 + 1), "outside the file"},
        Refusal{"entry starts past the end", OneEntry(12 + 4 + 64 + 1, 0), "outside the file"},
        Refusal{"entry offset and size overflow", OneEntry(Int32Max, Int32Max), "outside the file"}),
    [](const auto& testCase) {
      std::string name = testCase.param.What;
      // GoogleTest takes letters, digits and underscores in a test name, so "header cut short"
      // becomes "header_cut_short". Two descriptions must not become the same name, as names
      // within a suite have to be unique.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// Only a regular file is an archive: a FIFO is refused before anything is read (it would
// block for ever), a device before it is read without end.
TEST_F(ReaderTest, MissingFileFolderFifoOrDeviceIsNotLoaded) {
  std::filesystem::create_directory(Folder / "folder.pak");
  ASSERT_EQ(mkfifo((Folder / "fifo.pak").c_str(), 0600), 0);
  // Reached through a link, so the reader must judge the file the link leads to, not the link
  // itself.
  std::filesystem::create_symlink("/dev/zero", Folder / "zero.pak");
  for (const auto& [name, reason] : {std::pair{"absent.pak", "cannot open the archive (No such file"},
                                     {"folder.pak", "is a folder, not an archive file"},
                                     {"fifo.pak", "is a FIFO, not an archive file"},
                                     {"zero.pak", "is a device, not an archive file"}}) {
    Reader.Open(Folder / name);
    ExpectNotLoaded();
    EXPECT_NE(Reader.LastError().find(reason), std::string::npos) << Reader.LastError();
  }
}

// Every entry is read from the handle opened once: the archive renamed, removed or
// replaced by a FIFO after opening changes nothing.
TEST_F(ReaderTest, EntriesComeFromTheFileOpenedEvenWhenItsNameNowLeadsElsewhere) {
  const std::vector<PakFileEntry> entries{{"a", TextBytes("first")}, {"b", TextBytes("second")}};
  const std::filesystem::path pak = Folder / "swapped.pak";
  // The last swap puts another archive under the same name, its entry "a" holding "other", as long
  // as "first". A reader that opened the name again would return plausible but wrong data, not an
  // error.
  const std::function<void()> swaps[] = {
      [&] { std::filesystem::remove(pak); },
      [&] {
        std::filesystem::remove(pak);
        ASSERT_EQ(mkfifo(pak.c_str(), 0600), 0);
      },
      [&] { WritePak(pak, {{"a", TextBytes("other")}}); },
  };
  for (const auto& swap : swaps) {
    WritePak(pak, entries);
    Reader.Open(pak);
    ASSERT_EQ(Reader.EntryCount(), 2);
    swap();
    EXPECT_EQ(Reader.EntryData(0), TextBytes("first"));
    EXPECT_EQ(Reader.EntryData(1), TextBytes("second"));
    // Clears what the swap left, so that the next round does not write its archive onto the FIFO.
    // After the first swap there is nothing to remove, which is no error for this call.
    std::filesystem::remove(pak);
  }
}

TEST_F(ReaderTest, EntryThatEndsExactlyAtTheEndOfTheFileIsAccepted) {
  RawPak pak;
  pak.Data = {1, 2, 3};
  // The data ends at 15 and the one record fills 15 to 79, the end of the file. So an entry may
  // touch the last byte, and may overlap the directory.
  pak.Records = {{"Xounds_A.WAV", 12 + 3, 64}};  // its data is the directory itself
  Open(pak.Build());
  EXPECT_TRUE(Reader.IsOpen()) << Reader.LastError();
  EXPECT_EQ(Reader.LastError(), "");
}

// An empty directory is an open archive of no entries, not one that failed to open.
TEST_F(ReaderTest, EntryCountFollowsTheDirectoryLength) {
  for (const int entries : {0, 1, 2, 10}) {
    RawPak pak;
    // The records are identical, so equal names are no reason to refuse an archive. Offset 12 with
    // size 0 stays inside the file even when there is no data.
    pak.Records.assign(static_cast<std::size_t>(entries), RawRecord{"dumm106", 12, 0});
    Open(pak.Build());
    EXPECT_TRUE(Reader.IsOpen()) << Reader.LastError();
    EXPECT_EQ(Reader.EntryCount(), entries);
    if (entries > 0) {
      EXPECT_NO_THROW(Reader.EntryName(entries - 1)) << entries << " entries";
    }
    EXPECT_THROW(Reader.EntryName(entries), std::out_of_range) << entries << " entries";
  }
}

TEST_F(ReaderTest, NameKeepsItsFillAndCleanNameDropsIt) {
  RawPak pak;
  // The length 22 is given because the text holds a NUL: 17 characters of name, the NUL and four
  // of "junk". Without it the string would end at the NUL and the case would test nothing.
  pak.Records = {{std::string("Xitmaps_mouse.bmp\0junk", 22), 12, 0}, {"Xitmaps_mouse.bmp", 12, 0}};
  Open(pak.Build());
  const std::string stored = Reader.EntryName(1);
  EXPECT_EQ(stored, "Xitmaps_mouse.bmp" + std::string(56 - 17, ' '));
  EXPECT_EQ(CleanEntryName(stored), "Xitmaps_mouse.bmp");
  EXPECT_EQ(Reader.EntryName(0).size(), 56U);
  EXPECT_EQ(CleanEntryName(Reader.EntryName(0)), "Xitmaps_mouse.bmp");
}

// The fifth name...
TEST(CleanEntryNameTest, EndsAtNulAndDropsTrailingSpaces) {
  // The name with "cd" after its NUL fixes the order of the two steps: cut at the NUL first, which
  // leaves "ab ", then drop the spaces. The other way round would leave a space at the end.
  // Leading spaces are kept, and a name that fills all 56 bytes needs no terminator.
  const std::pair<std::string, std::string> cases[] = {
      {"abc", "abc"},
      {"abc   ", "abc"},
      {"  abc  ", "  abc"},
      {std::string("ab \0cd  ", 8), "ab"},
      {std::string("\0abc", 4), ""},
      {std::string(56, ' '), ""},
      {std::string(56, 'n'), std::string(56, 'n')},
  };
  for (const auto& [name, clean] : cases) EXPECT_EQ(CleanEntryName(name), clean) << '"' << name << '"';
}

TEST_F(ReaderTest, EighteenCharacterNameComesBackWithThirtyEightSpaces) {
  RawPak pak;
  pak.Records = {{"Xoya2_S_clubs1.bmp", 12, 0}};
  Open(pak.Build());
  EXPECT_EQ(Reader.EntryName(0), "Xoya2_S_clubs1.bmp" + std::string(38, ' '));
}

TEST_F(ReaderTest, StoredBytesLoseTheShiftWrappingAroundModulo256) {
  RawPak pak;
  const std::uint8_t below = PackByteShift - 1;
  // These are stored bytes, written as they stand. Taking the shift off 0 and off the byte just
  // below the shift goes under zero, so they come back as 256 - PackByteShift and 0xFF. The second
  // entry starts at 16, right after the four bytes of the first.
  pak.Data = {0, below, PackByteShift, 0xFF, PackByteShift, PackByteShift, PackByteShift};
  pak.Records = {{"Xounds_mixed", 12, 4}, {"Xounds_zeros", 16, 3}};
  Open(pak.Build());
  EXPECT_EQ(Reader.EntryData(0), (Bytes{static_cast<std::uint8_t>(256 - PackByteShift), 0xFF, 0,
                                        static_cast<std::uint8_t>(0xFF - PackByteShift)}));
  EXPECT_EQ(Reader.EntryData(1), Bytes(3, 0));
}

TEST_F(ReaderTest, EveryByteValueSurvivesWriterAndReader) {
  Bytes all(256 + 5);  // not a whole number of blocks
  for (std::size_t b = 0; b < all.size(); ++b) all[b] = static_cast<std::uint8_t>(b);
  Open(BuildPak({{"Xounds_all", all}}));
  EXPECT_EQ(Reader.EntryData(0), all);
  // The stored bytes are the plain ones plus the shift.
  const Bytes file = testing::ReadBytes(Reader.Path());
  // The first entry's data begins right after the header, so the plain value b lies at 12 + b.
  EXPECT_EQ(file[12], Stored(0));
  EXPECT_EQ(file[12 + 255], Stored(255));
}

TEST_F(ReaderTest, ReaderFollowsOffsetsWhereverDataAndDirectoryLie) {
  // Directory first, right after the header; data after it, in reverse order.
  RawPak pak;
  pak.DirOffset = 12;
  pak.DirLength = 128;
  // Build() puts the directory behind the data, so this file is pieced together by hand. This
  // first part is a bare header that promises two records at offset 12.
  Bytes file = pak.Build();
  const auto dataStart = static_cast<std::int32_t>(12 + 128);
  RawPak directory;
  directory.Records = {{"Xounds_first", dataStart + 2, 1}, {"Xounds_second", dataStart, 2}};
  const Bytes records = directory.Build();
  // Skips the second archive's own header and takes its 128 bytes of records. The data then starts
  // at 140: "bb" for the second entry, and "a" at 142 for the first.
  file.insert(file.end(), records.begin() + 12, records.end());
  file.insert(file.end(), {Stored('b'), Stored('b'), Stored('a')});
  Open(file);
  ASSERT_EQ(Reader.EntryCount(), 2) << Reader.LastError();
  EXPECT_EQ(Reader.EntryOffset(0), dataStart + 2);
  EXPECT_EQ(Reader.EntrySize(1), 2);
  EXPECT_EQ(Reader.EntryData(0), testing::TextBytes("a"));
  EXPECT_EQ(Reader.EntryData(1), testing::TextBytes("bb"));
}

TEST_F(ReaderTest, IndexOutsideTheTableThrowsAndChangesNothing) {
  const std::string path = OpenTwoEntries();
  const std::function<void(std::int32_t)> operations[] = {
      [&](std::int32_t id) { Reader.EntryName(id); },
      [&](std::int32_t id) { Reader.EntryOffset(id); },
      [&](std::int32_t id) { Reader.EntrySize(id); },
      [&](std::int32_t id) { Reader.EntryData(id); },
      [&](std::int32_t id) { Reader.SaveEntry(id, Folder / "out"); },
  };
  for (const auto& operation : operations) {
    for (std::int32_t id : {-1, 2, Int32Max, std::numeric_limits<std::int32_t>::min()})
      EXPECT_THROW(operation(id), std::out_of_range) << id;
    // A valid index still works after the four refused ones, so a refusal leaves the reader as it
    // was.
    EXPECT_NO_THROW(operation(1));
  }
  try {
    Reader.EntryName(2);
    ADD_FAILURE() << "index 2 of two entries was read";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "entry index 2 is outside 0..1") << "the browser shows it";
  }
  EXPECT_EQ(Reader.Path(), path);
  EXPECT_EQ(Reader.EntryCount(), 2);

  // A reader that has opened nothing must refuse index 0 in the same way, and SaveEntry must do so
  // before it creates its target.
  PackReader fresh;
  for (const auto& operation : {std::function<void()>([&] { fresh.EntryName(0); }),
                                std::function<void()>([&] { fresh.EntrySize(0); }),
                                std::function<void()>([&] { fresh.SaveEntry(0, Folder / "x"); })})
    EXPECT_THROW(operation(), std::out_of_range);
  EXPECT_FALSE(std::filesystem::exists(Folder / "x"));
}

TEST_F(ReaderTest, SavingOverALongerFileLeavesExactlyTheEntry) {
  OpenTwoEntries();
  const auto target = Folder / "out.bin";
  // Far longer than the three bytes saved over it: a save that wrote into the old file without
  // shortening it would leave 997 old bytes behind.
  testing::WriteBytes(target, Bytes(1000, 7));
  Reader.SaveEntry(1, target);
  EXPECT_EQ(testing::ReadBytes(target), testing::TextBytes("xyz"));
}

TEST_F(ReaderTest, EmptyEntrySavesAnEmptyFile) {
  Open(BuildPak({{"dumm106", {}}}));
  const auto target = Folder / "empty.bin";
  Reader.SaveEntry(0, target);
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(std::filesystem::file_size(target), 0U);
}

TEST_F(ReaderTest, WriteFailureNamesThePathAndKeepsTheReaderLoaded) {
  const std::string path = OpenTwoEntries();
  // The parent folder is absent and SaveEntry is expected to report that, not to create it.
  const auto target = Folder / "no such folder" / "out.bin";
  try {
    Reader.SaveEntry(0, target);
    FAIL() << "no error";
  } catch (const ArchiveError& e) {
    EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Reader.Path(), path);
}

// The archive is known by what it is, not by its name: through another spelling, a
// link or a second hard link it is still refused as a target, and stays whole.
TEST_F(ReaderTest, SavingOntoTheArchiveItselfIsRefusedUnderAnyName) {
  const std::string path = OpenTwoEntries();
  const Bytes before = testing::ReadBytes(path);
  std::filesystem::create_symlink(path, Folder / "link.pak");
  std::filesystem::create_hard_link(path, Folder / "hard.pak");
  // Comparing path text would miss these: the hard link is a name of equal standing that does not
  // lead back to "test.pak". The bytes are compared after each attempt, because a target opened
  // for writing before the check would already be emptied.
  for (const std::filesystem::path& target :
       {std::filesystem::path(path), Folder / "." / "test.pak", Folder / "link.pak", Folder / "hard.pak"}) {
    try {
      Reader.SaveEntry(1, target);
      ADD_FAILURE() << target << " was written";
    } catch (const ArchiveError& e) {
      EXPECT_NE(std::string(e.what()).find("is the archive being read"), std::string::npos) << e.what();
    }
    EXPECT_EQ(testing::ReadBytes(path), before) << target;
  }
}

// A disk that fills while an entry is saved leaves the file that was there as it was,
// and no partial file beside it; a device is written into, and its error reported.
TEST_F(ReaderTest, AFullDiskLeavesTheOldFileWholeAndNothingBeside) {
  OpenTwoEntries();
  testing::SmallDisk disk(8 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  const std::filesystem::path target = disk.Path / "kept.bin";
  testing::WriteBytes(target, TextBytes("the old contents"));
  // Written after kept.bin, so that the free space measured here is what is really left and the
  // disk ends up full.
  testing::WriteBytes(disk.Path / "filler", Bytes(disk.FreeBytes(), 1));
  RawPak big;
  big.Data = Bytes(64 * 1024, 9);
  big.Records = {{"big", 12, 64 * 1024}};
  // This archive lies in the fixture's folder, not on the small disk, so reading it works and the
  // save is what fails.
  Open(big.Build());
  EXPECT_THROW(Reader.SaveEntry(0, target), ArchiveError);
  EXPECT_EQ(testing::ReadBytes(target), TextBytes("the old contents"));
  EXPECT_EQ(testing::TreeListing(disk.Path), (std::vector<std::string>{"filler", "kept.bin"}));

  try {
    // Linux answers each write to this device with "no space left", so this part needs no full
    // disk, though it is reached only when the small one could be mounted.
    Reader.SaveEntry(0, "/dev/full");
    ADD_FAILURE() << "writing to /dev/full succeeded";
  } catch (const ArchiveError& e) {
    EXPECT_NE(std::string(e.what()).find("No space left"), std::string::npos) << e.what();
  }
  struct stat device {};
  ASSERT_EQ(stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode)) << "a device is written into, never replaced";
}

TEST_F(ReaderTest, ArchiveCutShortAfterOpeningIsAnErrorNotAPartialEntry) {
  const std::string path = OpenTwoEntries();
  // Leaves the header and one byte of data, too little for the three bytes of entry 1. The
  // directory was read at opening, so the index is still valid and the failure comes from reading
  // the data.
  std::filesystem::resize_file(path, 13);
  EXPECT_THROW(Reader.EntryData(1), ArchiveError);
  EXPECT_THROW(Reader.SaveEntry(1, Folder / "out"), ArchiveError);
  EXPECT_FALSE(std::filesystem::exists(Folder / "out"));
}

TEST_F(ReaderTest, ReopeningReplacesTheWholeTable) {
  Open(BuildPak({{"Xounds_1", {1}}, {"Xounds_2", {2}}, {"Xounds_3", {3}}}), "first.pak");
  const std::string second = Open(BuildPak({{"Xoyal_only", {9, 9}}}), "second.pak");
  EXPECT_EQ(Reader.Path(), second);
  EXPECT_EQ(Reader.EntryCount(), 1);
  EXPECT_EQ(CleanEntryName(Reader.EntryName(0)), "Xoyal_only");
  EXPECT_EQ(Reader.EntryData(0), (Bytes{9, 9}));
  EXPECT_THROW(Reader.EntryName(1), std::out_of_range);

  // A failed open must not leave the archive before it in place: the one entry of second.pak has
  // to be gone as well.
  Open(Header("pack", 12, 0), "third.pak");
  ExpectNotLoaded();
  EXPECT_NE(Reader.LastError(), "");

  Open(BuildPak({{"Xoyal_again", {}}}), "fourth.pak");
  // A successful open also clears the message left by the refused one.
  EXPECT_EQ(Reader.LastError(), "");
  EXPECT_EQ(Reader.EntryCount(), 1);
}

}  // namespace
}  // namespace vuzla
