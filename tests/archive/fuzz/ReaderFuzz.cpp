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

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "archive/PackReader.h"
#include "archive/Unpack.h"

namespace fs = std::filesystem;

namespace {

// The scratch folder, in the working folder: the archive file and the folder
// the unpacking makes its private folders in. Each process makes its own, with a
// name nobody else has, and holds a lock on it while it runs, so that workers
// running side by side (-jobs, -workers) never see each other's files. libFuzzer
// ends the process without running exit handlers, so what an ended worker left is
// swept at the next start: only folders whose lock is free, and making a folder and
// sweeping happen under one lock of the working folder, so that two workers never
// remove the same folder at once or one that is being made.
struct Scratch {
  fs::path Root;
  fs::path Archive;
  fs::path Parent;
};

const Scratch& TheScratch() {
  static const Scratch scratch = [] {
    const std::string prefix = "reader-fuzz-scratch-";
    const int sweep = open("reader-fuzz-scratch.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (sweep < 0 || flock(sweep, LOCK_EX) != 0) std::abort();
    for (const auto& item : fs::directory_iterator(fs::current_path())) {
      const std::string name = item.path().filename().string();
      if (!name.starts_with(prefix) || !item.is_directory()) continue;
      const int owner = open((item.path() / "owner").c_str(), O_RDONLY | O_CLOEXEC);
      const bool ended = owner < 0 || flock(owner, LOCK_EX | LOCK_NB) == 0;
      if (owner >= 0) close(owner);
      std::error_code ignored;
      if (ended) fs::remove_all(item.path(), ignored);
    }
    std::string root = (fs::current_path() / (prefix + "XXXXXX")).string();
    if (mkdtemp(root.data()) == nullptr) std::abort();
    // Kept open and locked until the process ends.
    const int owner = open((fs::path(root) / "owner").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (owner < 0 || flock(owner, LOCK_EX | LOCK_NB) != 0) std::abort();
    close(sweep);
    Scratch made{root, fs::path(root) / "fuzz.pak", fs::path(root) / "parent"};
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
