#pragma once
// Small helpers for the archive tests: a scratch folder, whole-file reads and
// writes, and hand-made archives whose every header and directory field can
// be set to anything, damaged ones included.

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ScratchFolder.h"

namespace vuzla::testing {

using Bytes = std::vector<std::uint8_t>;

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Bytes TextBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Every path below `folder`, relative to it, in sorted order.
inline std::vector<std::string> TreeListing(const std::filesystem::path& folder) {
  std::vector<std::string> listing;
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
    listing.push_back(std::filesystem::relative(item.path(), folder).generic_string());
  std::sort(listing.begin(), listing.end());
  return listing;
}

// A small disk of its own (a tmpfs of `bytes`), to fill up; only where this user may
// mount one (root), else Mounted() is false and WhyNot() says why.
class SmallDisk : public ScratchFolder {
 public:
  explicit SmallDisk(std::size_t bytes) : ScratchFolder("vuzla-small-disk") {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", Path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      whyNot_ = std::string("a small tmpfs cannot be mounted here (") + std::strerror(errno) + ")";
    }
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(Path.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& WhyNot() const { return whyNot_; }
  std::size_t FreeBytes() const {
    struct statvfs disk {};
    ::statvfs(Path.c_str(), &disk);
    return static_cast<std::size_t>(disk.f_bavail) * disk.f_frsize;
  }

 private:
  bool mounted_ = false;
  std::string whyNot_;
};

// A hand-made archive: a header with any fields, then the data bytes exactly
// as given (already shifted, or not), then directory records with any fields.
struct RawRecord {
  std::string Name;  // stored as given, then filled with spaces to 56 bytes
  std::int32_t Offset = 0;
  std::int32_t Size = 0;
};

struct RawPak {
  std::string Magic = "PACK";
  Bytes Data;                     // lies right after the header, at offset 12
  std::vector<RawRecord> Records;  // the directory, after the data
  // Header fields; by default they describe the directory above truthfully.
  std::optional<std::int32_t> DirOffset;
  std::optional<std::int32_t> DirLength;

  Bytes Build() const {
    Bytes out(Magic.begin(), Magic.end());
    PutInt32(out, DirOffset.value_or(static_cast<std::int32_t>(12 + Data.size())));
    PutInt32(out, DirLength.value_or(static_cast<std::int32_t>(64 * Records.size())));
    out.insert(out.end(), Data.begin(), Data.end());
    for (const RawRecord& record : Records) {
      std::string name = record.Name;
      name.resize(std::max<std::size_t>(name.size(), 56), ' ');
      out.insert(out.end(), name.begin(), name.begin() + 56);
      PutInt32(out, record.Offset);
      PutInt32(out, record.Size);
    }
    return out;
  }

  static void PutInt32(Bytes& out, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
      out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
  }
};

}  // namespace vuzla::testing
