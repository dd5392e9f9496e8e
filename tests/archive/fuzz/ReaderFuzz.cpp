// Feeds arbitrary bytes to the reader as an archive file, reads back
// everything it accepts, and unpacks it: no input may make the reader read or
// allocate out of bounds, or make the unpacking write outside its folder or
// leave anything behind.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive/PackReader.h"
#include "archive/Unpack.h"
#include "tests/FuzzWorkerFolder.h"

namespace fs = std::filesystem;

namespace {

// The scratch folder: the archive file and the folder the unpacking makes its private
// folders in, in a worker folder of this process alone.
struct Scratch {
  fs::path Root;
  fs::path Archive;
  fs::path Parent;
};

const Scratch& TheScratch() {
  static const Scratch scratch = [] {
    const fs::path root = vuzla::testing::MakeFuzzWorkerFolder("reader-fuzz-scratch-", "reader-fuzz-scratch.lock");
    Scratch made{root, root / "fuzz.pak", root / "parent"};
    fs::create_directories(made.Parent);
    return made;
  }();
  return scratch;
}

void CopyConvert(const fs::path& jpeg, const fs::path& bmp) { fs::copy_file(jpeg, bmp); }

// The scratch folder holds the archive and the parent folder (and its lock), nothing else.
bool OnlyArchiveAndParent(const Scratch& scratch) {
  int items = 0;
  for (const auto& item : fs::directory_iterator(scratch.Root)) {
    if (item.path() == scratch.Root / "owner") continue;
    if (item.path() != scratch.Archive && item.path() != scratch.Parent) return false;
    ++items;
  }
  return items == 2;
}

void ReadEverything(const vuzla::PackReader& reader) {
  for (std::int32_t i = 0; i < reader.EntryCount(); ++i) {
    if (reader.EntryName(i).size() != vuzla::PackNameSize) std::abort();
    if (reader.EntryData(i).size() != static_cast<std::size_t>(reader.EntrySize(i))) std::abort();
  }
}

void UnpackAndRemove(const Scratch& scratch) {
  try {
    vuzla::UnpackedResources resources = vuzla::UnpackedResources::Unpack(scratch.Archive, CopyConvert, scratch.Parent);
    if (!OnlyArchiveAndParent(scratch)) std::abort();
    if (!resources.Remove()) std::abort();
  } catch (const vuzla::ArchiveError&) {
    // Refused: the private folder must be gone all the same.
  }
  if (!OnlyArchiveAndParent(scratch) || !fs::is_empty(scratch.Parent)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Scratch& scratch = TheScratch();
  std::FILE* file = std::fopen(scratch.Archive.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);

  vuzla::PackReader reader;
  reader.Open(scratch.Archive);
  if (!reader.IsOpen()) {
    if (reader.LastError().empty() || reader.EntryCount() != 0) std::abort();
    return 0;
  }
  ReadEverything(reader);
  UnpackAndRemove(scratch);
  return 0;
}
