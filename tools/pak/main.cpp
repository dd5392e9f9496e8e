// vuzla-pak: lists, extracts and builds the game's pack archives.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "archive/PakWriter.h"
#include "archive/ResourceTree.h"
#include "archive/zorPAK.h"

namespace fs = std::filesystem;
using namespace vuzla;

namespace {

constexpr std::string_view Usage =
    "usage: vuzla-pak list ARCHIVE\n"
    "       vuzla-pak extract ARCHIVE INDEX FILE\n"
    "       vuzla-pak create ARCHIVE DIR\n"
    "       vuzla-pak --help\n";

constexpr std::string_view Help =
    "\n"
    "  list     one line per entry: index, name, data offset, data size (tab-separated)\n"
    "  extract  writes the plain contents of entry INDEX to FILE\n"
    "  create   builds ARCHIVE from DIR/res/, the tree the game unpacks: the version\n"
    "           marker first, then every file of the resource folders, folder by\n"
    "           folder, names in byte order, so the same tree gives the same archive\n"
    "\n"
    "Exit status: 0 done, 1 a bad archive or a bad argument, 2 wrong usage.\n";

// A refusal that the tool reports in one line.
struct Refusal {
  std::string Reason;
};

zorPAK OpenArchive(const std::string& path) {
  zorPAK reader;
  reader.OpenQ2Pak(path);
  if (reader.FileLoaded().empty()) throw Refusal{reader.LastError()};
  return reader;
}

void List(const std::string& archive) {
  const zorPAK reader = OpenArchive(archive);
  for (std::int32_t i = 0; i <= reader.NumEntrys(); ++i)
    std::cout << i << '\t' << CleanEntryName(reader.EntryName(i)) << '\t' << reader.EntryOffset(i) << '\t'
              << reader.EntrySize(i) << '\n';
}

void Extract(const std::string& archive, std::string_view indexText, const std::string& file) {
  const zorPAK reader = OpenArchive(archive);
  std::int32_t index = 0;
  const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
  if (error != std::errc{} || end != indexText.data() + indexText.size())
    throw Refusal{"the index \"" + std::string(indexText) + "\" is not a whole number"};
  if (index < 0 || index > reader.NumEntrys())
    throw Refusal{archive + ": there is no entry " + std::to_string(index) + " (entries 0.." +
                  std::to_string(reader.NumEntrys()) + ")"};
  reader.SaveFileFromPAK(index, file);
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) throw Refusal{"cannot read " + path.string()};
  return bytes;
}

// The resource folder that holds `file` directly, or nullptr.
const ResourceTree::EntryFolder* FolderHolding(const fs::path& relativeFile) {
  for (const ResourceTree::EntryFolder& folder : ResourceTree::EntryFolders)
    if (relativeFile.parent_path() == fs::path(folder.Folder)) return &folder;
  return nullptr;
}

bool IsResourceFolder(const fs::path& relativeFolder) {
  return std::ranges::any_of(ResourceTree::EntryFolders,
                             [&](const auto& folder) { return relativeFolder == fs::path(folder.Folder); });
}

struct TreeFile {
  std::size_t FolderOrder;
  std::string EntryName;
  fs::path Path;
};

// The entry for `file`, a file below DIR/res/; refuses a file that the
// unpacking could not put back where it is.
TreeFile TreeFileOf(const fs::path& file, const fs::path& dir) {
  const fs::path relative = file.lexically_relative(dir);
  const ResourceTree::EntryFolder* folder = FolderHolding(relative);
  if (folder == nullptr) throw Refusal{file.string() + " lies in no resource folder"};
  const std::string fileName = relative.filename().string();
  if (const std::string_view problem = ResourceTree::FileNameProblem(fileName); !problem.empty())
    throw Refusal{file.string() + ": " + std::string(problem)};
  const std::string name = std::string(folder->Prefix) + fileName;
  if (name.size() > PackNameSize || name.ends_with(' '))
    throw Refusal{file.string() + ": the entry name \"" + name + "\" does not fit the " +
                  std::to_string(PackNameSize) + "-byte name field"};
  return {static_cast<std::size_t>(folder - ResourceTree::EntryFolders.data()), name, file};
}

// Every file of DIR/res/, in the archive's fixed order: folder by folder,
// names in byte order.
std::vector<TreeFile> FilesOfTree(const fs::path& dir) {
  const fs::path res = dir / ResourceTree::RootFolder;
  if (!fs::is_directory(res)) throw Refusal{dir.string() + " holds no folder \"res\""};
  std::vector<TreeFile> files;
  for (const fs::directory_entry& item :
       fs::recursive_directory_iterator(res, fs::directory_options::follow_directory_symlink)) {
    if (!item.is_directory()) {
      files.push_back(TreeFileOf(item.path(), dir));
    } else if (!IsResourceFolder(item.path().lexically_relative(dir))) {
      throw Refusal{item.path().string() + " is not a resource folder"};
    }
  }
  std::ranges::sort(files, {}, [](const TreeFile& file) { return std::tie(file.FolderOrder, file.EntryName); });
  return files;
}

void Create(const std::string& archive, const fs::path& dir) {
  std::vector<PakFileEntry> entries{{std::string(ResourceTree::VersionMarker), {}}};
  for (const TreeFile& file : FilesOfTree(dir)) entries.push_back({file.EntryName, ReadWholeFile(file.Path)});
  WritePak(archive, entries);
}

int Run(std::span<const std::string> args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << Usage << Help;
    return 0;
  }
  if (args.size() == 2 && args[0] == "list") {
    List(args[1]);
  } else if (args.size() == 4 && args[0] == "extract") {
    Extract(args[1], args[2], args[3]);
  } else if (args.size() == 3 && args[0] == "create") {
    Create(args[1], args[2]);
  } else {
    std::cerr << Usage;
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return Run(args);
  } catch (const Refusal& refusal) {
    std::cerr << "vuzla-pak: " << refusal.Reason << '\n';
  } catch (const std::exception& e) {
    std::cerr << "vuzla-pak: " << e.what() << '\n';
  }
  return 1;
}
