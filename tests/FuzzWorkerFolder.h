#pragma once
// A fuzz worker's own scratch folder, in the working folder. Each process makes its own,
// PREFIX and six characters nobody else has, and holds a lock on it (its file "owner")
// while it runs, so that workers running side by side (-jobs, -workers) never see each
// other's files. libFuzzer ends the process without running exit handlers, so what an
// ended worker left is swept at the next start: only folders whose lock is free, and
// making a folder and sweeping happen under one lock of the working folder (sweepLock),
// so that two workers never remove the same folder at once or one that is being made.
// Any failure aborts: a fuzz run without its folder means nothing.

#include <fcntl.h>
#include <stdlib.h>  // mkdtemp
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vuzla::testing {

inline std::filesystem::path MakeFuzzWorkerFolder(const std::string& prefix, const char* sweepLock) {
  namespace fs = std::filesystem;
  const int sweep = open(sweepLock, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
  std::string made = (fs::current_path() / (prefix + "XXXXXX")).string();
  if (mkdtemp(made.data()) == nullptr) std::abort();
  // Kept open and locked until the process ends.
  const int owner = open((fs::path(made) / "owner").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (owner < 0 || flock(owner, LOCK_EX | LOCK_NB) != 0) std::abort();
  close(sweep);
  return made;
}

}  // namespace vuzla::testing
