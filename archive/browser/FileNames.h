#pragma once
// Small path helpers of the pack-file browser, on plain text as the file dialogs give it.

#include <string>

namespace vuzla {

// The part after the last "/" and, within that, after the last "\"; the whole text
// when it holds neither.
std::string GetFileName(const std::string& StringFilePath);

// The (at most) three characters after the last "."; the first three characters when
// there is no ".".
std::string GetFileExtension(const std::string& StringFile);

}  // namespace vuzla
