/*
 * Reads and writes whole files through POSIX descriptors, ending failed reads and writes in an
 * ArchiveError that usually carries the reason from errno. Replacing a regular file goes through a
 * temporary neighbour and a rename, while devices and FIFOs are written in place. Descriptor
 * closes the file on early exits. Since errno carries the reason from the failing call to Fail,
 * code that runs between the two has to save and restore it.
 */
#include "archive/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <utility>

namespace vuzla {
namespace fs = std::filesystem;
namespace {

// An open file descriptor, closed on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // Close leaves -1 here, so a descriptor closed early is not closed again when its number may
    // already belong to another file.
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now, reporting the error that a full disk may leave until the close.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
  throw ArchiveError("cannot " + what + " " + path.string() + " (" + SystemReason() + ")");
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  // A write may take only part of the bytes, so the span is cut by what was taken: with 60 of 100
  // written, the next round offers the remaining 40. An empty span succeeds without a call.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns 0 sets no errno, so a reason is supplied here for the caller's
      // message.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

mode_t NewFileMode() {
  // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0666 &
  // ~022 = 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void WriteFileBytes(const fs::path& target, std::span<const std::uint8_t> bytes) {
  // A link is written through: the file it leads to is replaced, the link stays.
  std::error_code ec;
  // The rename below would replace the link itself, so the path is resolved first; messages still
  // name the target as the caller gave it.
  const fs::path path = fs::is_symlink(target, ec) && fs::exists(target, ec) ? fs::canonical(target, ec) : target;
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    // A device or a FIFO (standard output, /dev/null) is written into as it is; it
    // cannot be replaced by a file. It is opened without waiting: a FIFO that no
    // program reads fails at once instead of blocking for ever.
    errno = 0;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0 && errno == ENXIO && S_ISFIFO(existing.st_mode))
      throw ArchiveError("cannot write " + target.string() + " (it is a FIFO that no program reads)");
    if (file.Get() < 0) Fail("write", target);
    // O_NONBLOCK was wanted for the open only. Left on, a full pipe would fail the write with
    // EAGAIN, which WriteAll reports as an error.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) Fail("write", target);
    if (!WriteAll(file.Get(), bytes) || !file.Close()) Fail("write", target);
    return;
  }
  // The rename needs both names on one file system, hence the same folder. A bare a.bin has no
  // parent and gives ./.a.bin.new-XXXXXX, whose X's mkstemp overwrites in place, so the string
  // then holds the real name.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string temporary = (folder / ("." + path.filename().string() + ".new-XXXXXX")).string();
  errno = 0;
  Descriptor file(::mkstemp(temporary.data()));
  if (file.Get() < 0) Fail("write", target);
  const auto failWith = [&](const char* what) {
    // The unlink may change errno, so the first failure's reason is kept across it.
    const int reason = errno;
    ::unlink(temporary.c_str());
    errno = reason;
    Fail(what, target);
  };
  // mkstemp creates the file with mode 0600, so the permissions have to be set explicitly.
  if (::fchmod(file.Get(), exists ? (existing.st_mode & 07777) : NewFileMode()) != 0) failWith("write");
  // The data must be on the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0 || !file.Close()) failWith("write");
  if (::rename(temporary.c_str(), path.c_str()) != 0) failWith("replace");
}

void WriteNewFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  errno = 0;
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (file.Get() < 0) Fail("write", path);
  if (!WriteAll(file.Get(), bytes) || !file.Close()) Fail("write", path);
}

std::vector<std::uint8_t> ReadRegularFile(const fs::path& path, std::int64_t maxBytes) {
  errno = 0;
  // Not blocking: opening a FIFO would otherwise wait for a writer.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) Fail("read", path);
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) Fail("read", path);
  if (!S_ISREG(status.st_mode))
    throw ArchiveError(path.string() + " is " + FileKindText(status.st_mode) + ", not a regular file");
  if (status.st_size > maxBytes)
    throw ArchiveError(path.string() + " is too large (" + std::to_string(status.st_size) + " bytes, at most " +
                       std::to_string(maxBytes) + ")");
  // The size seen by fstat fixes how much is read; bytes appended later are ignored, and a file
  // that shrinks ends in the error below.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("read", path);
    if (got == 0) throw ArchiveError("cannot read " + path.string() + " (it became shorter while it was read)");
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

std::string FileKindText(mode_t mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a link";
  return "not a file";
}

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

bool StandardOutputReached(std::string_view program) {
  errno = 0;
  std::cout.flush();
  // Both streams are checked, and ferror also catches a C stream write that failed earlier, when
  // the last flush has nothing left to report.
  const bool reached = std::cout.good() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (!reached)
    std::cerr << program << ": cannot write the output (" << (errno != 0 ? std::strerror(errno) : "it was closed")
              << ")" << std::endl;
  return reached;
}

std::string SystemReason() { return errno != 0 ? std::strerror(errno) : "unknown error"; }

}  // namespace vuzla
