// Text from a glyph sheet, one clipped cell copy per character.

#include "media/BitmapFont.h"

#include <cmath>
#include <limits>

#include "media/Exit.h"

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

void clsDXBitmapFont::CreateSpriteFromFile(const std::string& strFile, int intWidth,
                                           int intHeight, int Colums, bool /*VidMem*/) {
  Columns = Colums;
  width = intWidth;
  height = intHeight;
  dds = Surface();
  try {
    dds = LoadPicture(strFile);
  } catch (const MediaFailure& failure) {
    throw FatalError(FatalErrorText("clsDXBitmapFont.CreateSpriteFromFile", failure.Number(),
                               failure.what()));
  }
}

void clsDXBitmapFont::SetTransColor(int color) { SetSurfaceTransColor(dds, color); }

void clsDXBitmapFont::DrawText(Surface& DstSurface, std::string_view sText, bool ColKey) {
  const int advance = width - 2;
  for (std::size_t i = 0; i < sText.size(); ++i) {
    CharIndex = static_cast<std::int16_t>(static_cast<unsigned char>(sText[i]) - 32);
    const double x = static_cast<double>(XPos) + static_cast<double>(advance) * static_cast<double>(i);
    DrawChar(DstSurface, static_cast<float>(x), ColKey);
  }
  TotalWidth = static_cast<int>(sText.size() + 1) * advance;
}

void clsDXBitmapFont::DrawChar(Surface& DstSurface, float X, bool ColKey) {
  if (Columns <= 0) return;
  const int x = RoundToInt16(X);
  const int y = RoundToInt16(YPos);
  // C++ division truncates toward zero and the remainder keeps the sign of CharIndex, so
  // codes below the space give cells left of or above the sheet, which draw nothing.
  const int left = width * (CharIndex % Columns);
  const int top = height * (CharIndex / Columns);
  DrawSurface(dds, DstSurface, {left, top, left + width, top + height}, x, y, ColKey);
}

}  // namespace vuzla
