#pragma once
// The bitmap font sheets and the faces they are drawn from: what the resource builder
// (tools/resgen/FontSheets.cpp) draws each sheet with, and what the sharp painter draws
// the same characters with at the screen's own size, so that both set every character in
// the same face, size, place and colours. Header only, and free of the builder's Qt.
//
// A sheet is a grid of cells of 19 x 27 pixels, 20 to a row, in the order of the glyph
// table (media/Glyphs.h). Characters are set 17 pixels apart; a glyph's ink is centred in
// columns 1 .. 15 of its cell (13 columns with a rim, which takes one more on each side),
// narrowed when it is wider, its baseline on the sheet's baseline. A letter the sheet's
// face lacks is taken from the face of all letters at the same size.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vuzla {

inline constexpr int GlyphCellWidth = 19;
inline constexpr int GlyphCellHeight = 27;
inline constexpr int GlyphColumns = 20;
inline constexpr int GlyphAdvance = GlyphCellWidth - 2;
// The columns a glyph's ink may use: with cells 17 pixels apart that leaves two empty
// columns between neighbours.
inline constexpr int GlyphInkLeft = 1;
inline constexpr int GlyphInkWidth = 15;

struct SheetColour {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
};

// A font file shipped in the fonts folder beside the sheets.
struct FontFace {
  std::string_view Source;  // the resource builder's name for it
  std::string_view File;    // its name in the fonts folder
};

struct FontSheetStyle {
  std::string_view SheetFile;  // in the fonts folder
  FontFace Face;
  double PixelSize;
  int Baseline;  // y of the baseline inside the cell
  SheetColour Ink;
  std::optional<SheetColour> Outline;  // a one-pixel rim that lifts light ink off the table
};

// The face of all letters: the Greek and Cyrillic letters (and any other) a sheet's own
// face lacks, its capitals set as tall as the sheet's face's capitals and its small
// letters as its small letters. Chosen by weight and shape for the hand of the score page,
// the one sheet that borrows letters: rounded like the hand, with stems of 0.134 of the
// capital's height (the hand's 0.148) and an o as dark (ink 0.451 of its height squared
// against 0.452).
inline constexpr FontFace LettersFace{"font-letters", "Comfortaa-Bold.ttf"};

// The pixel size of the letters face beside a sheet's face at pixelSize, from a height
// of both faces at one size (the capitals' for a capital, else the small letters'); the
// same size when either has none.
inline double LettersPixelSize(double pixelSize, double faceHeight, double lettersHeight) {
  return faceHeight > 0 && lettersHeight > 0 ? pixelSize * faceHeight / lettersHeight : pixelSize;
}

// Whether a letter of the sheets is a capital, which stands as tall as the face's capitals
// rather than its small letters.
constexpr bool IsCapital(char32_t c) {
  if (c >= U'A' && c <= U'Z') return true;
  if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
  if (c >= 0x100 && c <= 0x17E) {
    if (c == 0x130) return true;  // the dotted capital I
    if (c == 0x131) return false;
    if ((c >= 0x139 && c <= 0x148) || c >= 0x179) return c % 2 == 1;
    return c % 2 == 0;
  }
  if (c >= 0x386 && c <= 0x3AB) return c != 0x387 && c != 0x390;
  return c >= 0x400 && c <= 0x42F;
}

inline constexpr int HandSheet = 0;
inline constexpr int DigitSheet = 1;
inline constexpr int DeluxeSheet = 2;

inline constexpr std::array<FontSheetStyle, 3> FontSheetStyles{{
    // The score page's hand, in dark blue ink on the paper card.
    {"fntHandParker.bmp", {"font-hand", "ComicNeue-Bold.otf"}, 24, 21, {24, 36, 112}, std::nullopt},
    // The clock: light segments with a dark rim on the green table.
    {"fntDigit.bmp", {"font-digit", "DSEG7Classic-Bold.ttf"}, 17, 22, {255, 216, 96}, SheetColour{12, 36, 20}},
    // A decorative face in deep red.
    {"fntDeluxe.bmp", {"font-deluxe", "Z003-MediumItalic.otf"}, 25, 19, {128, 16, 32}, std::nullopt},
}};

// The notice of the fonts' licences, in the fonts folder beside them.
inline constexpr std::string_view FontLicencesFile = "font-licences.txt";

}  // namespace vuzla
