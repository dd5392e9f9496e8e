#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vuzla::testing {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "vuzla-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    Path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::filesystem::path& relative) const { return Path / relative; }
  // The path of a file in the folder, as text.
  std::string File(const std::string& name) const { return (Path / name).string(); }

  std::filesystem::path Path;
};

}  // namespace vuzla::testing
