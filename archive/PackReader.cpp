/*
 * Opens a pack archive, checks its header and directory against the file's length, and hands out
 * entries decoded on demand. Open runs Load, which runs ReadHeader and then ReadDirectory; each
 * passes back a reason for refusal, and Open turns a reason into a closed reader with an error
 * text. The later entry calls go through Entry for the index check and rely on the ranges accepted
 * at open time. Data is read from the one shared Handle, never by reopening the path.
 */
#include "archive/PackReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <span>

#include "archive/FileBytes.h"

namespace vuzla {
namespace {

std::int32_t ReadInt32(const char* bytes) {
  // Plain char may be signed, and a byte such as 0xFF would then spread ones over the higher bits.
  // Bytes 2C 01 00 00 give 300, and FF FF FF FF gives -1, which the range checks refuse.
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  const std::uint32_t value = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                              std::uint32_t{b[3]} << 24;
  return static_cast<std::int32_t>(value);
}

// Whether [offset, offset + length) lies inside a file of fileSize bytes.
bool InsideFile(std::int64_t offset, std::int64_t length, std::int64_t fileSize) {
  // Subtracting instead of adding offset and length avoids overflow. In a file of 100 bytes,
  // offset 90 with length 20 fails because 20 > 10, while offset 100 with length 0 passes.
  return offset >= 0 && length >= 0 && offset <= fileSize && length <= fileSize - offset;
}

// Takes PackByteShift off every byte. The fixed-length inner loop lets the
// compiler turn whole blocks into vector instructions.
void UndoByteShift(std::span<std::uint8_t> bytes) {
  constexpr std::size_t Block = 32;
  std::size_t i = 0;
  for (; i + Block <= bytes.size(); i += Block)
    for (std::size_t j = 0; j < Block; ++j) bytes[i + j] = static_cast<std::uint8_t>(bytes[i + j] - PackByteShift);
  // The remainder: of 70 bytes, the blocks cover 64 and this loop the last 6. The cast wraps below
  // zero, so a stored 0x4A becomes 0xFF.
  for (; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] - PackByteShift);
}

}  // namespace

// The archive's one open descriptor.
class PackReader::Handle {
 public:
  explicit Handle(int fd) : fd_(fd) {}
  ~Handle() {
    if (fd_ >= 0) ::close(fd_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  int Fd() const { return fd_; }

  // Reads exactly `length` bytes at `offset`; false on a short read or an error.
  bool ReadAt(std::int64_t offset, void* into, std::int64_t length) const {
    auto* at = static_cast<char*>(into);
    while (length > 0) {
      // pread takes its own offset and leaves the descriptor's position alone, so copies of the
      // reader that share this Handle do not disturb each other.
      const ssize_t got = ::pread(fd_, at, static_cast<std::size_t>(length), offset);
      if (got < 0 && errno == EINTR) continue;
      // Zero means the end of the file came before `length` bytes were read, which counts as a
      // failure.
      if (got <= 0) return false;
      at += got;
      offset += got;
      length -= got;
    }
    return true;
  }

 private:
  int fd_;
};

std::string PrintableName(std::string_view name) {
  std::string printable;
  printable.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      // Room for the backslash, the x, two hex digits and the closing NUL; a newline becomes \x0a.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      printable += escaped;
    } else {
      printable += c;
    }
  }
  return printable;
}

