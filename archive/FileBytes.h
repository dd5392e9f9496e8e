#pragma once
// Writing a whole file at once, with the reason in the error when it fails.

#include <cstdint>
#include <filesystem>
#include <span>

namespace vuzla {

// Creates `path` or replaces its whole content; throws ArchiveError naming
// the path and the system's reason.
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace vuzla
