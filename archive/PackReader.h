#pragma once
// The pack archive reader.
//
// A pack archive is a 12-byte header ("PACK", directory offset, directory
// length), the entries' data anywhere in the file, and a directory of 64-byte
// records (56 bytes of name, data offset, data size; all integers 32-bit
// signed little-endian). Every stored data byte is the plain byte plus
// PackByteShift, modulo 256.
//
// The archive is outside input: the reader checks that it is a regular file,
// then the header and every directory record against the real length of the
// file before it accepts anything, so that no later read runs outside the file
// and no buffer is ever larger than the file. The file is opened once; every
// entry is read from that one handle, so an archive renamed, replaced or
// swapped for a FIFO while it is read changes nothing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveError.h"

namespace vuzla {

// Added to every byte of entry data when an archive is built, taken off
// again when an entry is read. The header and the directory are not shifted.
inline constexpr std::uint8_t PackByteShift = 0x4B;

inline constexpr std::string_view PackMagic = "PACK";
inline constexpr std::int64_t PackHeaderSize = 12;
inline constexpr std::int64_t PackRecordSize = 64;
inline constexpr std::size_t PackNameSize = 56;

// The name of an entry without its fill: up to the first NUL, trailing
// spaces removed.
std::string CleanEntryName(std::string_view name56);

// A name from outside, fit to print to a terminal or a message box: every
// control character (bytes below 0x20 and 0x7f) is written as \xNN, so
// that a name cannot move the cursor, ring the bell or start a new line.
std::string PrintableName(std::string_view name);

class PackReader {
 public:
  // Reads the header and the whole directory. On any failure the reader is
  // left with no archive open and LastError() says why; nothing is thrown.
  void Open(const std::filesystem::path& path);

  // Whether an archive is open, and its path (empty while none is).
  bool IsOpen() const { return !OpenedPath.empty(); }
  const std::string& Path() const { return OpenedPath; }

  // The number of entries in the directory; 0 while no archive is open.
  std::int32_t EntryCount() const { return static_cast<std::int32_t>(Entries.size()); }

  // The entry operations throw std::out_of_range for an index outside
  // 0..EntryCount() - 1 and while no archive is open.
  std::string EntryName(std::int32_t id) const;  // 56 characters, fill included
  std::int32_t EntryOffset(std::int32_t id) const;
  std::int32_t EntrySize(std::int32_t id) const;

  // The entry's plain contents. Throws ArchiveError when the archive can no
  // longer be read as it was when it was opened.
  std::vector<std::uint8_t> EntryData(std::int32_t id) const;

  // Writes the entry's plain contents to target, replacing any file there
  // whole or not at all (WriteFileBytes). Refuses to write onto the archive
  // itself, under whatever name it is reached. Throws ArchiveError with the
  // path and the reason on failure.
  void SaveEntry(std::int32_t id, const std::filesystem::path& target) const;

  // Whether `path` names the open archive's file (same device and inode).
  bool IsTheArchive(const std::filesystem::path& path) const;

  // The size of the open archive's file in bytes; 0 while none is open.
  std::int64_t FileSize() const { return Size; }

  // Why the last Open failed; empty after a successful one.
  const std::string& LastError() const { return OpenError; }

 private:
  struct PackHeader {
    std::string Magic;
    std::int32_t DirOffset = 0;
    std::int32_t DirLength = 0;
  };
  struct PackEntry {
    std::string Name;  // the 56-byte field exactly as stored
    std::int32_t Offset = 0;
    std::int32_t Size = 0;
  };

  class Handle;

  // Each returns why the archive is refused, or empty when it is accepted.
  std::string Load(const std::filesystem::path& path);
  std::string ReadHeader();
  std::string ReadDirectory();

  const PackEntry& Entry(std::int32_t id) const;
  void Close();

  PackHeader Header;
  std::vector<PackEntry> Entries;
  std::string OpenedPath;
  std::string OpenError;
  std::shared_ptr<const Handle> File;  // shared by copies of the reader
  std::int64_t Size = 0;
};

}  // namespace vuzla
