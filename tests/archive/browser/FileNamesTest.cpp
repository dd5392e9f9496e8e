// The browser's path helpers and the translation of its file filters for Qt.
#include <gtest/gtest.h>

#include "archive/browser/FileNames.h"
#include "archive/browser/QtBrowserDialogs.h"

namespace vuzla {
namespace {

// Whichever separator comes last decides, even when a path mixes both kinds. A path that ends in a
// separator gives an empty name, as does an empty path.
TEST(BrowserFileNames, FileNameIsWhatFollowsTheLastSlashOfEitherKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"mouse.bmp", "mouse.bmp"},
      {"res/bitmaps/mouse.bmp", "mouse.bmp"},
      {"C:\\games\\res106.pak", "res106.pak"},
      {"home/pak\\inner\\entry.wav", "entry.wav"},  // a "\" after the last "/"
      {"back\\slash/forward.txt", "forward.txt"},
      {"folder/", ""},
      {"", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(GetFileName(path), name) << path;
}

// Longer extensions are cut, so "jpeg" gives "jpe". Without a dot the name itself is cut the same
// way: "README" gives "REA" and "ab" stays whole.
TEST(BrowserFileNames, ExtensionIsAtMostThreeCharactersAfterTheLastDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"mouse.bmp", "bmp"},
      {"Back_800x600.jpeg", "jpe"},
      {"archive.tar.gz", "gz"},
      {"README", "REA"},
      {"ab", "ab"},
      {"trailing.", ""},
  };
  for (const auto& [name, extension] : cases) EXPECT_EQ(GetFileExtension(name), extension) << name;
}

// The input alternates descriptions and patterns, separated by "|". A description that already
// shows its pattern in brackets is kept as it is, otherwise the pattern is added: "Pictures" with
// "*.bmp" becomes "Pictures (*.bmp)". Qt wants ";;" between filters.
TEST(BrowserFileNames, FiltersBecomeQtFilters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Pack files (*.pak)|*.pak", "Pack files (*.pak)"},
      {"Resource-file (*.WAV)|*.WAV", "Resource-file (*.WAV)"},
      {"Pictures|*.bmp|Sounds (*.wav)|*.wav", "Pictures (*.bmp);;Sounds (*.wav)"},
      {"", ""},
  };
  for (const auto& [filter, qt] : cases) EXPECT_EQ(QtFileFilter(filter).toStdString(), qt) << filter;
}

}  // namespace
}  // namespace vuzla
