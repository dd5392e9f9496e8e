// vuzla-pak: lists, extracts and builds the game's pack archives.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "archive/FileBytes.h"
#include "archive/PackReader.h"
#include "archive/PakWriter.h"
#include "archive/ResourceTree.h"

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
    "  list     one line per entry: index, name, data offset, data size (tab-separated;\n"
    "           control characters in names are written as \\xNN)\n"
    "  extract  writes the plain contents of entry INDEX to FILE\n"
    "  create   builds ARCHIVE from DIR/res/, the tree the game unpacks: the version\n"
    "           marker first, then every file of the resource folders, folder by\n"
    "           folder, names in byte order, so the same tree gives the same archive\n"
    "\n"
    "A file is written whole or not at all: the new contents replace FILE or ARCHIVE\n"
    "only once they are complete. The archive being read is never written over.\n"
    "\n"
    "Exit status: 0 done, 1 a bad archive or a bad argument, 2 wrong usage.\n";

// A refusal that the tool reports in one line.
struct Refusal {
  // Plain struct rather than a std::exception, so main catches it separately; a handler for
  // std::exception alone would let it through.
  std::string Reason;
};

// Turns the reader's quiet failure state into a Refusal. A reader that comes back from here is
// open, so List and Extract use it without asking IsOpen again.
PackReader OpenArchive(const std::string& path) {
  PackReader reader;
  reader.Open(path);
  if (!reader.IsOpen()) throw Refusal{reader.LastError()};
  return reader;
}

void List(const std::string& archive) {
  const PackReader reader = OpenArchive(archive);
  // Names go through PrintableName last, because a raw tab or line break in a name would break the
  // one-line, tab-separated form that Help promises.
  for (std::int32_t i = 0; i < reader.EntryCount(); ++i)
    std::cout << i << '\t' << PrintableName(CleanEntryName(reader.EntryName(i))) << '\t' << reader.EntryOffset(i) << '\t'
              << reader.EntrySize(i) << '\n';
}

// Checks the index text in two steps, first as a number and then against the entry count, before
// FILE is handed to SaveEntry. A bad index therefore never reaches the output path.
void Extract(const std::string& archive, std::string_view indexText, const std::string& file) {
  const PackReader reader = OpenArchive(archive);
  std::int32_t index = 0;
  const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // pointer has to be compared too: "12x" parses as 12 but ends one character early and is
  // refused. Empty text, a leading space or a leading plus sign fails at once, and a number too
  // large for 32 bits takes the same refusal.
  if (error != std::errc{} || end != indexText.data() + indexText.size())
    throw Refusal{"the index \"" + std::string(indexText) + "\" is not a whole number"};
  if (index < 0 || index >= reader.EntryCount())
    throw Refusal{archive + ": there is no entry " + std::to_string(index) + " (entries 0.." +
                  std::to_string(reader.EntryCount() - 1) + ")"};
  reader.SaveEntry(index, file);
}

// The most data an archive can hold: its offsets are 32-bit signed numbers.
constexpr std::int64_t MaxArchiveBytes = std::numeric_limits<std::int32_t>::max();

// The resource folder that holds `file` directly, or nullptr.
const ResourceTree::EntryFolder* FolderHolding(const fs::path& relativeFile) {
  // Bound by reference on purpose: the returned pointer must point into the EntryFolders table
  // itself, since TreeFileOf subtracts the table's start from it to get the folder's position.
  // Only the direct parent is compared, so a file one level deeper finds no folder.
  for (const ResourceTree::EntryFolder& folder : ResourceTree::EntryFolders)
    if (relativeFile.parent_path() == fs::path(folder.Folder)) return &folder;
  return nullptr;
}

bool IsResourceFolder(const fs::path& relativeFolder) {
  return std::ranges::any_of(ResourceTree::EntryFolders,
                             [&](const auto& folder) { return relativeFolder == fs::path(folder.Folder); });
}

// What the scan learns about one file before its contents are read. FolderOrder is the position in
// ResourceTree::EntryFolders and, with EntryName, forms the sort key; Size feeds the total in
// Create and is then passed to ReadRegularFile.
struct TreeFile {
  std::size_t FolderOrder;
  std::string EntryName;
  fs::path Path;
  std::int64_t Size;
};

