/*
 * Builds small pack files and checks their bytes against the layout the writer must keep: a
 * 12-byte header, the data in the order given, then one 64-byte record per entry. The other tests
 * cover names the writer must refuse and an output path whose folder does not exist.
 */
#include <gtest/gtest.h>

#include "archive/PackReader.h"
#include "archive/PakWriter.h"
#include "tests/archive/ArchiveFixtures.h"

namespace vuzla {
namespace {

using testing::Bytes;

std::int32_t Int32At(const Bytes& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Lowest byte first, so the hex bytes 10 00 00 00 read as 16. Widening to unsigned before the
  // shift keeps the top byte clear of signed overflow.
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}

TEST(WriterTest, DataFollowsTheHeaderAndTheDirectoryComesLast) {
  const Bytes pak = BuildPak({{"dumm106", {}}, {"Xounds_A.WAV", {1, 2, 3}}, {"Xoya3_B.bmp", {4}}});
  ASSERT_EQ(pak.size(), 12U + 4 + 3 * 64);
  EXPECT_EQ(std::string(pak.begin(), pak.begin() + 4), "PACK");
  EXPECT_EQ(Int32At(pak, 4), 16);
  EXPECT_EQ(Int32At(pak, 8), 3 * 64);
  const struct {
    std::string Name;
    std::int32_t Offset, Size;
  } expected[] = {{"dumm106", 12, 0}, {"Xounds_A.WAV", 12, 3}, {"Xoya3_B.bmp", 15, 1}};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t record = 16 + 64 * i;
    EXPECT_EQ(std::string(pak.begin() + static_cast<std::ptrdiff_t>(record),
                          pak.begin() + static_cast<std::ptrdiff_t>(record + 56)),
              expected[i].Name + std::string(56 - expected[i].Name.size(), ' '));
    EXPECT_EQ(Int32At(pak, record + 56), expected[i].Offset);
    EXPECT_EQ(Int32At(pak, record + 60), expected[i].Size);
  }
}

TEST(WriterTest, NameMustFitTheFieldAndSurviveCleaning) {
  EXPECT_NO_THROW(BuildPak({{std::string(56, 'n'), {}}}));
  // The explicit length 3 keeps the NUL inside the string. A trailing space could not be told from
  // the spaces that pad the field.
  for (const std::string& bad : {std::string(57, 'n'), std::string("a\0b", 3), std::string("trailing ")})
    EXPECT_THROW(BuildPak({{bad, {}}}), ArchiveError) << bad;
}

TEST(WriterTest, WritingIntoAMissingFolderFailsWithThePath) {
  testing::ScratchFolder folder;
  const auto path = folder / "missing" / "out.pak";
  try {
    WritePak(path, {{"dumm106", {}}});
    FAIL() << "no error";
  } catch (const ArchiveError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vuzla
