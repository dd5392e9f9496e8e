#pragma once
// Building a pack archive: the entries' data (shifted by PackByteShift) right
// after the header, in the order given, then the directory.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/ArchiveError.h"

namespace vuzla {

struct PakFileEntry {
  std::string Name;  // at most 56 bytes, no NUL, no trailing space
  std::vector<std::uint8_t> Data;
};

// The whole archive as bytes. Throws ArchiveError for a name that does not
// fit the 56-byte field or an archive too large for 32-bit offsets.
std::vector<std::uint8_t> BuildPak(const std::vector<PakFileEntry>& entries);

// Builds the archive and writes it to `path`; throws ArchiveError on failure.
void WritePak(const std::filesystem::path& path, const std::vector<PakFileEntry>& entries);

}  // namespace vuzla
