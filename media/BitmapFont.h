#pragma once
// Text drawn from a glyph sheet: a grid of fixed-size cells, Columns per row, the cell
// of character code c being number c - 32 (the space first). Characters advance by
// width - 2 pixels, so each cell overlaps the previous one by two columns.

#include <cstdint>
#include <string>
#include <string_view>

#include "media/Surface.h"

namespace vuzla {

class clsDXBitmapFont {
 public:
  float XPos = 0;  // left edge of the first character
  float YPos = 0;  // top edge of every character
  int width = 0;   // cell size in pixels
  int height = 0;
  int TotalWidth = 0;  // width of the last text plus one character
  Surface dds;         // the glyph sheet

  // Stores the cell size and columns, then loads the sheet. Any failure throws
  // FatalError ("Error in function clsDXBitmapFont.CreateSpriteFromFile() "). VidMem has no effect.
  void CreateSpriteFromFile(const std::string& strFile, int intWidth, int intHeight,
                            int Colums, bool VidMem);
  // Key colour of the sheet, as SetSurfaceTransColor: 1 black, 2 magenta.
  void SetTransColor(int color);
  // Draws sText at (XPos, YPos), one byte per character, clipped like DrawSurface
  // against the destination's clip rectangle. Codes below 32 draw nothing but keep
  // their place.
  void DrawText(Surface& DstSurface, std::string_view sText, bool ColKey);

 private:
  void DrawChar(Surface& DstSurface, float X, bool ColKey);

  std::int16_t CharIndex = 0;
  int Columns = 0;
};

}  // namespace vuzla
