/*
 * Cuts file names and extensions out of paths by searching for the last separator, without
 * touching the file system.
 */
#include "archive/browser/FileNames.h"

namespace vuzla {
namespace {

// A separator at the very end gives an empty result.
std::string AfterLast(const std::string& text, char separator) {
  const std::size_t at = text.rfind(separator);
  return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace

std::string GetFileName(const std::string& StringFilePath) {
  return AfterLast(AfterLast(StringFilePath, '/'), '\\');
}

std::string GetFileExtension(const std::string& StringFile) {
  const std::size_t dot = StringFile.rfind('.');
  return dot == std::string::npos ? StringFile.substr(0, 3) : StringFile.substr(dot + 1, 3);
}

}  // namespace vuzla
