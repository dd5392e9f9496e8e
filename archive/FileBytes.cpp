#include "archive/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "archive/zorPAK.h"

namespace vuzla {

void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (out) out.close();
  if (!out) throw ArchiveError("cannot write " + path.string() + " (" + SystemReason() + ")");
}

std::string SystemReason() { return errno != 0 ? std::strerror(errno) : "unknown error"; }

}  // namespace vuzla