// The entry for `file`, a file below DIR/res/; refuses a file that the
// unpacking could not put back where it is.
TreeFile TreeFileOf(const fs::path& file, const fs::path& dir) {
  // Relative to DIR and not to DIR/res, because the folders in the table are compared with the res
  // part included. The step works on the path text alone, so a file reached through a linked
  // folder keeps its place in the tree.
  const fs::path relative = file.lexically_relative(dir);
  const ResourceTree::EntryFolder* folder = FolderHolding(relative);
  if (folder == nullptr) throw Refusal{PrintableName(file.string()) + " lies in no resource folder"};
  const std::string fileName = relative.filename().string();
  if (const std::string_view problem = ResourceTree::FileNameProblem(fileName); !problem.empty())
    throw Refusal{PrintableName(file.string()) + ": " + std::string(problem)};
  const std::string name = std::string(folder->Prefix) + fileName;
  // The limit applies to prefix and file name together, so a file name that would fit by itself
  // can still be refused here.
  if (name.size() > PackNameSize || name.ends_with(' '))
    throw Refusal{PrintableName(file.string()) + ": the entry name \"" + PrintableName(name) + "\" does not fit the " +
                  std::to_string(PackNameSize) + "-byte name field"};
  // Before anything is read: only regular files, and none that could not fit.
  std::error_code ec;
  // Follows symbolic links, so a link to a regular file passes. A pipe or device is turned away
  // here, before an attempt to open it could block.
  const fs::file_status status = fs::status(file, ec);
  if (ec) throw Refusal{"cannot read " + PrintableName(file.string()) + " (" + ec.message() + ")"};
  if (status.type() != fs::file_type::regular) throw Refusal{PrintableName(file.string()) + " is not a regular file"};
  const auto size = static_cast<std::int64_t>(fs::file_size(file, ec));
  // On failure file_size returns the largest unsigned value, which the cast turns into -1; the
  // error code has to be looked at before size is used.
  if (ec) throw Refusal{"cannot read " + PrintableName(file.string()) + " (" + ec.message() + ")"};
  // The pointer difference is the folder's index in the table: the third folder gives 2.
  return {static_cast<std::size_t>(folder - ResourceTree::EntryFolders.data()), name, file, size};
}

// Every file of DIR/res/, in the archive's fixed order: folder by folder,
// names in byte order.
std::vector<TreeFile> FilesOfTree(const fs::path& dir) {
  const fs::path res = dir / ResourceTree::RootFolder;
  if (!fs::is_directory(res)) throw Refusal{PrintableName(dir.string()) + " holds no folder \"res\""};
  std::vector<TreeFile> files;
  for (const fs::directory_entry& item :
       fs::recursive_directory_iterator(res, fs::directory_options::follow_directory_symlink)) {
    // Links to folders count as folders here, matching the iterator option that descends into
    // them. What is not a folder goes to TreeFileOf, which also refuses special files.
    if (!item.is_directory()) {
      files.push_back(TreeFileOf(item.path(), dir));
    } else if (!IsResourceFolder(item.path().lexically_relative(dir))) {
      // The iterator yields a folder before its contents, so a foreign folder is refused before
      // anything in it is looked at, and even when it is empty.
      throw Refusal{PrintableName(item.path().string()) + " is not a resource folder"};
    }
  }
  // Directory iteration has no fixed order, so the sort is what makes the archive repeatable.
  // std::string compares characters as unsigned bytes, whatever the locale: "B" comes before "a".
  std::ranges::sort(files, {}, [](const TreeFile& file) { return std::tie(file.FolderOrder, file.EntryName); });
  return files;
}

void Create(const std::string& archive, const fs::path& dir) {
  const std::vector<TreeFile> files = FilesOfTree(dir);
  // Every file's type and size are known before the first is read: what cannot go in
  // is refused at once, and no read can block or run without end.
  std::int64_t total = 0;
  // The archive is compared with the tree's files by identity rather than by path text, so a
  // different spelling of the same path does not hide a match. Without an identity for the archive
  // the comparison is skipped.
  const std::optional<FileIdentity> target = IdentityOf(archive);
  for (const TreeFile& file : files) {
    // Each file costs its data plus one record. The sum is 64-bit and is checked after each
    // addition: two files of 1073741824 bytes already make 2147483648, one more than the limit of
    // 2147483647, so the second is refused.
    total += file.Size + PackRecordSize;
    if (total > MaxArchiveBytes)
      throw Refusal{"the files of " + PrintableName(dir.string()) + " do not fit an archive (at most " +
                    std::to_string(MaxArchiveBytes) + " bytes), " + PrintableName(file.Path.string()) +
                    " alone holds " + std::to_string(file.Size)};
    if (target && IdentityOf(file.Path) == target)
      throw Refusal{PrintableName(archive) + " is " + PrintableName(file.Path.string()) + " of the tree being read"};
  }
  // The marker entry has empty contents and must stay in front of the sorted files.
  std::vector<PakFileEntry> entries{{std::string(ResourceTree::VersionMarker), {}}};
  for (const TreeFile& file : files) {
    try {
      // Contents are gathered in memory and WritePak is called only after the last read, so a file
      // that fails to read leaves an existing archive untouched.
      entries.push_back({file.EntryName, ReadRegularFile(file.Path, file.Size)});
    } catch (const ArchiveError& e) {
      // Rethrown as a Refusal so that the message passes through PrintableName; the general
      // handler in main prints what() unchanged.
      throw Refusal{PrintableName(e.what())};
    }
  }
  WritePak(archive, entries);
}

// A command counts only with its exact number of arguments; anything else prints the usage and
// returns 2. Failures inside a command leave as exceptions and become status 1 in main.
int Run(std::span<const std::string> args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << Usage << Help;
    return StandardOutputReached("vuzla-pak") ? 0 : 1;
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
  // Output can fail after the command itself has succeeded, so the status depends on this last
  // check too.
  return StandardOutputReached("vuzla-pak") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The program name is dropped, which makes args[0] the command.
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
