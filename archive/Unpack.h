#pragma once
// Unpacking the resource archive into a private folder for this run, and
// removing it again.
//
// Every run gets a fresh folder of its own (under $XDG_RUNTIME_DIR when that
// is usable, else the temporary folder; mode 0700), so nothing is written
// beside the program, two games never share a tree, and the removal can never
// delete anything the user put somewhere.

#include <filesystem>
#include <functional>

#include "archive/zorPAK.h"

namespace vuzla {

// Decodes the JPEG file `jpeg` and saves the picture as a BMP bitmap
// `bmp`; throws on failure.
using JpegToBmp = std::function<void(const std::filesystem::path& jpeg, const std::filesystem::path& bmp)>;

// The folder under which private resource folders are made: $XDG_RUNTIME_DIR
// when it is an absolute path to a writable folder, else the temporary folder.
std::filesystem::path DefaultUnpackParent();

// Owns one private folder holding the tree res/...; removes it when destroyed.
class UnpackedResources {
 public:
  // Makes a fresh private folder under `parent` and unpacks every entry of
  // the archive into res/... inside it; the background JPEG is also converted
  // to a bitmap beside it. Throws ArchiveError with a clear message on any
  // failure (missing or damaged archive, unknown marker entry, an entry name
  // that would leave its folder, a write or conversion error); the private
  // folder is removed before the error leaves.
  static UnpackedResources Unpack(const std::filesystem::path& pakFile, const JpegToBmp& convert,
                                  const std::filesystem::path& parent = DefaultUnpackParent());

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
