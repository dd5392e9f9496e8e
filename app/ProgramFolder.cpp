/*
 * Finds the folder the program runs from and ends it with a separator, so a file name can be
 * appended directly.
 */
#include "app/ProgramFolder.h"

#include <system_error>

namespace vuzla {
namespace fs = std::filesystem;

std::string WithTrailingSeparator(const std::string& folder) {
  // Emptiness is tested first because back() on an empty string is undefined.
  if (!folder.empty() && folder.back() == fs::path::preferred_separator) return folder;
  return folder + static_cast<char>(fs::path::preferred_separator);
}

std::string ProgramFolder(const std::string& argv0) {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) program = fs::weakly_canonical(fs::absolute(argv0, error), error);
  return WithTrailingSeparator(program.parent_path().string());
}

}  // namespace vuzla
