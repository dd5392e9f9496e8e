#pragma once
// Text drawn from a glyph sheet: a grid of fixed-size cells, Columns per row. Texts are
// UTF-8; the cell of each character comes from the glyph table (media/Glyphs.h): the
// printable ASCII characters first (cell c - 32), then the letters of the game's other
// languages. A character without a cell draws the box of cell 95. Characters advance by
// CellWidth - 2 pixels, so each cell overlaps the previous one by two columns.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "media/Surface.h"

namespace vuzla {

class BitmapFont {
 public:
  float X = 0;  // left edge of the first character
  float Y = 0;  // top edge of every character
  int CellWidth = 0;
  int CellHeight = 0;
  int TotalWidth = 0;  // width of the last text plus one character

  // The glyph sheet; fonts that share one (ShareSheet) give the same object.
  const Surface& Sheet() const { return *sheet_; }

  // Stores the cell size and columns, then loads the sheet. Any failure throws
  // FatalError, with the game's fixed wording ("Error in function
  // clsDXBitmapFont.CreateSpriteFromFile() ").
  void Load(const std::string& file, int cellWidth, int cellHeight, int columns);
  // Draws from the sheet `other` has loaded, held once for both, with its cell size and
  // columns; this font keeps its own place. Loading either again gives it a sheet of its own.
  void ShareSheet(const BitmapFont& other);
  // Key colour of the sheet, as SetSurfaceTransColor: 1 black, 2 magenta. On a shared
  // sheet, for every font that shares it.
  void SetKeyColour(int mode);
  // Draws the UTF-8 text at (X, Y), clipped like DrawSurface against the destination's
  // clip rectangle. Codes below 32 draw nothing but keep their place.
  void DrawText(Surface& destination, std::string_view text, bool keyed);

 private:
  void DrawCell(Surface& destination, int cell, float x, bool keyed) const;

  int Columns = 0;
  std::shared_ptr<Surface> sheet_ = std::make_shared<Surface>();
};

}  // namespace vuzla
