#pragma once
// Reading and writing whole files, with the path and the system's reason in every error.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveError.h"

namespace vuzla {

// Replaces `path` whole or not at all: the bytes go to a new file beside it, which is
// flushed to the disk and then renamed onto `path`. On any failure (a full disk, a
// folder that cannot be written) the new file is removed, whatever `path` held before
// is left as it was, and ArchiveError names the path and the reason. A file that is
// replaced keeps its permissions; a new one gets the usual ones (0666 less the umask).
// A link is written through to its file; a device or a FIFO (standard output,
// /dev/null) is written into directly, since it cannot be replaced; a FIFO that no
// program reads is refused at once rather than waited for.
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Writes a file that must not exist yet (a link is never followed), without the cost of
// flushing it to the disk: for files in a folder that this run made and owns. Throws
// ArchiveError naming the path and the reason.
void WriteNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole of a file that must be a regular file (not a FIFO, a device or a folder) of
// at most maxBytes; both are checked on the opened file before anything is read, so
// nothing can block or run without end. Throws ArchiveError naming the path.
std::vector<std::uint8_t> ReadRegularFile(const std::filesystem::path& path, std::int64_t maxBytes);

// What a file is, in words for a message: "a FIFO", "a device", "a folder", ...
std::string FileKindText(mode_t mode);

// Where a file lives: two paths name the same file when both agree.
struct FileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file `path` names (links followed), or nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// Flushes standard output (the C and the C++ streams) and tells whether everything
// written to it arrived: a full disk, a closed or broken output all count as failures.
// On a failure it writes "<program>: cannot write the output (<reason>)" to standard
// error. Every program calls it before it ends with status 0.
bool StandardOutputReached(std::string_view program);

// Why the last file operation failed, from errno; "unknown error" when the library
// left errno unset (callers clear it before the operation).
std::string SystemReason();

}  // namespace vuzla
