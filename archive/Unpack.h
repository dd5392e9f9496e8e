#pragma once
// Unpacking the resource archive into a private folder for this run, and
// removing it again.
//
// Every run gets a fresh folder of its own (under $XDG_RUNTIME_DIR when that
// is usable, else the temporary folder; mode 0700), so nothing is written
// beside the program, two games never share a tree, and the removal can never
// delete anything the user put somewhere. The folder's name carries the
// process id of the run that made it, so that a later run can tell the folders
// of runs that ended without removing them (killed, or a power cut) and sweep
// them away.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>

#include "archive/PackReader.h"

namespace vuzla {

// Decodes the JPEG file `jpeg` and saves the picture as a BMP bitmap
// `bmp`; throws on failure.
using JpegToBmp = std::function<void(const std::filesystem::path& jpeg, const std::filesystem::path& bmp)>;

// The entries of an archive together may hold at most this many times the
// archive's own size: entries that share their bytes cannot make the
// unpacking write without end.
inline constexpr std::int64_t UnpackedBytesPerArchiveByte = 2;

// The folder under which private resource folders are made, the first usable
// one (an absolute path to a folder this user may write in) of
// $XDG_RUNTIME_DIR, $TMPDIR and /tmp. Throws ArchiveError naming each folder
// and why it cannot be used when none can.
std::filesystem::path DefaultUnpackParent();

// Removes the private folders under `parent` that were left by runs that no
// longer exist: folders named as this game names them, owned by this user,
// whose process is gone. Nothing else is touched. Returns how many it removed.
int SweepDeadRuns(const std::filesystem::path& parent);

// Whoever may have to remove the private folder while it is being filled (the
// handler of an ending signal). It is told of the folder the moment it exists,
// and it holds Writing() while it removes it; the unpacking holds Writing()
// while it makes the folder and while it writes each file, so no file is ever
// written into a folder being removed.
class UnpackWatcher {
 public:
  virtual void FolderMade(const std::filesystem::path& folder) = 0;
  virtual std::mutex& Writing() = 0;

 protected:
  ~UnpackWatcher() = default;
};

// Owns one private folder holding the tree res/...; removes it when destroyed.
class UnpackedResources {
 public:
  // Sweeps the folders of dead runs under `parent`, makes a fresh private
  // folder there and unpacks every entry of the archive into res/... inside
  // it; the background JPEG is also converted to a bitmap beside it. Throws
  // ArchiveError with a clear message on any failure (missing or damaged
  // archive, an archive that is not a regular file, entries that together
  // hold more than UnpackedBytesPerArchiveByte times the archive, an unknown
  // marker entry, an entry name that would leave its folder or repeats an
  // earlier one, a write or conversion error); entries are named as the
  // archive names them, with control characters escaped. The private folder
  // is removed before the error leaves.
  static UnpackedResources Unpack(const std::filesystem::path& pakFile, const JpegToBmp& convert,
                                  const std::filesystem::path& parent = DefaultUnpackParent(),
                                  UnpackWatcher* watcher = nullptr);

  UnpackedResources(UnpackedResources&& other) noexcept;
  UnpackedResources& operator=(UnpackedResources&& other) noexcept;
  UnpackedResources(const UnpackedResources&) = delete;
  UnpackedResources& operator=(const UnpackedResources&) = delete;
  ~UnpackedResources();

  // The private folder: it holds res/. Empty once removed.
  const std::filesystem::path& Root() const { return PrivateFolder; }

  // Deletes everything inside the private folder, then the folder.
  // Idempotent. Returns false when something could not be removed.
  bool Remove() noexcept;

 private:
  explicit UnpackedResources(std::filesystem::path privateFolder);

  std::filesystem::path PrivateFolder;
};

}  // namespace vuzla
