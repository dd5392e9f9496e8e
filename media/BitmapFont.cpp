// Text from a glyph sheet, one clipped cell copy per character.

#include "media/BitmapFont.h"

#include <cmath>
#include <limits>

#include "media/Exit.h"
#include "media/Glyphs.h"

namespace vuzla {
namespace {

// Nearest 16-bit integer, halves to the even neighbour (the rounding mode in force).
int RoundToInt16(float value) {
  constexpr float Low = std::numeric_limits<std::int16_t>::min();
  constexpr float High = std::numeric_limits<std::int16_t>::max();
  const float rounded = std::nearbyint(value);
  if (!(rounded >= Low)) return static_cast<int>(Low);  // also NaN
  if (rounded > High) return static_cast<int>(High);
  return static_cast<int>(rounded);
}

}  // namespace

void BitmapFont::Load(const std::string& file, int cellWidth, int cellHeight, int columns) {
  Columns = columns;
  CellWidth = cellWidth;
  CellHeight = cellHeight;
  sheet_ = std::make_shared<Surface>();
  try {
    *sheet_ = LoadPicture(file);
  } catch (const MediaFailure& failure) {
    throw FatalError(FatalErrorText("clsDXBitmapFont.CreateSpriteFromFile", failure.Number(),
                               failure.what()));
  }
}

void BitmapFont::ShareSheet(const BitmapFont& other) {
  Columns = other.Columns;
  CellWidth = other.CellWidth;
  CellHeight = other.CellHeight;
  sheet_ = other.sheet_;
}

void BitmapFont::SetKeyColour(int mode) { SetSurfaceTransColor(*sheet_, mode); }

void BitmapFont::DrawText(Surface& destination, std::string_view text, bool keyed) {
  const int advance = CellWidth - 2;
  int place = 0;
  for (std::size_t at = 0; at < text.size(); ++place) {
    const Decoded d = DecodeUtf8(text, at);
    at += d.Length;
    const int cell = TextCell(d.Character);
    const double x = static_cast<double>(X) + static_cast<double>(advance) * static_cast<double>(place);
    DrawCell(destination, cell, static_cast<float>(x), keyed);
  }
  TotalWidth = (place + 1) * advance;
}

void BitmapFont::DrawCell(Surface& destination, int cell, float x, bool keyed) const {
  if (Columns <= 0) return;
  const int left = RoundToInt16(x);
  const int top = RoundToInt16(Y);
  // C++ division truncates toward zero and the remainder keeps the sign of the cell, so
  // codes below the space give cells left of or above the sheet, which draw nothing.
  const int sheetLeft = CellWidth * (cell % Columns);
  const int sheetTop = CellHeight * (cell / Columns);
  DrawSurface(*sheet_, destination, {sheetLeft, sheetTop, sheetLeft + CellWidth, sheetTop + CellHeight},
              left, top, keyed);
}

}  // namespace vuzla
