#pragma once
// The characters of a font sheet drawn afresh from the sheet's own face at the screen's
// size: the face at its pixel size times s (media/FontSheetStyles.h), anti-aliased by
// SDL_ttf, in the sheet's ink over its rim, in a cell of 19 s x 27 s pixels placed as the
// resource builder places it in the sheet: the ink centred in the ink columns scaled,
// narrowed the same way when it is wider than they are, the baseline at the sheet's
// baseline times s. A letter the face lacks comes from the face of all letters.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "media/FontSheetStyles.h"
#include "media/ScaledCanvas.h"

namespace vuzla {

// The bytes of the font files shipped beside the sheets: each sheet's face, in the order
// of FontSheetStyles, and the face of all letters. A file the archive lacks is empty.
struct SheetFaceFiles {
  std::array<std::vector<unsigned char>, FontSheetStyles.size()> Sheets;
  std::vector<unsigned char> Letters;
};

class FaceGlyphs {
 public:
  // The font files' bytes, which must stay alive and unchanged while this object does;
  // an empty or damaged file leaves its face closed.
  FaceGlyphs(const FontSheetStyle& style, const std::vector<unsigned char>& face,
             const std::vector<unsigned char>& letters, double scale);
  ~FaceGlyphs();
  FaceGlyphs(const FaceGlyphs&) = delete;
  FaceGlyphs& operator=(const FaceGlyphs&) = delete;

  // Whether the sheet's own face opened.
  bool Open() const;
  // The character in its scaled cell, premultiplied ARGB. A printable ASCII character
  // the face lacks is an empty cell, as in the sheet. Nothing when no face can draw it
  // (the letters face did not open, or drawing failed): the caller draws the sheet's own
  // cell instead.
  std::optional<ArgbImage> Glyph(char32_t character);
  // The cell's size in pixels at this scale.
  int CellWidth() const { return cellWidth_; }
  int CellHeight() const { return cellHeight_; }

 private:
  struct Face;
  const FontSheetStyle& style_;
  double scale_;
  int cellWidth_;
  int cellHeight_;
  std::unique_ptr<Face> own_;
  std::unique_ptr<Face> letters_;   // the small letters the face lacks
  std::unique_ptr<Face> capitals_;  // the capitals, at the size of the face's
};

}  // namespace vuzla
