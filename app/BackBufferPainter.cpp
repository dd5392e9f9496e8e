/*
 * Draws the table into the 16-bit back buffer it was given, using the surfaces and fonts held in
 * GameMedia. Whole pictures go through DrawSurface, and text goes through the bitmap fonts.
 * FadedText and Shade instead work on the pixel rows themselves, so they clip to the buffer first
 * and then mix each RGB565 channel separately. Calls paint over one another, so their order
 * decides what ends up on top.
 */
#include "app/BackBufferPainter.h"

#include <algorithm>
#include <vector>

#include "rules/Utf8.h"

namespace vuzla {

const Surface& ScorePagePictureOf(const GameMedia& media, ScorePagePicture picture) {
  switch (picture) {
    case ScorePagePicture::Background: return media.BackgroundSurface;
    case ScorePagePicture::ScorePage: return media.ScorePageSurface;
    case ScorePagePicture::HorzLine1: return media.HorzLineSurface1;
    case ScorePagePicture::VertLine: return media.VertLineSurface;
    case ScorePagePicture::HorzLine2: return media.HorzLineSurface2;
    case ScorePagePicture::HorzLine3: return media.HorzLineSurface3;
  }
  // Reached only by a value outside the cases above.
  return media.BackgroundSurface;
}

// Any font other than ClockFont is used as an index without a check, so it must be a valid entry
// of ScoreFonts.
const std::optional<BitmapFont>& FontOf(const GameMedia& media, int font) {
  if (font == ClockFont) return media.DigitFont;
  return media.ScoreFonts[static_cast<std::size_t>(font)];
}

void BackBufferPainter::Background() {
  DrawSurface(media_.BackgroundSurface, backBuffer_, EmptyRect, 0, 0, false);
}

void BackBufferPainter::Card(int cardId, int x, int y) {
  // CardBack is tested first because it is not used as an index; every other cardId must be one
  // into CardFaceSurfaces.
  const Surface& picture =
      cardId == CardBack ? media_.CardBackSurface : media_.CardFaceSurfaces[static_cast<std::size_t>(cardId)];
  DrawSurface(picture, backBuffer_, EmptyRect, x, y, true);
}

void BackBufferPainter::Picture(ScorePagePicture picture, int x, int y, bool keyed) {
  DrawSurface(ScorePagePictureOf(media_, picture), backBuffer_, EmptyRect, x, y, keyed);
}

// A font entry that was never loaded (score font 11) draws nothing.
void BackBufferPainter::Text(int font, int x, int y, std::string_view text) {
  std::optional<BitmapFont>& loaded =
      font == ClockFont ? media_.DigitFont : media_.ScoreFonts[static_cast<std::size_t>(font)];
  if (!loaded) return;
  // The position is stored in the shared font itself, so both coordinates are set before each
  // drawing.
  loaded->X = static_cast<float>(x);
  loaded->Y = static_cast<float>(y);
  loaded->DrawText(backBuffer_, text, true);
}

// The text drawn as ever, then each pixel of its cells mixed back with what lay there.
void BackBufferPainter::FadedText(int font, int x, int y, std::string_view text, int weight) {
  const std::optional<BitmapFont>& loaded = FontOf(media_, font);
  if (!loaded) return;
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  // Characters advance by CellWidth - 2, and the last + 2 restores the final cell's full width:
  // three characters in cells 19 wide cover 3 * 17 + 2 = 53 pixels.
  const int right = std::min(x + CharacterCount(text) * (loaded->CellWidth - 2) + 2, backBuffer_.Width());
  const int bottom = std::min(y + loaded->CellHeight, backBuffer_.Height());
  // Also keeps a negative width or height from becoming a huge size in reserve.
  if (right <= left || bottom <= top) return;
  std::vector<std::uint16_t> under;
  under.reserve(static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top));
  for (int row = top; row < bottom; ++row) under.insert(under.end(), backBuffer_.Row(row) + left, backBuffer_.Row(row) + right);
  Text(font, x, y, text);
  const int alpha = std::clamp(weight, 0, 255);
  const auto mix = [alpha](int over, int was) { return was + (over - was) * alpha / 255; };
  // Walks under in the row by row order it was filled in; the loop header advances it, so the
  // continue below keeps it in step.
  std::size_t at = 0;
  for (int row = top; row < bottom; ++row) {
    std::uint16_t* pixels = backBuffer_.Row(row);
    for (int column = left; column < right; ++column, ++at) {
      const int now = pixels[column];
      const int was = under[at];
      if (now == was) continue;
      pixels[column] = static_cast<std::uint16_t>(mix(now >> 11, was >> 11) << 11 | mix((now >> 5) & 0x3F, (was >> 5) & 0x3F) << 5 |
                                                  mix(now & 0x1F, was & 0x1F));
    }
  }
}

void BackBufferPainter::Shade(int left, int top, int right, int bottom, std::uint32_t argb) {
  // The top byte is the opacity: with 0xC0000000 it is 192, and a full red of 31 becomes 31 - 31 *
  // 192 / 255 = 8. Right and bottom are exclusive, and an empty rectangle runs no loop.
  const int alpha = static_cast<int>(argb >> 24);
  if (alpha == 0) return;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, backBuffer_.Width());
  bottom = std::min(bottom, backBuffer_.Height());
  // The colour in RGB565, mixed channel by channel with what lies under it.
  const int red = static_cast<int>((argb >> 16) & 0xFF) >> 3;
  const int green = static_cast<int>((argb >> 8) & 0xFF) >> 2;
  const int blue = static_cast<int>(argb & 0xFF) >> 3;
  const auto mix = [alpha](int over, int under) { return under + (over - under) * alpha / 255; };
  for (int y = top; y < bottom; ++y) {
    std::uint16_t* row = backBuffer_.Row(y);
    for (int x = left; x < right; ++x) {
      const int under = row[x];
      row[x] = static_cast<std::uint16_t>(mix(red, under >> 11) << 11 | mix(green, (under >> 5) & 0x3F) << 5 |
                                          mix(blue, under & 0x1F));
    }
  }
}

// Shifted so that the picture's hot spot, not its corner, lies at (x, y).
void BackBufferPainter::Pointer(int x, int y) {
  DrawSurface(media_.CursorSurface, backBuffer_, {0, 0, PointerSize, PointerSize}, x - PointerHotSpot,
              y - PointerHotSpot, true);
}

}  // namespace vuzla
