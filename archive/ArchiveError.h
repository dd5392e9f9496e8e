#pragma once
// The one error of the archive library: a damaged archive, an entry or a file that
// cannot be read or written.

#include <stdexcept>

namespace vuzla {

class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vuzla
