#pragma once
// The unpacked resource tree: one spelling of each folder for the whole game,
// and the archive's entry-name scheme that maps entries onto it.

#include <array>
#include <string>
#include <string_view>

namespace vuzla::ResourceTree {

inline constexpr std::string_view RootFolder = "res";
inline constexpr std::string_view FontFolder = "res/fntFonts";
inline constexpr std::string_view SoundFolder = "res/sounds";
inline constexpr std::string_view BitmapFolder = "res/bitmaps";
inline constexpr std::string_view Roya2Folder = "res/Roya2";
inline constexpr std::string_view RoyalFolder = "res/Royal";
inline constexpr std::string_view Roya3Folder = "res/Roya3";

// An entry's name is its folder's prefix followed by the file name.
struct EntryFolder {
  std::string_view Prefix;
  std::string_view Folder;
};

// In the order the folders are made and the archive tool stores them.
inline constexpr std::array<EntryFolder, 6> EntryFolders{{
    {"XntFonts_", FontFolder},
    {"Xounds_", SoundFolder},
    {"Xitmaps_", BitmapFolder},
    {"Xoya2_", Roya2Folder},
    {"Xoyal_", RoyalFolder},
    {"Xoya3_", Roya3Folder},
}};

// Entries whose names begin with MarkerStart are markers, never written out.
// Names beginning with one of the two known markers are skipped; any other
// marker means the archive is not one this game can read.
inline constexpr std::string_view MarkerStart = "dumm";
inline constexpr std::string_view VersionMarker = "dumm106";
inline constexpr std::string_view SecondMarker = "dummy2_";

// The table background ships as a JPEG and is converted to a bitmap beside it.
inline constexpr std::string_view BackgroundJpeg = "Back_800x600.jpg";
inline constexpr std::string_view BackgroundBitmap = "Back_800x600.bmp";

// The score card's picture, ".bmp" or ".svg", with its heading in a language: English's
// "Scorepage_800x600.bmp", another's "Scorepage_800x600-<suffix>.bmp" by the suffix of the
// language's catalogue ("el", "sr_Latn").
inline std::string ScorePageFile(std::string_view language, std::string_view extension) {
  std::string name = "Scorepage_800x600";
  if (!language.empty()) name += "-" + std::string(language);
  return name + std::string(extension);
}

// The archive's name for the file `fileName` of the resource folder `folder`
// (as spelt above), or empty when `folder` is none of them.
inline std::string EntryNameOf(std::string_view folder, std::string_view fileName) {
  for (const EntryFolder& entry : EntryFolders)
    if (entry.Folder == folder) return std::string(entry.Prefix) + std::string(fileName);
  return {};
}

// Why `fileName` cannot be a file directly inside a resource folder, or
// empty when it can: it must not be empty, name a folder or hold a separator.
constexpr std::string_view FileNameProblem(std::string_view fileName) {
  if (fileName.empty()) return "the file name is empty";
  if (fileName == "." || fileName == "..") return "the file name names a folder";
  if (fileName.find_first_of("/\\") != std::string_view::npos) return "the file name holds a path separator";
  return {};
}

}  // namespace vuzla::ResourceTree
