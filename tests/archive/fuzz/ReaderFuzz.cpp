// Feeds arbitrary bytes to the reader as an archive file and reads back
// everything it accepts: no input may make it read or allocate out of bounds.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive/zorPAK.h"

namespace {

// One scratch file per fuzzing process, removed when the process ends.
const std::string& ScratchArchive() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vuzla-fuzz-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    close(fd);
    std::atexit([] { std::remove(ScratchArchive().c_str()); });
    return pattern;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = ScratchArchive();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);

  vuzla::zorPAK reader;
  reader.OpenQ2Pak(path);
  if (reader.FileLoaded().empty()) {
    if (reader.LastError().empty() || reader.NumEntrys() != 0) std::abort();
    return 0;
  }
  for (std::int32_t i = 0; i <= reader.NumEntrys(); ++i) {
    if (reader.EntryName(i).size() != vuzla::PackNameSize) std::abort();
    if (vuzla::CleanEntryName(reader.EntryName(i)).size() > vuzla::PackNameSize) std::abort();
    if (reader.EntryData(i).size() != static_cast<std::size_t>(reader.EntrySize(i))) std::abort();
  }
  return 0;
}
