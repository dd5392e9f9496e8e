#include "archive/Unpack.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "archive/FileBytes.h"
#include "archive/ResourceTree.h"

namespace vuzla {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view PrivateFolderPrefix = "vuzla-res-";
constexpr std::size_t UniqueSuffixLength = 6;  // mkdtemp's XXXXXX

// Why `folder` cannot hold the private folders, or empty when it can: it must be an
// absolute path to a folder this user may write in.
std::string FolderProblem(std::string_view folder) {
  if (!fs::path(folder).is_absolute()) return "is not an absolute path";
  std::error_code ec;
  if (!fs::exists(fs::path(folder), ec)) return "does not exist";
  if (!fs::is_directory(fs::path(folder), ec)) return "is not a folder";
  if (access(std::string(folder).c_str(), W_OK | X_OK) != 0) return "cannot be written in";
  return {};
}

// A fresh folder that no one else can have made or entered (mode 0700), named with
// this process's id; the watcher knows of it before anything is written into it.
fs::path MakePrivateFolder(const fs::path& parent, UnpackWatcher* watcher) {
  std::string pattern = (parent / (std::string(PrivateFolderPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
  std::unique_lock<std::mutex> writing;
  if (watcher != nullptr) writing = std::unique_lock(watcher->Writing());
  if (mkdtemp(pattern.data()) == nullptr)
    throw ArchiveError("cannot make a private folder for the resources in " + PrintableName(parent.string()) +
                       " (" + std::strerror(errno) + ")");
  if (watcher != nullptr) watcher->FolderMade(pattern);
  return pattern;
}

// The process id in the name of a private folder, or nothing for any other name.
std::optional<pid_t> OwnerOf(std::string_view name) {
  if (!name.starts_with(PrivateFolderPrefix)) return std::nullopt;
  name.remove_prefix(PrivateFolderPrefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc{} || pid <= 0) return std::nullopt;
  const std::string_view rest(end, static_cast<std::size_t>(name.data() + name.size() - end));
  if (rest.size() != 1 + UniqueSuffixLength || rest[0] != '-') return std::nullopt;
  return pid;
}

// Whether the process `pid` is gone for certain (not merely out of this user's reach).
bool ProcessGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// Replaces every occurrence of `from` in `text` by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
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
  if (ec)
    throw ArchiveError("cannot make the resource folders in " + PrintableName(root.string()) + " (" + ec.message() +
                       ")");
}

// The converter's message names the files in the private folder, which is gone by the
// time the player reads it; the entry is named instead.
void ConvertBackground(const fs::path& jpeg, const JpegToBmp& convert, const std::string& which) {
  const fs::path bitmap = jpeg.parent_path() / ResourceTree::BackgroundBitmap;
  try {
    convert(jpeg, bitmap);
  } catch (const std::exception& e) {
    std::string reason = ReplaceAll(e.what(), " " + jpeg.string(), "");
    reason = ReplaceAll(reason, " " + bitmap.string(), "");
    throw ArchiveError(which + " cannot be converted to a bitmap: " + reason);
  }
}

// The entries may share their bytes; together they may not hold more than a
// small multiple of the archive.
void CheckTotalSize(const PackReader& reader) {
  std::int64_t total = 0;
  for (std::int32_t id = 0; id < reader.EntryCount(); ++id) total += reader.EntrySize(id);
  const std::int64_t limit = UnpackedBytesPerArchiveByte * reader.FileSize();
  if (total > limit)
    throw ArchiveError(PrintableName(reader.Path()) + ": the entries hold " + std::to_string(total) +
                       " bytes together, more than " + std::to_string(UnpackedBytesPerArchiveByte) +
                       " times the archive's " + std::to_string(reader.FileSize()) + " bytes; the archive is damaged");
}

bool IsBackgroundJpeg(const fs::path& target) {
  return TrimSpaces(target.filename().string()) == ResourceTree::BackgroundJpeg;
}

std::string EntryText(const PackReader& reader, std::int32_t id) {
  return PrintableName(reader.Path()) + ": entry " + std::to_string(id) + " \"" +
         PrintableName(CleanEntryName(reader.EntryName(id))) + "\"";
}

// Where entry `id` goes under `root`: nothing for a known marker. Anything that could
// write outside its folder, or over an earlier entry (`taken`: the files of the entries
// before it), is refused.
std::optional<fs::path> EntryTarget(const PackReader& reader, std::int32_t id, const fs::path& root,
                                    std::set<fs::path>& taken) {
  const std::string name = CleanEntryName(reader.EntryName(id));
  const std::string which = EntryText(reader, id);
  if (name.starts_with(ResourceTree::MarkerStart)) {
    if (name.starts_with(ResourceTree::VersionMarker) || name.starts_with(ResourceTree::SecondMarker))
      return std::nullopt;
    throw ArchiveError(which + " is an unknown marker: the archive is not one this version of the game reads");
  }
  const ResourceTree::EntryFolder* folder = FolderOf(name);
  if (folder == nullptr) throw ArchiveError(which + " belongs to no resource folder");
  const std::string_view fileName = std::string_view(name).substr(folder->Prefix.size());
  if (const std::string_view problem = ResourceTree::FileNameProblem(fileName); !problem.empty())
    throw ArchiveError(which + " is refused: " + std::string(problem));

  const fs::path target = root / folder->Folder / fileName;
  std::error_code ec;
  if (!taken.insert(target).second || fs::exists(fs::symlink_status(target, ec)))
    throw ArchiveError(which + " is refused: an earlier entry has the same file name");
  // The bitmap converted from the background is there once that entry is.
  if (IsBackgroundJpeg(target)) taken.insert(target.parent_path() / ResourceTree::BackgroundBitmap);
  return target;
}

// Writes entry `id` to its target; the background JPEG is also converted beside it.
void WriteEntry(const PackReader& reader, std::int32_t id, const fs::path& target, const JpegToBmp& convert) {
  const std::string which = EntryText(reader, id);
  try {
    WriteNewFile(target, reader.EntryData(id));
  } catch (const ArchiveError& e) {
    throw ArchiveError(which + " cannot be unpacked: " + ReplaceAll(e.what(), target.string(), "its file"));
  }
  if (IsBackgroundJpeg(target)) ConvertBackground(target, convert, which);
}

}  // namespace

fs::path DefaultUnpackParent() {
  std::string problems;
  for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
    const char* folder = std::getenv(variable);
    if (folder == nullptr || *folder == '\0') {
      problems += std::string(variable) + " is not set; ";
      continue;
    }
    const std::string problem = FolderProblem(folder);
    if (problem.empty()) return folder;
    problems += std::string(variable) + " names " + PrintableName(folder) + ", which " + problem + "; ";
  }
  const std::string problem = FolderProblem("/tmp");
  if (problem.empty()) return "/tmp";
  throw ArchiveError("there is no folder to unpack the resources in: " + problems + "/tmp " + problem);
}

int SweepDeadRuns(const fs::path& parent) {
  int removed = 0;
  std::error_code ec;
  for (const fs::directory_entry& item : fs::directory_iterator(parent, ec)) {
    const std::optional<pid_t> owner = OwnerOf(item.path().filename().string());
    if (!owner || *owner == getpid()) continue;
    struct stat status {};
    // The folder itself, never what a link of that name points at.
    if (lstat(item.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
      continue;
    if (!ProcessGone(*owner)) continue;
    std::error_code removal;
    fs::remove_all(item.path(), removal);
    if (!removal) ++removed;
  }
  return removed;
}

UnpackedResources UnpackedResources::Unpack(const fs::path& pakFile, const JpegToBmp& convert, const fs::path& parent,
                                            UnpackWatcher* watcher) {
  SweepDeadRuns(parent);
  // Owned from the start, so that every failure below removes the folder.
  UnpackedResources resources(MakePrivateFolder(parent, watcher));
  const auto guarded = [watcher](const auto& work) {
    std::unique_lock<std::mutex> writing;
    if (watcher != nullptr) writing = std::unique_lock(watcher->Writing());
    work();
  };
  PackReader reader;
  reader.Open(pakFile);
  if (!reader.IsOpen()) throw ArchiveError("cannot read the resource archive: " + reader.LastError());
  CheckTotalSize(reader);
  guarded([&] { MakeTree(resources.Root()); });
  // Every entry is checked in order first; then the files are written on a few threads
  // at once, the background's (which makes its bitmap too) last, in order. A failure is
  // the first entry's in order, as when they are unpacked one after another, and leaves
  // once every thread is done. The writing holds Writing() throughout.
  const std::size_t entries = static_cast<std::size_t>(reader.EntryCount());
  std::vector<std::optional<fs::path>> targets(entries);
  std::vector<std::exception_ptr> failures(entries);
  std::set<fs::path> taken;
  std::size_t checked = 0;
  for (; checked < entries; ++checked) {
    try {
      targets[checked] = EntryTarget(reader, static_cast<std::int32_t>(checked), resources.Root(), taken);
    } catch (const ArchiveError&) {
      failures[checked] = std::current_exception();
      break;
    }
  }
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  const auto write = [&](std::size_t id) {
    try {
      WriteEntry(reader, static_cast<std::int32_t>(id), *targets[id], convert);
    } catch (...) {
      failures[id] = std::current_exception();
    }
  };
  const auto share = [&](std::size_t first) {
    for (std::size_t id = first; id < checked; id += threads)
      if (targets[id] && !IsBackgroundJpeg(*targets[id])) write(id);
  };
  guarded([&] {
    std::vector<std::thread> helpers;
    for (std::size_t first = 1; first < threads; ++first) helpers.emplace_back(share, first);
    share(0);
    for (std::thread& helper : helpers) helper.join();
    for (std::size_t id = 0; id < checked; ++id)
      if (targets[id] && IsBackgroundJpeg(*targets[id])) write(id);
  });
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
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
