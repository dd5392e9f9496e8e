/*
 * Builds a pack archive in memory and writes it out in one go. BuildPak first checks the names and
 * adds up the exact size, then fills one buffer from front to back through a moving pointer:
 * header, shifted data, directory. Both passes over the entries must keep the same order, because
 * the directory's offsets are recomputed from the data sizes.
 */
#include "archive/PakWriter.h"

#include <algorithm>
#include <limits>

#include "archive/FileBytes.h"
#include "archive/PackReader.h"

namespace vuzla {
namespace {

// Stores a 32-bit little-endian integer at `at` and returns the byte after it.
std::uint8_t* PutInt32(std::uint8_t* at, std::int64_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Lowest byte first: 300 is stored as 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) *at++ = static_cast<std::uint8_t>(bits >> shift);
  return at;
}

void CheckName(const std::string& name) {
  if (name.size() > PackNameSize)
    throw ArchiveError("the entry name \"" + name + "\" is longer than " + std::to_string(PackNameSize) + " bytes");
  // CleanEntryName cuts at a NUL and drops trailing spaces, so such a name would not read back
  // unchanged. An empty name is accepted.
  if (name.find('\0') != std::string::npos || (!name.empty() && name.back() == ' '))
    throw ArchiveError("the entry name \"" + name + "\" holds a NUL or ends in a space");
}

}  // namespace

std::vector<std::uint8_t> BuildPak(const std::vector<PakFileEntry>& entries) {
  std::int64_t total = PackHeaderSize;
  for (const PakFileEntry& entry : entries) {
    CheckName(entry.Name);
    total += static_cast<std::int64_t>(entry.Data.size()) + PackRecordSize;
  }
  // Each offset and length is at most the total, so this one check makes them all fit a signed
  // 32-bit field.
  if (total > std::numeric_limits<std::int32_t>::max())
    throw ArchiveError("the archive would be larger than 2 GiB (" + std::to_string(total) + " bytes)");

  const std::int64_t directoryLength = PackRecordSize * std::ssize(entries);
  // Entries of 10 and 20 bytes give a total of 12 + 30 + 128 = 170 and a directory at 170 - 128 =
  // 42.
  const std::int64_t directoryOffset = total - directoryLength;
  std::vector<std::uint8_t> pak(static_cast<std::size_t>(total));
  std::uint8_t* at = std::copy(PackMagic.begin(), PackMagic.end(), pak.data());
  at = PutInt32(at, directoryOffset);
  at = PutInt32(at, directoryLength);

  for (const PakFileEntry& entry : entries)
    at = std::transform(entry.Data.begin(), entry.Data.end(), at,
                        [](std::uint8_t byte) { return static_cast<std::uint8_t>(byte + PackByteShift); });

  // With those two entries, the recorded offsets are 12 and 22.
  std::int64_t offset = PackHeaderSize;
  for (const PakFileEntry& entry : entries) {
    at = std::copy(entry.Name.begin(), entry.Name.end(), at);
    at = std::fill_n(at, PackNameSize - entry.Name.size(), std::uint8_t{' '});
    at = PutInt32(at, offset);
    at = PutInt32(at, std::ssize(entry.Data));
    offset += std::ssize(entry.Data);
  }
  return pak;
}

void WritePak(const std::filesystem::path& path, const std::vector<PakFileEntry>& entries) {
  WriteFileBytes(path, BuildPak(entries));
}

}  // namespace vuzla