std::string CleanEntryName(std::string_view name56) {
  // Without a NUL, find gives npos and substr keeps the whole field. The cut comes before the
  // trimming, so "abc", two spaces, a NUL and leftover bytes give "abc".
  std::string_view name = name56.substr(0, name56.find('\0'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

// OpenError is left alone, because Open sets it itself. Resetting File closes the descriptor once
// no copy of the reader holds it.
void PackReader::Close() {
  Header = PackHeader{};
  Entries.clear();
  OpenedPath.clear();
  File.reset();
  Size = 0;
}

void PackReader::Open(const std::filesystem::path& path) {
  Close();
  OpenError = Load(path);
  // OpenedPath is what IsOpen tests, so it is set only after the whole archive has been accepted.
  if (OpenError.empty()) {
    OpenedPath = path.string();
  } else {
    // A failed Load may leave the descriptor, the header and some entries behind; this drops them
    // all.
    Close();
    OpenError = PrintableName(path.string()) + ": " + OpenError;
  }
}

std::string PackReader::Load(const std::filesystem::path& path) {
  errno = 0;
  // Not blocking, so that a FIFO in the archive's place cannot make the open wait.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot open the archive (" + SystemReason() + ")";
  // The Handle takes the descriptor before the checks, so a refusal below does not leak it.
  File = std::make_shared<const Handle>(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) return "cannot open the archive (" + SystemReason() + ")";
  if (!S_ISREG(status.st_mode)) return "is " + FileKindText(status.st_mode) + ", not an archive file";
  // Both readers below measure their ranges against this size, so it must be set first.
  Size = status.st_size;
  if (std::string reason = ReadHeader(); !reason.empty()) return reason;
  return ReadDirectory();
}

std::string PackReader::ReadHeader() {
  const std::int64_t fileSize = Size;
  char header[PackHeaderSize];
  if (fileSize < PackHeaderSize || !File->ReadAt(0, header, PackHeaderSize))
    return "too short for a pack header (" + std::to_string(fileSize) + " bytes)";
  if (std::string_view(header, PackMagic.size()) != PackMagic) return "not a pack archive (no \"PACK\" at the start)";

  Header.Magic.assign(header, PackMagic.size());
  Header.DirOffset = ReadInt32(header + 4);
  Header.DirLength = ReadInt32(header + 8);
  // A length of 130 leaves 2 after two records of 64 and is refused. Zero passes and gives an
  // archive with no entries.
  if (Header.DirLength < 0 || Header.DirLength % PackRecordSize != 0)
    return "the directory length " + std::to_string(Header.DirLength) + " is not a multiple of " +
           std::to_string(PackRecordSize);
  if (!InsideFile(Header.DirOffset, Header.DirLength, fileSize))
    return "the directory (offset " + std::to_string(Header.DirOffset) + ", length " +
           std::to_string(Header.DirLength) + ") lies outside the file of " + std::to_string(fileSize) + " bytes";
  return {};
}

std::string PackReader::ReadDirectory() {
  const std::int64_t fileSize = Size;
  // The header was checked against the file, so this buffer is never larger than it.
  std::vector<char> directory(static_cast<std::size_t>(Header.DirLength));
  if (!File->ReadAt(Header.DirOffset, directory.data(), Header.DirLength)) return "cannot read the directory";

  // The length is a known multiple of 64, so the division is exact: 192 bytes make 3 entries.
  Entries.resize(static_cast<std::size_t>(Header.DirLength / PackRecordSize));
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    const char* record = directory.data() + i * static_cast<std::size_t>(PackRecordSize);
    PackEntry& entry = Entries[i];
    entry.Name.assign(record, PackNameSize);
    // The offset sits at byte 56 of the record and the size at byte 60.
    entry.Offset = ReadInt32(record + PackNameSize);
    entry.Size = ReadInt32(record + PackNameSize + 4);
    // One bad record refuses the whole archive, which lets EntryData use offsets and sizes without
    // checking them again.
    if (!InsideFile(entry.Offset, entry.Size, fileSize))
      return "entry " + std::to_string(i) + " \"" + PrintableName(CleanEntryName(entry.Name)) + "\" (offset " +
             std::to_string(entry.Offset) + ", size " + std::to_string(entry.Size) + ") lies outside the file of " +
             std::to_string(fileSize) + " bytes";
  }
  return {};
}

// The one gate to the directory for the entry calls. The reference points into Entries, so it
// holds only until the next Open or Close.
const PackReader::PackEntry& PackReader::Entry(std::int32_t id) const {
  if (!IsOpen()) throw std::out_of_range("no pack archive is loaded");
  if (id < 0 || id >= EntryCount())
    throw std::out_of_range("entry index " + std::to_string(id) + " is outside 0.." +
                            std::to_string(EntryCount() - 1));
  return Entries[static_cast<std::size_t>(id)];
}

std::string PackReader::EntryName(std::int32_t id) const { return Entry(id).Name; }
std::int32_t PackReader::EntryOffset(std::int32_t id) const { return Entry(id).Offset; }
std::int32_t PackReader::EntrySize(std::int32_t id) const { return Entry(id).Size; }

std::vector<std::uint8_t> PackReader::EntryData(std::int32_t id) const {
  const PackEntry& entry = Entry(id);
  // The size cannot be negative here, since ReadDirectory refused such records; the cast is
  // therefore exact.
  std::vector<std::uint8_t> data(static_cast<std::size_t>(entry.Size));
  // The archive may have been cut short since it was opened: a short read is an
  // error, never a partly filled entry.
  if (!File->ReadAt(entry.Offset, data.data(), entry.Size))
    throw ArchiveError(PrintableName(OpenedPath) + ": cannot read entry " + std::to_string(id) + " \"" +
                       PrintableName(CleanEntryName(entry.Name)) + "\"; the archive has changed since it was opened");
  UndoByteShift(data);
  return data;
}

bool PackReader::IsTheArchive(const std::filesystem::path& path) const {
  struct stat archive {};
  // The identity comes from the open descriptor, not from OpenedPath, whose name may lead to a
  // different file by now.
  if (!File || ::fstat(File->Fd(), &archive) != 0) return false;
  const std::optional<FileIdentity> other = IdentityOf(path);
  // A path that leads to no file has no identity and so is not the archive.
  return other && *other == FileIdentity{archive.st_dev, archive.st_ino};
}

void PackReader::SaveEntry(std::int32_t id, const std::filesystem::path& target) const {
  // Called only for its exceptions, so that a bad index is reported before the target is looked
  // at.
  Entry(id);
  if (IsTheArchive(target))
    throw ArchiveError(PrintableName(target.string()) + " is the archive being read; it is not written over");
  // The entry is read and decoded in full before the target is touched, so a failed read leaves
  // the target as it was.
  WriteFileBytes(target, EntryData(id));
}

}  // namespace vuzla
