#pragma once
// Small helpers shared by the media tests: a private folder and test pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "media/Exit.h"
#include "media/Surface.h"
#include "tests/ScratchFolder.h"

namespace vuzla::test {

using TempFolder = vuzla::testing::ScratchFolder;

// A picture whose every pixel is distinct and never the key: 1 + 64 y + x.
inline Surface NumberedSurface(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface.Set(x, y, static_cast<std::uint16_t>(1 + 64 * y + x));
  return surface;
}

// The message of the FatalError that `action` throws, or "(no fatal error)".
template <typename Action>
std::string FatalMessageOf(Action&& action) {
  try {
    action();
  } catch (const FatalError& error) {
    EXPECT_EQ(error.Status(), 1);
    return error.what();
  }
  return "(no fatal error)";
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace vuzla::test
