#pragma once
// Writing a whole file at once, with the reason in the error when it fails.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace vuzla {

// Creates `path` or replaces its whole content; throws ArchiveError naming
// the path and the system's reason.
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Why the last file operation failed, from errno; "unknown error" when the library
// left errno unset (callers clear it before the operation).
std::string SystemReason();

}  // namespace vuzla
