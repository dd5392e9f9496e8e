#pragma once
// The folder of the program file: every file the game ships with lies beside it.

#include <filesystem>
#include <string>

namespace vuzla {

// The folder with one path separator at its end; a folder that already ends in one
// (the root) is kept as it is.
std::string WithTrailingSeparator(const std::string& folder);

// The folder of the running program file, links resolved, so a start through a link
// still finds the archive beside the real program. Read from /proc/self/exe; when
// that cannot be read, the folder of argv0.
std::string ProgramFolder(const std::string& argv0);

}  // namespace vuzla
