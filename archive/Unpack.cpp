#include "archive/Unpack.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "archive/ResourceTree.h"

namespace vuzla {
namespace fs = std::filesystem;
namespace {

// An absolute path to a folder this user may write in.
bool UsableFolder(const char* folder) {
  std::error_code ec;
  return folder != nullptr && fs::path(folder).is_absolute() && fs::is_directory(folder, ec) &&
         access(folder, W_OK | X_OK) == 0;
}

// A fresh folder that no one else can have made or entered (mode 0700).
fs::path MakePrivateFolder(const fs::path& parent) {
  std::string pattern = (parent / "vuzla-res-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw ArchiveError("cannot make a private folder for the resources in " + parent.string() + " (" +
                       std::strerror(errno) + ")");
  return pattern;
}

std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const ResourceTree::EntryFolder* FolderOf(std::string_view entryName) {
  for (const ResourceTree::EntryFolder& folder : ResourceTree::EntryFolders)
    if (entryName.starts_with(folder.Prefix)) return &folder;
  return nullptr;
}

void MakeTree(const fs::path& root) {
  std::error_code ec;
  fs::create_directory(root / ResourceTree::RootFolder, ec);
  for (const ResourceTree::EntryFolder& folder : ResourceTree::EntryFolders) {
    if (ec) break;
    fs::create_directory(root / folder.Folder, ec);
  }
  if (ec) throw ArchiveError("cannot make the resource folders in " + root.string() + " (" + ec.message() + ")");
}

void ConvertBackground(const fs::path& jpeg, const JpegToBmp& convert) {
  const fs::path bitmap = jpeg.parent_path() / ResourceTree::BackgroundBitmap;
  try {
    convert(jpeg, bitmap);
  } catch (const std::exception& e) {
    throw ArchiveError("cannot convert " + jpeg.string() + " to " + bitmap.string() + ": " + e.what());
  }
}

// Writes entry `id` into its folder under `root`, or skips it when it is a
// known marker. Anything that could write outside its folder is refused.
void UnpackEntry(const zorPAK& reader, std::int32_t id, const fs::path& root, const JpegToBmp& convert) {
  const std::string name = CleanEntryName(reader.EntryName(id));
  const std::string which = reader.FileLoaded() + ": entry " + std::to_string(id) + " \"" + name + "\"";
  if (name.starts_with(ResourceTree::MarkerStart)) {
    if (name.starts_with(ResourceTree::VersionMarker) || name.starts_with(ResourceTree::SecondMarker)) return;
    throw ArchiveError(which + " is an unknown marker: the archive is not one this version of the game reads");
  }
  const ResourceTree::EntryFolder* folder = FolderOf(name);
  if (folder == nullptr) throw ArchiveError(which + " belongs to no resource folder");
  const std::string_view fileName = std::string_view(name).substr(folder->Prefix.size());
  if (const std::string_view problem = ResourceTree::FileNameProblem(fileName); !problem.empty())
    throw ArchiveError(which + " is refused: " + std::string(problem));

  const fs::path target = root / folder->Folder / fileName;
  reader.SaveFileFromPAK(id, target);
  if (TrimSpaces(fileName) == ResourceTree::BackgroundJpeg) ConvertBackground(target, convert);
}

}  // namespace

fs::path DefaultUnpackParent() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); UsableFolder(runtime)) return runtime;
  return fs::temp_directory_path();
}

UnpackedResources UnpackedResources::Unpack(const fs::path& pakFile, const JpegToBmp& convert, const fs::path& parent) {
  // Owned from the start, so that every failure below removes the folder.
  UnpackedResources resources(MakePrivateFolder(parent));
  zorPAK reader;
  reader.OpenQ2Pak(pakFile);
  if (reader.FileLoaded().empty()) throw ArchiveError("cannot read the resource archive: " + reader.LastError());
  MakeTree(resources.Root());
  for (std::int32_t id = 0; id <= reader.NumEntrys(); ++id) UnpackEntry(reader, id, resources.Root(), convert);
  return resources;
}

UnpackedResources::UnpackedResources(fs::path privateFolder) : PrivateFolder(std::move(privateFolder)) {}

UnpackedResources::UnpackedResources(UnpackedResources&& other) noexcept
    : PrivateFolder(std::exchange(other.PrivateFolder, {})) {}

UnpackedResources& UnpackedResources::operator=(UnpackedResources&& other) noexcept {
  if (this != &other) {
    Remove();
    PrivateFolder = std::exchange(other.PrivateFolder, {});
  }
  return *this;
}

UnpackedResources::~UnpackedResources() { Remove(); }

bool UnpackedResources::Remove() noexcept {
  if (PrivateFolder.empty()) return true;
  // remove_all deletes links themselves, never what they point to, so
  // nothing outside the private folder can be reached.
  std::error_code ec;
  fs::remove_all(PrivateFolder, ec);
  if (ec) return false;
  PrivateFolder.clear();
  return true;
}

}  // namespace vuzla
