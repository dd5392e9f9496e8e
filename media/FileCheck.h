#pragma once
// Internal to the media layer: the system's reason why a file cannot be read, so fatal
// messages carry a real error number rather than only a decoder's text.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "media/Surface.h"

namespace vuzla::detail {

// Throws MediaFailure (errno, e.g. 2 for a missing file) when path cannot be opened.
inline void RequireReadable(const std::string& path) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    const int number = errno != 0 ? errno : -1;
    throw MediaFailure(number, path + ": " + std::strerror(number));
  }
  std::fclose(file);
}

}  // namespace vuzla::detail
